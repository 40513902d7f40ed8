#include "chat/window/SocialMessageList.h"

void SocialMessageList::Set(const QList<SocialMessageItem>& rows) {
    QSet<QString> keys;
    for (const SocialMessageItem& row : rows) {
        keys.insert(row.key);
    }
    for (qsizetype at = _rows.size() - 1; at >= 0; --at) {
        if (!keys.contains(_rows.at(at).key)) {
            qsizetype first = at;
            while (first > 0 && !keys.contains(_rows.at(first - 1).key)) {
                --first;
            }
            beginRemoveRows({}, int(first), int(at));
            _rows.remove(first, at - first + 1);
            endRemoveRows();
            at = first;
        }
    }
    for (qsizetype at = 0; at < rows.size(); ++at) {
        const SocialMessageItem& row = rows.at(at);
        qsizetype held = at;
        while (held < _rows.size() && _rows.at(held).key != row.key) {
            ++held;
        }
        if (held == _rows.size()) {
            beginInsertRows({}, int(at), int(at));
            _rows.insert(at, row);
            endInsertRows();
            continue;
        }
        if (held != at) {
            beginMoveRows({}, int(held), int(held), {}, int(at));
            _rows.move(held, at);
            endMoveRows();
        }
        if (const QList<int> roles = ChangedRoles(&_rows.at(at), &row); !roles.isEmpty()) {
            _rows[at] = row;
            emit dataChanged(index(int(at)), index(int(at)), roles);
        }
    }
}

int SocialMessageList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(_rows.size());
}

QVariant SocialMessageList::data(const QModelIndex& index, int role) const {
    return index.isValid() && index.row() < _rows.size() ? Read(&_rows.at(index.row()), role) : QVariant();
}
