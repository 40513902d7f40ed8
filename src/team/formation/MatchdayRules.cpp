/*
 * Compares players' availability with their place on the pitch and words the result for the coach.
 * FirstBlockedMove judges a single move by IsAvailable, while FirstUnavailableInMatchdaySquad
 * scans those already on the pitch by IsLocked. UnavailableWarning turns the result of that scan
 * into text.
 */
#include "team/formation/MatchdayRules.h"

#include "foundation/text/Isolation.h"
#include "platform/core/Strings.h"
#include "team/management/TeamManagementLabels.h"

QString MatchdayRules::FirstBlockedMove(const FormationRosterState& state, FormationPlayerRef source,
                                        FormationPlayerRef destination) {
    const std::optional<PitchPlayerView> player = state.GetPlayer(source);
    // Looks at one direction only: in a swap the other player moves as well and needs a call with
    // the positions exchanged. A move off the pitch or from an empty position is not blocked.
    if (!IsMatchdayZone(destination.location) || !player || player->IsAvailable()) {
        return {};
    }
    return u"%1 (%2) نمی‌تواند در ترکیب اصلی قرار بگیرد"_s.arg(
        Isolated(player->name.value_or(QString())), TeamManagementLabels::GetAvailabilityLabel(*player));
}

std::optional<FormationPlayerRef> MatchdayRules::FirstUnavailableInMatchdaySquad(const FormationRosterState& state) {
    const auto isBlocker = [](const std::optional<PitchPlayerView>& player) { return player && player->IsLocked(); };
    const TeamFormationRoster& roster = state.Roster();
    if (roster.goalkeeper && isBlocker(roster.goalkeeper->player)) {
        return FormationPlayerRef{FormationPlayerLocation::Goalkeeper, 0};
    }
    const auto slot = std::ranges::find_if(roster.Slots(), isBlocker, &FormationPitchSlot::player);
    if (slot != roster.Slots().end()) {
        // Carries the slot's id, not its place in the list, because GetPlayer looks slots up by
        // id.
        return FormationPlayerRef{FormationPlayerLocation::Slot, slot->slotId};
    }
    return std::nullopt;
}

QString MatchdayRules::UnavailableWarning(const FormationRosterState& state) {
    const std::optional<FormationPlayerRef> position = FirstUnavailableInMatchdaySquad(state);
    const std::optional<PitchPlayerView> blocker = position ? state.GetPlayer(*position) : std::nullopt;
    if (!blocker) {
        return {};
    }
    // A blocker who isn't injured gets the wording for a suspension, with the same count of
    // matches.
    return Isolated(blocker->name.value_or(QString())) + u' ' + QString::number(blocker->unavailableMatches) +
           (blocker->IsInjured() ? u" بازی مصدوم است — برای ثبت ترکیب باید جایگزین شود."_s
                                 : u" بازی محروم است — برای ثبت ترکیب باید جایگزین شود."_s);
}
