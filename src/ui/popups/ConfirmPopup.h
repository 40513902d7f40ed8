#pragma once

#include "platform/core/Strings.h"
#include "ui/popups/Popup.h"

/// A question with two answers. A background tap closes it without either.
class ConfirmPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QString message READ Message NOTIFY changed)
    Q_PROPERTY(QString confirmText READ ConfirmText NOTIFY changed)
    Q_PROPERTY(QString cancelText READ CancelText NOTIFY changed)

public:
    void Setup(const QString& message, const QString& confirmText = u"آره"_s, const QString& cancelText = u"نه"_s);

    QString Message() const { return _message; }
    QString ConfirmText() const { return _confirmText; }
    QString CancelText() const { return _cancelText; }

    Q_INVOKABLE void OnConfirmClicked();
    Q_INVOKABLE void OnCancelClicked();

    /// Runs after the popup has closed.
    Action<> OnConfirm;
    /// Runs before the popup closes.
    Action<> OnCancel;

signals:
    void changed();

private:
    QString _message;
    QString _confirmText;
    QString _cancelText;
};
