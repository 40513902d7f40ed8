#pragma once

#include "chat/widgets/SocialMessageItem.h"
#include "ui/kit/lists/RowModel.h"

/// The rows of a conversation, newest first, for a list that grows from the bottom. A new set of rows is matched to the
/// old one by key: a row that stays is moved or changed in place, and one whose texts are the same is left alone.
class SocialMessageList final : public GadgetListModel {
public:
    SocialMessageList() : GadgetListModel(SocialMessageItem::staticMetaObject) {}

    const QList<SocialMessageItem>& Rows() const { return _rows; }
    void Set(const QList<SocialMessageItem>& rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<SocialMessageItem> _rows;
};
