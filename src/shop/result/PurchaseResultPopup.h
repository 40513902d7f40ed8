#pragma once

#include "ui/popups/Popup.h"

/// How a purchase or a gift code ended: a success or a failure look, an optional detail line, the message and one
/// button.
class PurchaseResultPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(bool success READ IsSuccess NOTIFY changed)
    Q_PROPERTY(QString detail READ Detail NOTIFY changed)
    Q_PROPERTY(QString message READ Message NOTIFY changed)
    Q_PROPERTY(QString buttonText READ ButtonText NOTIFY changed)
    Q_PROPERTY(bool isRewardSummary READ IsRewardSummary NOTIFY changed)

public:
    /// Without a detail, the popup has no detail line.
    void Setup(bool success, const QString& detail, const QString& message, const QString& confirmButtonText,
               Action<> onConfirm = {});
    /// A redeemed gift code: the summary, line by line, scrolls in a box of its own.
    void SetupRewardSummary(const QString& summary);

    bool IsSuccess() const { return _success; }
    QString Detail() const { return _detail; }
    QString Message() const { return _message; }
    QString ButtonText() const { return _buttonText; }
    bool IsRewardSummary() const { return _isRewardSummary; }

    /// Runs the confirm action, then closes. A background tap only closes.
    Q_INVOKABLE void OnOkayClicked();

    /// Runs before the popup closes, from its button only.
    Action<> OnConfirm;

signals:
    void changed();

private:
    bool _success = false;
    QString _detail;
    QString _message;
    QString _buttonText;
    bool _isRewardSummary = false;
};
