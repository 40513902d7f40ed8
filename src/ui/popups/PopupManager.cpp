#include "ui/popups/PopupManager.h"

#include "platform/core/Log.h"
#include "ui/screens/TemplateLoader.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QStyleHints>

PopupManager::PopupManager(QQuickItem* popupContainer)
    : _popupContainer(popupContainer),
      _inputShield(TemplateLoader::Instance()->Create(u"Popups/InputShield"_s, {}, popupContainer)) {
    connect(this, &PopupManager::stackChanged, this, &PopupManager::GuardInput);
}

// A template must go before the popup that its bindings read.
PopupManager::~PopupManager() {
    qDeleteAll(_frames);
    delete _inputShield;
}

void PopupManager::ClosePopup(Popup* popup) {
    const bool wasTop = !_activePopups.isEmpty() && _activePopups.last() == popup;
    if (_activePopups.removeOne(popup)) {
        Start(CloseRoutine(popup, wasTop));
    }
}

void PopupManager::CloseTopPopup() {
    ClosePopup(FindTopmost(Popup::staticMetaObject));
}

void PopupManager::CloseAllPopups() {
    Start(CloseAllRoutine());
}

bool PopupManager::Covers(const QQuickItem& item) const {
    bool isCovered = false;
    for (Popup* popup : _activePopups) {
        isCovered = !_frames.value(popup)->isAncestorOf(&item) && (isCovered || !popup->IsHoverable());
    }
    return isCovered;
}

void PopupManager::OnBackKey() {
    if (!_activePopups.isEmpty()) {
        _activePopups.last()->OnBackKey();
    }
}

Popup* PopupManager::Open(std::unique_ptr<Popup> popup) {
    TemplateLoader& templates = *TemplateLoader::Instance();
    const QVariantMap properties{{u"popup"_s, QVariant::fromValue(popup.get())}};
    std::unique_ptr<QQuickItem> frame(templates.Create(u"Popups/PopupFrame"_s, properties, _popupContainer));
    if (!frame || !templates.Create(templates.PathFor(u"Popups"_s, *popup), properties,
                                    frame->property("contentContainer").value<QQuickItem*>())) {
        return nullptr;
    }
    frame->setObjectName(QString::fromLatin1(popup->metaObject()->className()));

    if (!popup->IsHoverable() && !_activePopups.isEmpty()) {
        _activePopups.last()->OnPause();
    }
    popup->setParent(this);
    _frames.insert(popup.get(), frame.release());
    Popup* opened = _activePopups.emplace_back(popup.release());
    emit stackChanged();
    return opened;
}

Popup* PopupManager::FindTopmost(const QMetaObject& type) const {
    const auto found =
        std::find_if(_activePopups.rbegin(), _activePopups.rend(), [&](Popup* popup) { return type.cast(popup); });
    return found == _activePopups.rend() ? nullptr : *found;
}

void PopupManager::CloseTopmost(const QMetaObject& type) {
    if (Popup* popup = FindTopmost(type)) {
        ClosePopup(popup);
    } else if (!_activePopups.isEmpty()) {
        Log::Warning(u"No popup of type %1 found to close"_s.arg(QLatin1StringView(type.className())));
    }
}

Task<> PopupManager::CloseRoutine(Popup* popup, bool resumesNext) {
    const QPointer<PopupManager> alive(this);
    ++_closingCount;
    popup->NotifyClosing();
    emit stackChanged();
    co_await popup->HideRoutine();
    if (!alive) {
        throw OperationCanceled(); // The scene has gone, and the popup with it.
    }

    QQuickItem* frame = _frames.value(popup);
    frame->setVisible(false);
    if (resumesNext && !_activePopups.isEmpty()) {
        _activePopups.last()->OnResume();
    }
    --_closingCount;
    popup->NotifyClosed();

    QMetaObject::invokeMethod(
        this,
        [this, popup] {
            delete _frames.take(popup);
            delete popup;
        },
        Qt::QueuedConnection);
}

void PopupManager::GuardInput() {
    _inputShield->setVisible(true);
    _inputGuard.Once(std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval()),
                     [this] { _inputShield->setVisible(false); });
}

Task<> PopupManager::CloseAllRoutine() {
    while (!_activePopups.isEmpty()) {
        co_await CloseRoutine(_activePopups.takeLast(), false);
    }
}
