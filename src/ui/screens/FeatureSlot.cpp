/*
 * Fills a place in a screen with content that FeatureSlots supplies by name and page, and shows it
 * through a template. Width is passed down from the slot to the view, and height comes back up
 * from the view's implicit height. Without a service, content or template, the slot stays hidden
 * at height 0.
 */
#include "ui/screens/FeatureSlot.h"

#include "platform/core/Strings.h"
#include "ui/menu/PageSlot.h"
#include "ui/screens/FeatureSlots.h"
#include "ui/screens/TemplateLoader.h"

FeatureSlot::~FeatureSlot() {
    // The template goes before what it shows, so that none of its bindings reads a deleted object.
    delete _view;
}

void FeatureSlot::componentComplete() {
    // The slot's name is bound by the time the component is complete, so the lookup waits until
    // here.
    QQuickItem::componentComplete();
    const auto* places = ServiceLocator::TryFind<FeatureSlots>();
    _content = places ? places->Fill(_name, EnclosingPage()) : nullptr;
    if (_content) {
        TemplateLoader& templates = *TemplateLoader::Instance();
        _view = templates.Create(templates.PathFor(u"Slots"_s, *_content),
                                 {{u"content"_s, QVariant::fromValue(_content.get())}}, this);
    }
    if (_view) {
        _view->setWidth(width());
        connect(_view, &QQuickItem::implicitHeightChanged, this, &FeatureSlot::FollowContentHeight);
    }
    // Called once by hand, because the view may have got its height before the signal was
    // connected, or there may be no view.
    FollowContentHeight();
}

// Gives the page of the nearest PageSlot above this item, or null when the slot lies outside the
// pager.
const Page* FeatureSlot::EnclosingPage() const {
    for (const QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        if (const auto* slot = qobject_cast<const PageSlot*>(item)) {
            return slot->HeldPage();
        }
    }
    return nullptr;
}

void FeatureSlot::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (_view) {
        _view->setWidth(newGeometry.width());
    }
}

void FeatureSlot::FollowContentHeight() {
    const qreal height = _view ? _view->implicitHeight() : 0;
    setImplicitHeight(height);
    if (_view) {
        _view->setHeight(height);
    }
    // A height that grows later shows the slot again, as the signal from the view arrives while it
    // is hidden.
    setVisible(height > 0);
}
