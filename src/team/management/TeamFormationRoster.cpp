#include "team/management/TeamFormationRoster.h"

#include <algorithm>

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
    std::ranges::for_each(pitchSlots, add, &FormationPitchSlot::player);
    std::ranges::for_each(bench + reserves, add);
    return players;
}
