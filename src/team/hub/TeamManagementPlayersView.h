/*
 * Keeps the squad's card rows for the hub. Setup replaces the rows, but the model object stays the
 * same one.
 */
#pragma once

#include "team/squad/PlayerConditionView.h"
#include "team/squad/PlayerHolder.h"
#include "ui/kit/lists/RowModel.h"

struct TeamHubPlayerView;

struct TeamHubPlayerCardItem {
    Q_GADGET
    Q_PROPERTY(PlayerHolder player MEMBER player)
    Q_PROPERTY(PlayerConditionView condition MEMBER condition)

public:
    PlayerHolder player;
    PlayerConditionView condition;
};

/// The squad's cards.
class TeamManagementPlayersView {
public:
    void Setup(const QList<TeamHubPlayerView>& players);

    // This object owns the model, so the pointer must not outlive it.
    QAbstractItemModel* Cards() { return &_cards; }

private:
    RowModel<TeamHubPlayerCardItem> _cards;
};
