/*
 * Makes up the coaches who fill the cup tiers' leaderboards, once per process, and finds them by
 * id.
 */
#include "devserver/account/TierLadder.h"

#include "devserver/account/CoachDocuments.h"
#include "devserver/leagues/League.h"
#include "devserver/world/Dice.h"
#include "devserver/world/FindById.h"
#include "devserver/world/Names.h"

namespace devserver {
namespace {

// Indexed by tier, the lowest first, so it needs an entry for each of the `CupTiers`.
constexpr std::array CoachesInTier{64, 20, 12, 6};

QList<LadderCoach> NewLadder() {
    QList<LadderCoach> ladder;
    for (int tier = 0; tier < CupTiers; ++tier) {
        for (int place = 0; place < CoachesInTier[tier]; ++place) {
            const QString id = u"ladder-%1-%2"_s.arg(tier).arg(place);
            // Seeding with the id makes each coach repeatable; changing the order of the draws
            // below changes the coaches.
            Dice dice(id);
            // Stays within the tier: tier 2 spans 2 * `CupsPerTier` to 3 * `CupsPerTier` - 1.
            const int cups = tier * CupsPerTier + dice.Between(0, CupsPerTier - 1);
            const Club& club = dice.Pick(dice.Pick(Leagues().first(CupTiers - 1)).clubs);
            // Places 4, 9, 14 and so on have no team.
            const bool hasTeam = place % 5 != 4;
            ladder.append({
                .id = id,
                .name = FootballerName(dice),
                .earned = {.xp = dice.Between(0, 40) * 150 + cups * 8, .cups = cups, .peakCups = cups},
                .teamName = hasTeam ? club.name : QString(),
                .kit = club.kit,
            });
        }
    }
    return ladder;
}

} // namespace

const QList<LadderCoach>& LadderCoaches() {
    static const QList<LadderCoach> ladder = NewLadder();
    return ladder;
}

const LadderCoach* FindLadderCoach(const QString& id) {
    return FindById(LadderCoaches(), id);
}

} // namespace devserver
