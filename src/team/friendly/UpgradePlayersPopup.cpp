/*
 * Lists the improved players at once from the report, then adds their pictures when the team's
 * page arrives. `_rows` links the two steps by mapping an instance id to its row.
 */
#include "team/friendly/UpgradePlayersPopup.h"

#include "foundation/text/PersianFloatNumberFixer.h"
#include "platform/core/Lifetime.h"
#include "team/friendly/FriendlyRecords.h"
#include "team/management/TeamManagementService.h"

void UpgradePlayersPopup::Setup(const QList<FriendlyPowerGainDto>& gains, const QString& teamInstanceId,
                                const QString& title) {
    _title = title;
    for (const FriendlyPowerGainDto& gain : gains) {
        if (!gain.playerInstanceId.isEmpty()) {
            // The count before the append is the index of the row about to be added: 0 for the
            // first player.
            _rows.insert(gain.playerInstanceId, _players.Count());
        }
        _players.Append({.player = {.name = gain.name, .power = PersianFloatNumberFixer::Fix(gain.powerAfter, 1)},
                         .beforePower = PersianFloatNumberFixer::Fix(gain.powerBefore, 1)});
    }
    emit changed();

    if (!teamInstanceId.isEmpty() && !_rows.isEmpty()) {
        // The popup may be closed before the page arrives, hence WhileAlive. A failure has no
        // handler, and the rows simply stay without pictures.
        ServiceLocator::Find<TeamManagementService>().GetTeamManagementPage(
            teamInstanceId,
            WhileAlive(this, [this](const std::shared_ptr<TeamManagementPageDto>& page) { SetAvatars(*page); }), {});
    }
}

void UpgradePlayersPopup::SetAvatars(const TeamManagementPageDto& page) {
    for (const TeamHubPlayerView& player : page.players) {
        if (_rows.contains(player.instanceId) && !player.imageUrl.isEmpty() && !player.name.isEmpty()) {
            _players.Update(_rows.value(player.instanceId), [&player](UpgradedPlayerItemSample& row) {
                row.player.photoUrl = PlayerHolder::PhotoUrl(player.imageUrl, player.name);
            });
        }
    }
}
