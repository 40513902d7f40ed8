#pragma once

#include "platform/core/Strings.h"
#include "ui/popups/Popup.h"

#include <QSizeF>

/// A popup whose panel shrinks to fit the screen, whole, above the room that its close control needs; it never grows.
class FittedPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")

public:
    /// The panel's uniform scale in an area, from 0.1 to 1. An area or panel without size leaves it whole.
    Q_INVOKABLE qreal FitScale(QSizeF area, QSizeF panel, qreal closeHeight) const;
};
