#pragma once

#include "ui/popups/Popup.h"

/// The base of every chat dialog: a title, a line under it, and a status line that reports progress or a failure,
/// with a retry where the failed work can be done again. The chat dialogs show no wait or alert popups.
class SocialModal : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QString title READ Title NOTIFY headingChanged)
    Q_PROPERTY(QString subtitle READ Subtitle NOTIFY headingChanged)
    Q_PROPERTY(QString status READ Status NOTIFY statusChanged)
    Q_PROPERTY(bool isError READ IsError NOTIFY statusChanged)
    Q_PROPERTY(bool canRetry READ CanRetry NOTIFY statusChanged)

public:
    QString Title() const { return _title; }
    QString Subtitle() const { return _subtitle; }
    QString Status() const { return _status; }
    bool IsError() const { return _isError; }
    bool CanRetry() const { return static_cast<bool>(_retry); }

    /// Replaces the status line, hidden while the text is empty. The retry stays as it was.
    void SetStatus(const QString& text, bool isError);
    /// The retry button shows while `retry` is set; a later status line doesn't take it down.
    void SetRetry(Action<> retry);

    /// Runs the retry once; the button is gone until a failure offers it again.
    Q_INVOKABLE void OnRetryClicked();

signals:
    void headingChanged();
    void statusChanged();

protected:
    void SetHeading(const QString& title, const QString& subtitle);

    /// A first press while a text field of the dialog is being edited only ends the editing.
    void OnBackKey() override;

private:
    QString _title;
    QString _subtitle;
    QString _status;
    bool _isError = false;
    Action<> _retry;
};
