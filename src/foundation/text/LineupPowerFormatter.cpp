#include "foundation/text/LineupPowerFormatter.h"

#include "foundation/text/ReverseFields.h"
#include "platform/core/Strings.h"
#include "platform/values/NumberFormat.h"

#include <cmath>

QString LineupPowerFormatter::Format(std::optional<double> power) {
    if (!power || !std::isfinite(*power)) {
        return u"قدرت —"_s;
    }
    return u"قدرت "_s + ReverseFields(NumberFormat::Fixed(*power, 1), u'.');
}
