#include "ui/menu/PageSlot.h"

#include "platform/core/Strings.h"
#include "ui/screens/TemplateLoader.h"

void PageSlot::componentComplete() {
    QQuickItem::componentComplete();
    if (_page) {
        TemplateLoader& templates = *TemplateLoader::Instance();
        templates.Create(templates.PathFor(u"Pages"_s, *_page), {{u"page"_s, QVariant::fromValue(_page)}}, this);
        setObjectName(QString::fromLatin1(_page->metaObject()->className()));
    }
}
