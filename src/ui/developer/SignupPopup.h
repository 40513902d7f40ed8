#pragma once

#include "ui/popups/Popup.h"

/// A sample form with validation. It sends nothing.
class SignupPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QString errorText READ ErrorText NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ CanSubmit NOTIFY changed)

public:
    QString ErrorText() const { return _errorText; }
    bool CanSubmit() const { return _canSubmit; }

    /// For a subscriber that has turned the number down.
    void EnableSubmitButton();

    Q_INVOKABLE void ValidateMobileNumber(const QString& input);
    Q_INVOKABLE void OnSubmitClicked();

signals:
    void changed();
    void mobileNumberSubmitted(const QString& mobileNumber);

private:
    QString _mobileNumber;
    QString _errorText;
    bool _canSubmit = false;
};
