#pragma once

#include <QAbstractListModel>

#include <algorithm>
#include <functional>

/// The part of RowModel that doesn't depend on the row's type.
class GadgetListModel : public QAbstractListModel {
public:
    QHash<int, QByteArray> roleNames() const override;

protected:
    explicit GadgetListModel(const QMetaObject& rowType) : _rowType(rowType) {}

    QVariant Read(const void* row, int role) const;
    QList<int> ChangedRoles(const void* before, const void* after) const;

private:
    const QMetaObject& _rowType;
};

/// A list for QML whose rows are Q_GADGETs: each property of the row is a role of the same name.
template <class Row>
class RowModel final : public GadgetListModel {
public:
    RowModel() : GadgetListModel(Row::staticMetaObject) {}

    const QList<Row>& Rows() const { return _rows; }
    int Count() const { return static_cast<int>(_rows.size()); }

    /// Updates in place, so that delegates and the scroll position survive a refresh.
    void Set(QList<Row> rows) {
        const int count = static_cast<int>(rows.size());
        const int kept = std::min(count, Count());
        if (kept < Count()) {
            Remove(kept, Count() - kept);
        }
        for (int position = 0; position < kept; ++position) {
            Replace(position, rows.at(position));
        }
        if (kept < count) {
            beginInsertRows({}, kept, count - 1);
            _rows = std::move(rows);
            endInsertRows();
        }
    }

    void Replace(int position, Row row) {
        const QList<int> roles = ChangedRoles(&_rows.at(position), &row);
        _rows[position] = std::move(row);
        if (!roles.isEmpty()) {
            emit dataChanged(index(position), index(position), roles);
        }
    }

    /// Changes one row, and tells the list which of its roles changed.
    template <std::invocable<Row&> Change>
    void Update(int position, Change change) {
        Row row = _rows.at(position);
        std::invoke(change, row);
        Replace(position, std::move(row));
    }

    /// The position of the first row whose projection equals the value; -1 when none does.
    template <class Value, class Projection>
    int IndexOf(const Value& value, Projection projection) const {
        const auto row = std::ranges::find(_rows, value, projection);
        return row == _rows.end() ? -1 : static_cast<int>(row - _rows.begin());
    }

    void Insert(int position, Row row) {
        beginInsertRows({}, position, position);
        _rows.insert(position, std::move(row));
        endInsertRows();
    }

    void Append(Row row) { Insert(Count(), std::move(row)); }

    void Remove(int position, int count = 1) {
        beginRemoveRows({}, position, position + count - 1);
        _rows.remove(position, count);
        endRemoveRows();
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Count(); }

    QVariant data(const QModelIndex& index, int role) const override {
        return index.isValid() && index.row() < Count() ? Read(&_rows.at(index.row()), role) : QVariant();
    }

private:
    QList<Row> _rows;
};
