#pragma once

#include "platform/core/ScopedInstance.h"
#include "platform/time/Timer.h"
#include "ui/popups/Popup.h"

#include <QPointer>

#include <memory>

class QQuickItem;

/// The stack of a scene's popups. For a double click's time after one opens or begins to close, the popup layer takes
/// every click, so that the second half of a double click neither closes the popup that the first half opened nor
/// reaches through one that it closed. A popup with a Successor keeps its template, hidden, for the next popup of its
/// class, which is then neither built nor laid out again.
class PopupManager : public QObject, public ScopedInstance<PopupManager> {
    Q_OBJECT

public:
    explicit PopupManager(QQuickItem* popupContainer);
    ~PopupManager() override;

    /// Opens a popup in the current scene and fills it through its Setup, which a popup without arguments may lack.
    /// Null when it can't be opened. The one way for screens; AlertPopup::Show is its shorthand for the usual alert.
    template <std::derived_from<Popup> T, class... Args>
    static T* Show(Args&&... args) {
        PopupManager* manager = Instance();
        Popup* popup = manager ? manager->Resume(T::staticMetaObject) : nullptr;
        if (manager && !popup) {
            popup = manager->Open(std::make_unique<T>());
        }
        if (!popup) {
            return nullptr;
        }
        if constexpr (sizeof...(Args) > 0 || requires(T& shown) { shown.Setup(); }) {
            static_cast<T*>(popup)->Setup(std::forward<Args>(args)...);
        }
        manager->Reveal(*popup);
        return static_cast<T*>(popup);
    }

    /// The topmost open one.
    template <std::derived_from<Popup> T>
    T* GetPopup() const {
        return static_cast<T*>(FindTopmost(T::staticMetaObject));
    }

    template <std::derived_from<Popup> T>
    bool IsPopupActive() const {
        return GetPopup<T>() != nullptr;
    }

    template <std::derived_from<Popup> T>
    void ClosePopup() {
        CloseTopmost(T::staticMetaObject);
    }

    void ClosePopup(Popup* popup);
    void CloseTopPopup();

    /// Top first. Unless one of them fades out, they are all closed when this returns.
    void CloseAllPopups();

    /// Also true while a popup is still fading out.
    bool HasOpenPopups() const { return !_activePopups.isEmpty() || _closingCount > 0; }

    /// Whether an open popup keeps the player from reaching the item.
    bool Covers(const QQuickItem& item) const;

    void OnBackKey();

signals:
    /// A popup has opened, or has begun to close.
    void stackChanged();
    /// The last open popup has finished closing.
    void cleared();

private:
    Popup* Open(std::unique_ptr<Popup> popup);
    /// The successor that waits in a kept template of that class, now on top of the stack. Null when none waits.
    Popup* Resume(const QMetaObject& type);
    void Push(Popup* popup);
    /// Shows the frame, which fades in, once the popup is filled: a kept template takes its new rows unseen.
    void Reveal(Popup& popup);
    void Retire(Popup* popup);
    Popup* FindTopmost(const QMetaObject& type) const;
    void CloseTopmost(const QMetaObject& type);
    Task<> CloseRoutine(Popup* popup, bool resumesNext);
    Task<> CloseAllRoutine();
    void GuardInput();

    QQuickItem* _popupContainer;
    QQuickItem* _inputShield;
    Timer _inputGuard;
    QList<Popup*> _activePopups;
    QHash<Popup*, QQuickItem*> _frames;
    /// For each class whose template is kept, the successor whose frame waits hidden.
    QHash<const QMetaObject*, Popup*> _successors;
    int _closingCount = 0;
};
