#pragma once

#include "chat/widgets/SocialModal.h"

/// A chat question with one action and a way back, such as deleting a message.
class SocialConfirmPopup : public SocialModal {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QString confirmLabel READ ConfirmLabel NOTIFY headingChanged)

public:
    /// `confirmed` runs once, after the dialog has gone.
    void Setup(const QString& heading, const QString& description, const QString& action, Action<> confirmed);

    QString ConfirmLabel() const { return _confirmLabel; }

    Q_INVOKABLE void OnConfirmClicked();
    Q_INVOKABLE void OnCancelClicked();

private:
    QString _confirmLabel;
    Action<> _confirmed;
    bool _chosen = false;
};
