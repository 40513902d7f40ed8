#pragma once

#include "ui/menu/Page.h"

#include <QQuickItem>

/// One place in the pager's strip, filled with its page's template. A page out of sight as the menu opens is built
/// once the menu's first frame is on screen, or as soon as it comes into sight, so that the first frame waits only
/// for the page that it shows.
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
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void Build();

    Page* _page = nullptr;
    bool _isBuilt = false;
};
