/*
 * Keeps the open popups as a stack, each with a frame item that `_frames` finds by its popup.
 * Opening builds a frame or takes a kept one, pushes the popup, and reveals it after its Setup.
 * Closing takes the popup off the stack at once, waits for its hide routine, hides the frame,
 * resumes the popup below and tells the subscribers. A later turn of the event loop then retires
 * the popup: its frame is deleted or passes to a successor, which waits for the next opening of
 * that class.
 */
#include "ui/popups/PopupManager.h"

#include "platform/core/Log.h"
#include "ui/screens/TemplateLoader.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QStyleHints>

namespace {

/// Brings the lists of a kept template back to where a new one starts.
void Rewind(QQuickItem& item) {
    // An item view is a Flickable too, so it has to be tested for first.
    if (item.inherits("QQuickItemView")) {
        QMetaObject::invokeMethod(&item, "positionViewAtBeginning");
    } else if (item.inherits("QQuickFlickable")) {
        item.setProperty("contentX", item.property("originX"));
        item.setProperty("contentY", item.property("originY"));
    }
    for (QQuickItem* child : item.childItems()) {
        Rewind(*child);
    }
}

} // namespace

PopupManager::PopupManager(QQuickItem* popupContainer)
    : _popupContainer(popupContainer),
      _inputShield(TemplateLoader::Instance()->Create(u"Popups/InputShield"_s, {}, popupContainer)) {
    connect(this, &PopupManager::stackChanged, this, &PopupManager::GuardInput);
}

// A template must go before the popup that its bindings read.
PopupManager::~PopupManager() {
    // The popups are children of this object, so they are deleted only after this body has run.
    qDeleteAll(_frames);
    delete _inputShield;
}

// A popup that is already closing has left the stack, so a second call does nothing.
void PopupManager::ClosePopup(Popup* popup) {
    // Read before the removal: only closing the top popup uncovers another one to resume.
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

// Walks from the bottom up, and the popup that holds the item resets the answer. For an item in
// popup A, a hoverable popup above A leaves it false, and a blocking one above that makes it true.
// Popups below A don't count.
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
    // If either template fails, nothing has been registered yet, and the frame, a local, goes
    // before the popup that it may be bound to.
    if (!frame || !templates.Create(templates.PathFor(u"Popups"_s, *popup), properties,
                                    frame->property("contentContainer").value<QQuickItem*>())) {
        return nullptr;
    }
    frame->setObjectName(QString::fromLatin1(popup->metaObject()->className()));
    // From here the manager owns the popup as its parent, so the pointer returned is only a
    // reference.
    popup->setParent(this);
    _frames.insert(popup.get(), frame.release());
    Push(popup.get());
    return popup.release();
}

Popup* PopupManager::Resume(const QMetaObject& type) {
    // Taken out of the waiting list, so that this popup can leave a successor of its own when it
    // closes.
    Popup* popup = _successors.take(&type);
    if (popup) {
        QQuickItem* frame = _frames.value(popup);
        if (QQuickItem* top = _popupContainer->childItems().constLast(); top != frame) {
            frame->stackAfter(top); // Over the popups that opened since it was last shown.
        }
        Push(popup);
    }
    return popup;
}

// Only the popup directly below is paused; those further down keep the state they have.
void PopupManager::Push(Popup* popup) {
    if (!popup->IsHoverable() && !_activePopups.isEmpty()) {
        _activePopups.last()->OnPause();
    }
    _activePopups.append(popup);
    emit stackChanged();
}

void PopupManager::Reveal(Popup& popup) {
    // Setup may already have closed the popup, and its frame must not appear then.
    if (!popup.IsClosing()) {
        QQuickItem* frame = _frames.value(&popup);
        frame->setVisible(true);
        frame->setProperty("isRevealed", true);
    }
}

// The cast also accepts derived classes, so asking for Popup itself gives the top of the stack, or
// null when it is empty.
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

// The caller has already taken the popup off the stack. `resumesNext` tells whether the new top
// was covered by it.
Task<> PopupManager::CloseRoutine(Popup* popup, bool resumesNext) {
    // The manager can be destroyed while the hide routine is suspended, so no member may be
    // touched after the wait until this is checked.
    const QPointer<PopupManager> alive(this);
    // Keeps HasOpenPopups true during the fade, although the popup is off the stack.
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
    // Lowered before the subscribers run, so that they no longer count this popup as open. If one
    // of them opens another popup, `cleared` is not emitted.
    --_closingCount;
    popup->NotifyClosed();
    if (!HasOpenPopups()) {
        emit cleared();
    }

    // Deletion waits for the event loop because the popup's own code may have asked for the
    // closing and still be running, as in ConfirmPopup::OnConfirmClicked.
    QMetaObject::invokeMethod(this, [this, popup] { Retire(popup); }, Qt::QueuedConnection);
}

// The frame is hidden by now. A successor takes it over just before the popup goes, so that nothing reads the popup
// after it has handed its rows on.
void PopupManager::Retire(Popup* popup) {
    QQuickItem* frame = _frames.take(popup);
    // At most one successor waits for each class. When two popups of a class were open, the second
    // to retire finds the place taken and its frame is deleted.
    std::unique_ptr<Popup> successor = _successors.contains(popup->metaObject()) ? nullptr : popup->Successor();
    if (successor) {
        frame->setProperty("isRevealed", false);
        const QVariant value = QVariant::fromValue(successor.get());
        QQuickItem* view = frame->property("contentContainer").value<QQuickItem*>()->childItems().constFirst();
        // The frame and the view inside it were each given the popup as a property, so both must
        // be pointed at the successor before the old one is deleted.
        frame->setProperty("popup", value);
        view->setProperty("popup", value);
        Rewind(*view);
        successor->setParent(this);
        _frames.insert(successor.get(), frame);
        _successors.insert(popup->metaObject(), successor.release());
    } else {
        delete frame;
    }
    delete popup;
}

void PopupManager::GuardInput() {
    _inputShield->setVisible(true);
    _inputGuard.Once(std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval()),
                     [this] { _inputShield->setVisible(false); });
}

Task<> PopupManager::CloseAllRoutine() {
    while (!_activePopups.isEmpty()) {
        // Taken off the stack first, as CloseRoutine expects. The popup below isn't resumed, since
        // it closes next. The stack is read anew each round, so a popup opened meanwhile is closed
        // too.
        co_await CloseRoutine(_activePopups.takeLast(), false);
    }
}
