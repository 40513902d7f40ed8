/*
 * Pairs a popup that shows a title and a description with the template-side object that opens it.
 * The texts are written in the template as properties of InfoPanelData, and OpenInfoPopup passes
 * them to the popup's Setup.
 */
#pragma once

#include "ui/popups/Popup.h"

class InfoPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString description READ Description NOTIFY changed)

public:
    void Setup(const QString& title, const QString& description);

    QString Title() const { return _title; }
    QString Description() const { return _description; }

signals:
    void changed();

private:
    QString _title;
    QString _description;
};

/// The explanation behind an InfoButton, written in the template that places the button.
class InfoPanelData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER _title NOTIFY changed)
    Q_PROPERTY(QString description MEMBER _description NOTIFY changed)

public:
    // Passes the texts as they are at the time of the call; a later change doesn't reach a popup
    // that is already open.
    Q_INVOKABLE void OpenInfoPopup() const;

signals:
    void changed();

private:
    QString _title;
    QString _description;
};
