/*
 * Rearranges a roster of its own by position rather than by player. Swap is built on GetPlayer and
 * SetPlayer, while ApplyFormationLayout replaces the slots as a whole and sends surplus players to
 * the bench. Bench and reserve indices are plain list offsets, so a reference kept across a swap
 * may name another player once a gap has closed. BuildSubmitRoster works on a further copy and
 * leaves the state as it was.
 */
#include "team/formation/FormationRosterState.h"

#include <algorithm>

namespace {

using enum FormationPlayerLocation;
using MaybePlayer = std::optional<PitchPlayerView>;

/// Null when the list has no slot with that id.
auto* FindSlot(auto& list, int slotId) {
    const auto found = std::ranges::find(list, slotId, [](const auto& slot) { return slot.slotId; });
    return found == list.end() ? nullptr : &*found;
}

// Every location other than Bench yields the reserves, so callers must deal with Goalkeeper and
// Slot first.
auto& ListOf(auto& roster, FormationPlayerLocation location) {
    return location == Bench ? roster.bench : roster.reserves;
}

MaybePlayer GoalkeeperOf(const TeamFormationRoster& roster) {
    return roster.goalkeeper ? roster.goalkeeper->player : std::nullopt;
}

// Grows the list but never shortens it: asked for 4, a list of 2 gains two empty places and a list
// of 6 stays at 6.
void EnsureListSize(QList<MaybePlayer>& list, qsizetype size) {
    list.resize(std::max(list.size(), size));
}

void CleanupList(QList<MaybePlayer>& list) {
    list.removeIf([](const MaybePlayer& player) { return !player; });
}

// Goes by the instance id alone, so a change in power or energy doesn't make a different player.
// Two empty positions are equal.
bool SamePlayer(const MaybePlayer& a, const MaybePlayer& b) {
    return a && b ? a->instanceId == b->instanceId : !a && !b;
}

bool SamePlayerList(const QList<MaybePlayer>& a, const QList<MaybePlayer>& b) {
    return std::ranges::equal(a, b, SamePlayer);
}

bool SameSlot(const FormationPitchSlot& a, const FormationPitchSlot& b) {
    return a.slotId == b.slotId && SamePlayer(a.player, b.player);
}

FormationPitchSlot SlotFrom(const FormationSlotView& view, const MaybePlayer& player) {
    return {view.slotId, view.position, view.fieldX, view.fieldY, player};
}

// The bench's length on entry, empty places included, is the number of seats. With A unavailable
// and B on the bench and C available in the reserves, there are two seats: B and C take them, and
// A goes to the reserves.
void NormalizeBenchAndReserves(TeamFormationRoster& roster) {
    const qsizetype capacity = roster.bench.size();
    const QList<MaybePlayer> players = std::exchange(roster.bench, {}) + std::exchange(roster.reserves, {});
    for (const MaybePlayer& player : players) {
        if (player) {
            const bool takesSeat = player->IsAvailable() && roster.bench.size() < capacity;
            (takesSeat ? roster.bench : roster.reserves).append(player);
        }
    }
}

} // namespace

FormationRosterState FormationRosterState::From(const std::optional<TeamFormationRoster>& roster) {
    FormationRosterState state;
    state._roster = roster.value_or(TeamFormationRoster());
    return state;
}

MaybePlayer FormationRosterState::GetPlayer(FormationPlayerRef reference) const {
    if (reference.location == Goalkeeper) {
        return GoalkeeperOf(_roster);
    }
    if (reference.location == Slot) {
        const FormationPitchSlot* slot = FindSlot(_roster.Slots(), reference.index);
        return slot ? slot->player : std::nullopt;
    }
    // value() returns an empty player for an index outside the list, so a place past the end reads
    // as an empty position.
    return ListOf(_roster, reference.location).value(reference.index);
}

