/*
 * Creates a page's template inside its slot, at once if the slot starts out visible. A hidden slot
 * waits for a frame of the window, unless it becomes visible sooner. Both ways may reach Build,
 * which creates the template only once.
 */
#include "ui/menu/PageSlot.h"

#include "platform/core/Strings.h"
#include "ui/screens/TemplateLoader.h"

#include <QQuickWindow>

void PageSlot::componentComplete() {
    QQuickItem::componentComplete();
    if (_page) {
        setObjectName(QString::fromLatin1(_page->metaObject()->className()));
    }
    if (isVisible()) {
        Build();
        return;
    }
    // The window draws the menu's first frame after the turn of the event loop that builds it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // `frameSwapped` may come from the render thread, so the connection is queued to build
            // on the item's own. Without a window there is no frame to wait for.
            if (window()) {
                connect(window(), &QQuickWindow::frameSwapped, this, &PageSlot::Build,
                        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
            } else {
                Build();
            }
        },
        Qt::QueuedConnection);
}

void PageSlot::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // Before completion the properties may not be set yet; componentComplete checks the visibility
    // itself.
    if (change == ItemVisibleHasChanged && value.boolValue && isComponentComplete()) {
        Build();
    }
}

void PageSlot::Build() {
    if (_isBuilt || !_page) {
        return;
    }
    _isBuilt = true;
    TemplateLoader& templates = *TemplateLoader::Instance();
    templates.Create(templates.PathFor(u"Pages"_s, *_page), {{u"page"_s, QVariant::fromValue(_page)}}, this);
}
