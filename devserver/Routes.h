/*
 * Puts the routes of all topics on one router. Each topic defines a free function with the same
 * signature, and AddRoutes calls them one after another; the server does this once, in its
 * constructor, before it starts to listen.
 */
#pragma once

#include <initializer_list>

namespace devserver {

// Only references to it are passed here, so a declaration is enough; a topic's own file includes
// the full Router.
class Router;

// Each topic adds its routes in a file of its own.
void AddAuthRoutes(Router& router);
void AddProfileRoutes(Router& router);
// Covers the display name's policy and its change as well as the profile pages, while
// AddProfileRoutes has the caller's short profile and the tutorial progress.
void AddPlayerPageRoutes(Router& router);
void AddTierLeaderboardRoutes(Router& router);
void AddConfigRoutes(Router& router);
void AddPictureRoutes(Router& router);
void AddLeagueRoutes(Router& router);
void AddHubRoutes(Router& router);
void AddSettingRoutes(Router& router);
void AddFormationRoutes(Router& router);
void AddTrainingRoutes(Router& router);
void AddCareRoutes(Router& router);
void AddTeamStatusRoutes(Router& router);
void AddFixtureRoutes(Router& router);
void AddStandingRoutes(Router& router);
void AddMatchRoutes(Router& router);
void AddFriendlyRoutes(Router& router);
void AddMarketBuyRoutes(Router& router);
void AddMarketSellRoutes(Router& router);
void AddMarketUpdateRoutes(Router& router);
void AddShopPackageRoutes(Router& router);
void AddShopAvatarRoutes(Router& router);
void AddGiftCodeRoutes(Router& router);
void AddFreeRewardRoutes(Router& router);
void AddVendorRoutes(Router& router);
void AddContextualOfferRoutes(Router& router);
void AddChatMessageRoutes(Router& router);
void AddChatAccountRoutes(Router& router);
void AddChatReportRoutes(Router& router);
void AddStickerArtRoutes(Router& router);
void AddStickerShopRoutes(Router& router);
void AddPushRegistrationRoutes(Router& router);

inline void AddRoutes(Router& router) {
    // A new topic needs both a declaration above and an entry in this list. With the declaration
    // alone everything still builds, but its routes are never added and its requests find no
    // handler. All entries must share one signature, as the type of the list is deduced from them.
    for (const auto add :
         {AddAuthRoutes,        AddProfileRoutes,         AddPlayerPageRoutes,  AddTierLeaderboardRoutes,
          AddConfigRoutes,      AddPictureRoutes,         AddLeagueRoutes,      AddHubRoutes,
          AddSettingRoutes,     AddFormationRoutes,       AddTrainingRoutes,    AddCareRoutes,
          AddTeamStatusRoutes,  AddFixtureRoutes,         AddStandingRoutes,    AddMatchRoutes,
          AddFriendlyRoutes,    AddMarketBuyRoutes,       AddMarketSellRoutes,  AddMarketUpdateRoutes,
          AddShopPackageRoutes, AddShopAvatarRoutes,      AddGiftCodeRoutes,    AddFreeRewardRoutes,
          AddVendorRoutes,      AddContextualOfferRoutes, AddChatMessageRoutes, AddChatAccountRoutes,
          AddChatReportRoutes,  AddStickerArtRoutes,      AddStickerShopRoutes, AddPushRegistrationRoutes}) {
        add(router);
    }
}

} // namespace devserver
