#pragma once

#include "team/formation/FormationPlayerRef.h"
#include "team/formation/TeamFormationSetupDto.h"

/// A roster of its own, and the ways in which a coach can rearrange it.
class FormationRosterState {
public:
    static FormationRosterState From(const std::optional<TeamFormationRoster>& roster);

    const TeamFormationRoster& Roster() const { return _roster; }
    std::optional<PitchPlayerView> GetPlayer(FormationPlayerRef reference) const;

    /// Either position may be empty. The bench and the reserves close up behind a player who leaves them.
    void Swap(FormationPlayerRef first, FormationPlayerRef second);

    /// Moves the outfield players onto the formation's slots in the order of the slot ids, and the rest to the bench.
    void ApplyFormationLayout(const FormationCatalogEntry& formation);

    /// The same players in the same places. The reserves don't count.
    bool Matches(const TeamFormationRoster& other) const;

    /// What the server is sent: the slots as the formation defines them, and only available players on the bench.
    TeamFormationRoster BuildSubmitRoster(const FormationCatalogEntry& formation) const;

private:
    void SetPlayer(FormationPlayerRef reference, const std::optional<PitchPlayerView>& player);
    void AppendUniqueToBench(const QList<PitchPlayerView>& players);

    TeamFormationRoster _roster;
};