void FormationRosterState::Swap(FormationPlayerRef first, FormationPlayerRef second) {
    if (first == second) {
        return;
    }
    // This must be a copy, because the next line overwrites the position it came from.
    const MaybePlayer player = GetPlayer(first);
    SetPlayer(first, GetPlayer(second));
    SetPlayer(second, player);

    // Only now: closing a gap between the two writes would move the second position to another player.
    for (const FormationPlayerLocation location : {first.location, second.location}) {
        if (!IsMatchdayZone(location)) {
            CleanupList(ListOf(_roster, location));
        }
    }
}

void FormationRosterState::ApplyFormationLayout(const FormationCatalogEntry& formation) {
    // Without this check, a formation that lists no slots would clear the whole outfield.
    if (formation.slotViews.isEmpty()) {
        return;
    }
    // Old and new slots are both walked in ascending id order. With players in slots 2, 5 and 9
    // and new slots 1 and 3, the first two move to 1 and 3 and the third is left over for the
    // bench. Empty old slots are dropped, so they leave no hole between players.
    QList<FormationPitchSlot> previous = _roster.Slots();
    std::ranges::stable_sort(previous, {}, &FormationPitchSlot::slotId);
    QList<PitchPlayerView> players;
    for (const FormationPitchSlot& slot : std::as_const(previous)) {
        if (slot.player) {
            players.append(*slot.player);
        }
    }

    QList<FormationSlotView> views = formation.slotViews;
    std::ranges::stable_sort(views, {}, &FormationSlotView::slotId);
    _roster.pitchSlots.emplace();
    for (const FormationSlotView& view : std::as_const(views)) {
        _roster.pitchSlots->append(SlotFrom(view, players.isEmpty() ? MaybePlayer() : players.takeFirst()));
    }
    // Has to follow the filling of the slots, because it looks there for players who already have
    // a place.
    AppendUniqueToBench(players);
}

bool FormationRosterState::Matches(const TeamFormationRoster& other) const {
    // Slots are compared pairwise in list order, by id and player; their label and coordinates
    // don't count.
    return SamePlayer(GoalkeeperOf(_roster), GoalkeeperOf(other)) &&
           std::ranges::equal(_roster.Slots(), other.Slots(), SameSlot) && SamePlayerList(_roster.bench, other.bench);
}

TeamFormationRoster FormationRosterState::BuildSubmitRoster(const FormationCatalogEntry& formation) const {
    TeamFormationRoster roster = _roster;
    if (roster.pitchSlots) {
        for (FormationPitchSlot& slot : *roster.pitchSlots) {
            // The catalogue supplies the label and coordinates, and the player stays. A slot whose
            // id the formation lacks is sent unchanged.
            if (const FormationSlotView* view = FindSlot(formation.slotViews, slot.slotId)) {
                slot = SlotFrom(*view, slot.player);
            }
        }
    }
    NormalizeBenchAndReserves(roster);
    return roster;
}

void FormationRosterState::SetPlayer(FormationPlayerRef reference, const MaybePlayer& player) {
    if (reference.location == Goalkeeper) {
        (_roster.goalkeeper ? *_roster.goalkeeper : _roster.goalkeeper.emplace()).player = player;
    } else if (reference.location != Slot) {
        QList<MaybePlayer>& list = ListOf(_roster, reference.location);
        EnsureListSize(list, reference.index + 1);
        list[reference.index] = player;
    } else if (auto* slot = _roster.pitchSlots ? FindSlot(*_roster.pitchSlots, reference.index) : nullptr) {
        slot->player = player;
    }
}

void FormationRosterState::AppendUniqueToBench(const QList<PitchPlayerView>& players) {
    for (const PitchPlayerView& player : players) {
        const auto isHe = std::bind_front(SamePlayer, player);
        // The bench is searched as it grows, so a player who occurs twice in the list is added
        // once.
        if (!isHe(GoalkeeperOf(_roster)) && std::ranges::none_of(_roster.bench, isHe) &&
            std::ranges::none_of(_roster.Slots(), isHe, &FormationPitchSlot::player)) {
            _roster.bench.append(player);
        }
    }
}
