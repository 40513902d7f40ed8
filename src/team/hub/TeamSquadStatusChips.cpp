/*
 * Counts the injured, suspended and tired players and makes a chip text of each count, such as "3"
 * and its suffix.
 */
#include "team/hub/TeamSquadStatusChips.h"

#include "platform/core/Strings.h"
#include "team/management/TeamManagementPageDto.h"
#include "team/squad/PlayerEnergy.h"

namespace {

// A player who isn't available doesn't count as tired, however low their energy is.
bool IsTired(const TeamHubPlayerView& player) {
    return player.IsAvailable() && PlayerEnergy::IsLowEnergy(player.energy);
}

} // namespace

void TeamSquadStatusChips::Setup(const QList<TeamHubPlayerView>& squad) {
    const auto chip = [&squad](auto matches, const QString& suffix) {
        const qint64 count = std::ranges::count_if(squad, matches);
        // Zero gives an empty text, not a "0".
        return count > 0 ? QString::number(count) + suffix : QString();
    };
    injured = chip(&TeamHubPlayerView::IsInjured, u" مصدوم"_s);
    suspended = chip(&TeamHubPlayerView::IsSuspended, u" محروم"_s);
    lowEnergy = chip(IsTired, u" بازیکن کم‌انرژی"_s);
}
