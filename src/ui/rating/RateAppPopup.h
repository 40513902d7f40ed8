/*
 * Holds the picked number of stars until it is submitted. Picking can be repeated, since only
 * HandleSubmitClick stores the rating and closes the popup.
 */
#pragma once

#include "ui/popups/Popup.h"

class RateAppPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QString message READ Message NOTIFY changed)
    Q_PROPERTY(int starCount MEMBER StarCount CONSTANT)
    Q_PROPERTY(int selectedCount READ SelectedCount NOTIFY changed)

public:
    // Both the number that the template reads and the count that SayThanks treats as a full
    // rating.
    static constexpr int StarCount = 5;

    void Setup(const QString& message);

    QString Message() const { return _message; }

    /// 0 until a star is picked.
    int SelectedCount() const { return _selectedCount; }

    // Takes a count of stars, not an index: with 0, a submit does nothing.
    Q_INVOKABLE void OnStarSelected(int rating);
    Q_INVOKABLE void HandleSubmitClick();

signals:
    void changed();

private:
    QString _message;
    int _selectedCount = 0;
};
