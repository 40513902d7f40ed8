#include "ui/screens/Sight.h"

#include "platform/device/Application.h"
#include "ui/popups/PopupManager.h"
#include "ui/tutorial/TargetReach.h"

namespace {

bool CanBeSeen(const QQuickItem& item) {
    const Application* application = Application::Instance();
    const PopupManager* popups = PopupManager::Instance();
    return item.window() && item.isVisible() && !(application && application->IsInBackground()) &&
           !(popups && popups->Covers(item)) && !TargetReach::VisiblePart(item).isEmpty();
}

} // namespace

void Sight::SetItem(QQuickItem* item) {
    if (_item != item) {
        _item = item;
        emit itemChanged();
        ScheduleUpdate();
    }
}

// Not at once: the signals come in bursts, and also from items that are half built or half destroyed.
void Sight::ScheduleUpdate() {
    if (!std::exchange(_isUpdateScheduled, true)) {
        QMetaObject::invokeMethod(this, &Sight::Update, Qt::QueuedConnection);
    }
}

void Sight::Update() {
    _isUpdateScheduled = false;
    if (_item) {
        Watch();
    }
    const bool isSeen = _item && CanBeSeen(*_item);
    if (std::exchange(_isSeen, isSeen) != isSeen) {
        emit isSeenChanged();
    }
}

// Connects again only when what it watches changed: a slide moves every parent in each frame, and connecting anew each
// time would cost more than the whole check.
void Sight::Watch() {
    QList<const QObject*> watched{Application::Instance(), PopupManager::Instance()};
    for (const QQuickItem* item = _item; item; item = item->parentItem()) {
        watched.append(item);
    }
    if (watched == _watched) {
        return;
    }
    _watched = watched;
    for (const QMetaObject::Connection& connection : std::exchange(_connections, {})) {
        disconnect(connection);
    }
    const auto watch = [this](const auto* sender, auto... changes) {
        if (sender) {
            (_connections.append(connect(sender, changes, this, &Sight::ScheduleUpdate)), ...);
        }
    };
    watch(Application::Instance(), &Application::backgroundChanged);
    watch(PopupManager::Instance(), &PopupManager::stackChanged);
    watch(Item(), &QQuickItem::visibleChanged);
    for (const QQuickItem* item = _item; item; item = item->parentItem()) {
        watch(item, &QQuickItem::parentChanged, &QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
              &QQuickItem::heightChanged);
    }
}
