/*
 * Tells who won a match. It keeps Popup's default for background taps, so one closes the popup
 * without loading the menu.
 */
#pragma once

#include "ui/popups/Popup.h"

class ResultMatchPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QString resultText READ ResultText NOTIFY changed)

public:
    void Setup(const QString& winnerName);

    QString ResultText() const { return _resultText; }

    Q_INVOKABLE void ReturnToMenu();

signals:
    void changed();

private:
    QString _resultText;
};
