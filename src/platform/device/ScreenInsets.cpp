/*
 * Keeps the latest safe margins and keyboard height, and emits one signal for both, only when a
 * value differs from the stored one.
 */
#include "platform/device/ScreenInsets.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QRectF>

ScreenInsets::ScreenInsets() {
    QInputMethod* input = QGuiApplication::inputMethod();
    const auto follow = [this, input] {
        SetKeyboardHeight(input->isVisible() ? input->keyboardRectangle().height() : 0);
    };
    connect(input, &QInputMethod::visibleChanged, this, follow);
    connect(input, &QInputMethod::keyboardRectangleChanged, this, follow);
    // The signals tell only of later changes, so a keyboard that already shows is read here.
    follow();
}

void ScreenInsets::SetSafeMargins(QMarginsF margins) {
    if (std::exchange(_safeMargins, margins) != margins) {
        emit changed();
    }
}

void ScreenInsets::SetKeyboardHeight(qreal height) {
    height = std::max<qreal>(0, height);
    if (std::exchange(_keyboardHeight, height) != height) {
        emit changed();
    }
}
