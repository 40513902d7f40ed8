#include "ui/tutorial/TutorialTarget.h"

#include "platform/core/Log.h"

namespace {

/// The tagged targets that are visible, the newest first.
QList<const TutorialTarget*>& Registry() {
    static QList<const TutorialTarget*> registry;
    return registry;
}

/// A list keeps its spare rows visible and bound to their old data; it just no longer has them at their place.
bool IsSpareRow(const QQuickItem& item) {
    QQuickItem* list = item.parentItem() ? item.parentItem()->parentItem() : nullptr;
    if (!list || !list->inherits("QQuickItemView") || item.property("index").isNull() ||
        list->property("contentItem").value<QQuickItem*>() != item.parentItem()) {
        return false;
    }
    QQuickItem* row = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                              Q_ARG(int, item.property("index").toInt()));
    return row != &item && list->property("currentItem").value<QQuickItem*>() != &item;
}

bool IsInSpareRow(const QQuickItem* item) {
    return item && (IsSpareRow(*item) || IsInSpareRow(item->parentItem()));
}

} // namespace

TutorialTarget::~TutorialTarget() {
    Registry().removeOne(this);
}

QQuickItem* TutorialTarget::Find(const QString& targetId) {
    for (const TutorialTarget* target : std::as_const(Registry())) {
        if (target->Holds(targetId)) {
            return target->_control;
        }
    }
    return nullptr;
}

void TutorialTarget::SetId(const QString& newId) {
    if (_id != newId) {
        _id = newId;
        UpdateRegistration();
        emit targetIdChanged();
    }
}

// Only now is the parent sure to be the enclosing item: a card or a sheet goes on to hand its children to its column.
void TutorialTarget::classBegin() {
    _control = qobject_cast<QQuickItem*>(parent());
    if (_control) {
        connect(_control, &QQuickItem::visibleChanged, this, &TutorialTarget::UpdateRegistration);
    }
}

void TutorialTarget::UpdateRegistration() {
    Registry().removeOne(this);
    if (!_id.isEmpty() && _control && _control->isVisible()) {
        Registry().prepend(this);
        // Later, as an id that moves from one row to another may arrive before it has left.
        QMetaObject::invokeMethod(this, &TutorialTarget::WarnOfDuplicate, Qt::QueuedConnection);
    }
}

bool TutorialTarget::Holds(const QString& targetId) const {
    return _id == targetId && _control && _control->window() && !IsInSpareRow(_control);
}

void TutorialTarget::WarnOfDuplicate() const {
    if (!_control || Find(_id) != _control) {
        return;
    }
    for (const TutorialTarget* other : std::as_const(Registry())) {
        if (other != this && other->Holds(_id)) {
            Log::Warning(u"[Tutorial] Duplicate TutorialTarget id '%1' (%2 and %3)."_s.arg(
                _id, other->_control->objectName(), _control->objectName()));
        }
    }
}
