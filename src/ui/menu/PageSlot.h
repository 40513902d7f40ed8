#pragma once

#include "ui/menu/Page.h"

#include <QQuickItem>

/// One place in the pager's strip, filled with its page's template.
class PageSlot : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Page* page MEMBER _page NOTIFY pageChanged REQUIRED)

public:
    Page* HeldPage() const { return _page; }

signals:
    void pageChanged();

private:
    void componentComplete() override;

    Page* _page = nullptr;
};
