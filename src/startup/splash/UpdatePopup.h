/*
 * Declares the dialog that offers or demands an update, with its texts, its forced flag and a
 * callback for each button. One signal serves all four properties, so a second Setup refreshes
 * everything on display.
 */
#pragma once

#include "ui/popups/Popup.h"

class UpdatePopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QString message READ Message NOTIFY changed)
    Q_PROPERTY(QString updateText READ UpdateText NOTIFY changed)
    Q_PROPERTY(QString laterText READ LaterText NOTIFY changed)
    Q_PROPERTY(bool isForced READ IsForced NOTIFY changed)

public:
    void Setup(const QString& message, bool forced, const QString& updateText, const QString& laterText);

    QString Message() const { return _message; }
    QString UpdateText() const { return _updateText; }
    QString LaterText() const { return _laterText; }
    bool IsForced() const { return _isForced; }

    /// The start-up waits for one of the buttons.
    bool CanCloseWithBackground() const override { return false; }

    Q_INVOKABLE void HandleUpdateClick() const;
    Q_INVOKABLE void HandleLaterClick();

    // Setup leaves both callbacks alone, so the opener assigns them itself, before a button can be
    // pressed.
    Action<> OnUpdate;
    Action<> OnLater;

signals:
    void changed();

private:
    QString _message;
    QString _updateText;
    QString _laterText;
    bool _isForced = false;
};
