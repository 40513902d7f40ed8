#pragma once

#include "platform/core/Strings.h"

#include <algorithm>
#include <array>

namespace TrainingSlotCategory {

inline constexpr auto GOALKEEPER = "goalkeeper"_L1;
inline constexpr auto DEFENDER = "defender"_L1;
inline constexpr auto MIDFIELDER = "midfielder"_L1;
inline constexpr auto FORWARD = "forward"_L1;

inline constexpr std::array OrderedCategories = {GOALKEEPER, DEFENDER, MIDFIELDER, FORWARD};

/// The name of each category's icon, in the same order.
inline constexpr std::array Icons = {"hand-back-right"_L1, "shield-half-full"_L1, "arrow-decision"_L1, "target"_L1};

/// The place in OrderedCategories, ignoring case. An unknown category comes after all of them.
inline int GetSortIndex(const QString& category) {
    const auto place = std::ranges::find_if(OrderedCategories, [&category](QLatin1StringView known) {
        return category.compare(known, Qt::CaseInsensitive) == 0;
    });
    return static_cast<int>(place - OrderedCategories.begin());
}

} // namespace TrainingSlotCategory
