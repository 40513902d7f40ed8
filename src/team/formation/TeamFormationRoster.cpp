/*
 * Collects the players of a roster into flat lists of copies, leaving out empty positions; Players
 * extends the list that Starters builds.
 */
#include "team/formation/TeamFormationRoster.h"

#include <functional>

namespace {

void AddEach(QList<PitchPlayerView>& players, const auto& candidates, const auto projection) {
    for (const auto& candidate : candidates) {
        if (const std::optional<PitchPlayerView>& player = std::invoke(projection, candidate)) {
            players.append(*player);
        }
    }
}

} // namespace

const QList<FormationPitchSlot>& TeamFormationRoster::Slots() const {
    // Static because the function returns a reference, which must stay valid after the call even
    // when there is no list to refer to.
    static const QList<FormationPitchSlot> none;
    return pitchSlots ? *pitchSlots : none;
}

QList<PitchPlayerView> TeamFormationRoster::Starters() const {
    QList<PitchPlayerView> players;
    if (goalkeeper && goalkeeper->player) {
        players.append(*goalkeeper->player);
    }
    AddEach(players, Slots(), &FormationPitchSlot::player);
    return players;
}

QList<PitchPlayerView> TeamFormationRoster::Players() const {
    QList<PitchPlayerView> players = Starters();
    AddEach(players, bench + reserves, std::identity());
    return players;
}
