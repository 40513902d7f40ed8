#pragma once

#include "ui/popups/Popup.h"

/// Blocks the screen while a request is under way. Screens show it through a Wait.
class LoadingPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QString message READ Message NOTIFY changed)

public:
    void Setup(const QString& message);

    QString Message() const { return _message; }
    bool CanCloseWithBackground() const override { return false; }

signals:
    void changed();

private:
    QString _message;
};
