#pragma once

#include <QString>

#include <optional>

namespace LineupPowerFormatter {

/// A caption with the power to one decimal, for the right-to-left label; a dash when it is unknown.
QString Format(std::optional<double> power);

} // namespace LineupPowerFormatter
