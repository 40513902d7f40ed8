/*
 * A message over one button. Show supplies the usual button text, while Setup takes any other, and
 * both texts reach the template through the one `changed` signal.
 */
#pragma once

#include "platform/core/Strings.h"
#include "ui/popups/Popup.h"

class AlertPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QString message READ Message NOTIFY changed)
    Q_PROPERTY(QString buttonText READ ButtonText NOTIFY changed)

public:
    static inline const QString OkayText = u"باشه"_s;

    /// The usual alert: a message over the okay button.
    static AlertPopup* Show(const QString& message, Action<> onConfirm = {});

    void Setup(const QString& message, const QString& confirmButtonText, Action<> onConfirm = {});

    QString Message() const { return _message; }
    QString ButtonText() const { return _buttonText; }
    // A background tap does nothing, so it can't dismiss the message without running the callback.
    bool CanCloseWithBackground() const override { return false; }

    Q_INVOKABLE void OnOkayClicked();

signals:
    void changed();

private:
    QString _message;
    QString _buttonText;
    // Empty when the caller passes none.
    Action<> _onConfirm;
};
