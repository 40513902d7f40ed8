#include "market/format/MarketCountdown.h"

#include "platform/core/Strings.h"

QString MarketCountdown::Text(TimeSpan remaining) {
    const qint64 seconds = std::max<qint64>(0, std::chrono::floor<std::chrono::seconds>(remaining).count());
    const auto field = [](qint64 value) { return QString::number(value).rightJustified(2, u'0'); };
    return field(seconds % 60) + u':' + field(seconds / 60 % 60) + u':' + field(seconds / 3600);
}
