/*
 * Turns the squad into card rows, each pairing a player's holder with their condition, and hands
 * the finished list to the row model in one go.
 */
#include "team/hub/TeamManagementPlayersView.h"

#include "team/management/TeamManagementPageDto.h"

void TeamManagementPlayersView::Setup(const QList<TeamHubPlayerView>& players) {
    QList<TeamHubPlayerCardItem> cards;
    for (const TeamHubPlayerView& player : players) {
        cards.append({.player = PlayerHolder::Setup(player.name, player.power, player.imageUrl, player.position, 2),
                      .condition = PlayerConditionView::Apply(player, player.energy)});
    }
    _cards.Set(std::move(cards));
}
