/*
 * Flattens a formation roster into one player list, in the order goalkeeper, pitch slots, bench,
 * reserves, and leaves out empty places.
 */
#include "team/management/TeamFormationRoster.h"

#include <algorithm>

const QList<FormationPitchSlot>& TeamFormationRoster::Slots() const {
    // Static because the method returns a reference, which must stay valid after the call when
    // pitchSlots is unset.
    static const QList<FormationPitchSlot> none;
    return pitchSlots ? *pitchSlots : none;
}

QList<PitchPlayerView> TeamFormationRoster::Players() const {
    QList<PitchPlayerView> players;
    const auto add = [&players](const std::optional<PitchPlayerView>& player) {
        if (player) {
            players.append(*player);
        }
    };
    if (goalkeeper) {
        add(goalkeeper->player);
    }
    std::ranges::for_each(Slots(), add, &FormationPitchSlot::player);
    std::ranges::for_each(bench + reserves, add);
    return players;
}
