#include "chat/widgets/SocialModal.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

void SocialModal::SetStatus(const QString& text, bool isError) {
    _status = text;
    _isError = isError;
    emit statusChanged();
}

void SocialModal::SetRetry(Action<> retry) {
    _retry = std::move(retry);
    emit statusChanged();
}

void SocialModal::OnRetryClicked() {
    // Taken down first: a second press can't run it again, and work that succeeds leaves no button behind.
    const Action<> retry = std::exchange(_retry, {});
    emit statusChanged();
    retry();
}

void SocialModal::SetHeading(const QString& title, const QString& subtitle) {
    _title = title;
    _subtitle = subtitle;
    emit headingChanged();
}

void SocialModal::OnBackKey() {
    // Only the dialog on top hears the back key, and it covers every other field of the window.
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quickWindow = qobject_cast<QQuickWindow*>(window);
        QQuickItem* field = quickWindow ? quickWindow->activeFocusItem() : nullptr;
        if (field && field->flags().testFlag(QQuickItem::ItemAcceptsInputMethod)) {
            field->setFocus(false);
            return;
        }
    }
    Close();
}
