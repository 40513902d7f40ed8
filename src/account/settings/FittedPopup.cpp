/*
 * Finds the one scale at which a panel fits both the width of an area and the height left above
 * the close control.
 */
#include "account/settings/FittedPopup.h"

#include <algorithm>

namespace {

/// Kept free around the panel, in points.
constexpr qreal Margin = 24;
constexpr qreal SmallestScale = 0.1;

} // namespace

qreal FittedPopup::FitScale(QSizeF area, QSizeF panel, qreal closeHeight) const {
    if (panel.width() <= 0 || panel.height() <= 0 || area.height() <= 0) {
        return 1;
    }
    // With an area 400 high, a close control of 40 and a panel 480 high, the height allows (400 -
    // 40 - 24) / 480 = 0.7.
    const qreal fit = std::min(
        {1.0, (area.height() - closeHeight - Margin) / panel.height(), (area.width() - Margin) / panel.width()});
    // An area smaller than its margins would otherwise give a zero or negative scale.
    return std::max(fit, SmallestScale);
}
