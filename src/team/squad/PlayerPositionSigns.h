#pragma once

#include <QColor>

namespace PlayerPositionSigns {

/// The colour of the chip behind a position code, one for each line of the team. Invalid for an unknown code.
QColor GetPositionSign(const QString& position);

} // namespace PlayerPositionSigns
