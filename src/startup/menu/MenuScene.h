#pragma once

#include "startup/Scene.h"
#include "team/rewards/MatchRewardsController.h"
#include "ui/menu/MenuHeader.h"
#include "ui/menu/MenuManager.h"

class MenuScene final : public Scene {
public:
    explicit MenuScene(QQuickItem* layer);

private:
    /// The market's special offers, unless this launch has presented them already.
    void AnnounceOffers();

    MatchRewardsController _matchRewards;
    MenuHeader _header;
    MenuManager _menu;
    std::unique_ptr<QQuickItem> _view;
};
