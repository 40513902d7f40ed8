#pragma once

#include "ui/popups/Popup.h"

/// A plain popup for trying out the stack.
class TestPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")

public:
    Q_INVOKABLE void OnCloseClicked();
    Q_INVOKABLE void OnTestClicked(const QString& input);
};
