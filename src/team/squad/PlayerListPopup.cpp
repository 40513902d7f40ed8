/*
 * Fills the popup with one row for each footballer of the list and keeps the click handler for
 * later.
 */
#include "team/squad/PlayerListPopup.h"

void PlayerListPopup::Setup(const PlayerListDto& playerList, Action<const QString&> onPlayerClicked) {
    _onPlayerClicked = std::move(onPlayerClicked);
    for (const Football::Leagues::PlayerDto& player : playerList.players) {
        // The last argument of Setup shows the power with one decimal.
        _players.Append({
            .playerId = player.id,
            .player = PlayerHolder::Setup(player.name, player.power, player.imageUrl, player.position, 1),
            .playerNumber = player.number,
            .playerAge = player.age,
        });
    }
}
