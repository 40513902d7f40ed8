/*
 * Maps roles to the row type's properties by index: property 2 is Qt::UserRole + 2 in names, reads
 * and comparisons alike.
 */
#include "ui/kit/lists/RowModel.h"

#include <QMetaProperty>

QHash<int, QByteArray> GadgetListModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (int property = 0; property < _rowType.propertyCount(); ++property) {
        names.insert(Qt::UserRole + property, _rowType.property(property).name());
    }
    return names;
}

// The row must be of the type given to the constructor, as the void pointer can't be checked.
// Built-in roles, which lie below UserRole, give an empty value.
QVariant GadgetListModel::Read(const void* row, int role) const {
    return role < Qt::UserRole ? QVariant() : _rowType.property(role - Qt::UserRole).readOnGadget(row);
}

QList<int> GadgetListModel::ChangedRoles(const void* before, const void* after) const {
    QList<int> roles;
    for (int role = Qt::UserRole; role < Qt::UserRole + _rowType.propertyCount(); ++role) {
        if (Read(before, role) != Read(after, role)) {
            roles.append(role);
        }
    }
    return roles;
}
