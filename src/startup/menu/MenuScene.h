/*
 * Declares the menu screen's parts in an order that matters: members are built from top to bottom
 * and destroyed in reverse, so the view goes before the header and menu that it reads.
 */
#pragma once

#include "offers/startup/MenuStartupPopupCoordinator.h"
#include "shop/rewards/MenuNotifications.h"
#include "startup/Scene.h"
#include "team/rewards/MatchRewardsController.h"
#include "ui/menu/MenuHeader.h"
#include "ui/menu/MenuManager.h"

class MenuScene final : public Scene {
public:
    explicit MenuScene(QQuickItem* layer);

private:
    MatchRewardsController _matchRewards;
    /// Holds the offers' queue before the pages can fill it.
    MenuStartupPopupCoordinator _startupPopups{&_matchRewards};
    MenuHeader _header;
    MenuManager _menu;
    MenuNotifications _notifications;
    std::unique_ptr<QQuickItem> _view;
};
