#include "chat/window/SocialMessageList.h"

void SocialMessageList::Set(const QList<SocialMessageItem>&) {}

int SocialMessageList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(_rows.size());
}

QVariant SocialMessageList::data(const QModelIndex&, int) const {
    return {};
}
