#pragma once

#include "shop/rewards/MenuNotifications.h"
#include "startup/Scene.h"
#include "team/rewards/MatchRewardsController.h"
#include "ui/menu/MenuHeader.h"
#include "ui/menu/MenuManager.h"

class MenuScene final : public Scene {
public:
    explicit MenuScene(QQuickItem* layer);
    ~MenuScene() override;

private:
    /// One after another: the purchases recovered, then the market's special offers. The scene is there for as long
    /// as the token holds.
    Task<> ShowStartupPopupsAsync(CancellationToken token);
    /// The market's special offers, unless this launch has presented them already.
    void AnnounceOffers();

    /// Ends the start-up's popups with the scene.
    std::stop_source _startup;
    bool _hasShownStartupPopups = false;
    MatchRewardsController _matchRewards;
    MenuHeader _header;
    MenuManager _menu;
    MenuNotifications _notifications;
    std::unique_ptr<QQuickItem> _view;
};
