#include "chat/window/SocialMessageList.h"

void SocialMessageList::Set(const QList<SocialMessageItem>& given) {
    // A key names one row. Two messages can share one (another coach may repeat a device id): the first, the newer,
    // takes the row.
    QSet<QString> keys;
    QList<SocialMessageItem> rows;
    rows.reserve(given.size());
    for (const SocialMessageItem& row : given) {
        if (!keys.contains(row.key)) {
            keys.insert(row.key);
            rows.append(row);
        }
    }
    QSet<QString> held;
    for (const SocialMessageItem& row : std::as_const(_rows)) {
        held.insert(row.key);
    }
    for (qsizetype at = 0; at < rows.size(); ++at) {
        const SocialMessageItem& row = rows.at(at);
        if (held.contains(row.key)) {
            qsizetype from = at;
            while (_rows.at(from).key != row.key) {
                ++from;
            }
            if (from != at) {
                beginMoveRows({}, int(from), int(from), {}, int(at));
                _rows.move(from, at);
                endMoveRows();
            }
        } else if (at == _rows.size() || keys.contains(_rows.at(at).key)) {
            beginInsertRows({}, int(at), int(at));
            _rows.insert(at, row);
            endInsertRows();
            continue;
        }
        // The row in this place is the same one, or one that leaves, whose delegate then shows the new row: a burst
        // that replaces every row makes the list fill the delegates that it has instead of making new ones.
        if (const QList<int> roles = ChangedRoles(&_rows.at(at), &row); !roles.isEmpty()) {
            _rows[at] = row;
            emit dataChanged(index(int(at)), index(int(at)), roles);
        }
    }
    // Only rows that leave are left below the new ones.
    if (_rows.size() > rows.size()) {
        beginRemoveRows({}, int(rows.size()), int(_rows.size()) - 1);
        _rows.resize(rows.size());
        endRemoveRows();
    }
}

int SocialMessageList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(_rows.size());
}

QVariant SocialMessageList::data(const QModelIndex& index, int role) const {
    return index.isValid() && index.row() < _rows.size() ? Read(&_rows.at(index.row()), role) : QVariant();
}
