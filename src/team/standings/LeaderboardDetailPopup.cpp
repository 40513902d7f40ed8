/*
 * Keeps the table line and formats its goal difference.
 */
#include "team/standings/LeaderboardDetailPopup.h"

#include "platform/core/Strings.h"

void LeaderboardDetailPopup::Setup(const LeaderboardItemDto& leaderboardItem) {
    _item = leaderboardItem;
    emit changed();
}

QString LeaderboardDetailPopup::TotalGoalsDifference() const {
    // A plus is added above zero only, as a negative number brings its own sign: 4 gives +4, 0
    // gives 0 and -3 gives -3.
    return (_item.goalDifference > 0 ? u"+%1"_s : u"%1"_s).arg(_item.goalDifference);
}
