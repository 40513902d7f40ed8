#pragma once

#include "devserver/world/Season.h"

#include <QJsonArray>

namespace devserver {

inline constexpr std::chrono::seconds TrainingDuration = 90s;
/// One for each Line, in its order.
inline const QStringList TrainingCategories{u"goalkeeper"_s, u"defender"_s, u"midfielder"_s, u"forward"_s};

QJsonArray TrainingSlotsDocument(const Season& season, const QDateTime& now);

} // namespace devserver
