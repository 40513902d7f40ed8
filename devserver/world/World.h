#pragma once

#include "devserver/Literals.h"
#include "devserver/account/Coach.h"
#include "devserver/account/Progression.h"
#include "devserver/account/PushRegistration.h"
#include "devserver/account/UpdateConfig.h"
#include "devserver/chat/Chat.h"
#include "devserver/chat/Reports.h"
#include "devserver/chat/StickerShop.h"
#include "devserver/market/Market.h"
#include "devserver/matches/MatchReward.h"
#include "devserver/offers/ContextualOffers.h"
#include "devserver/shop/Shop.h"
#include "devserver/vendor/StorePurchase.h"
#include "devserver/world/Season.h"

#include <deque>
#include <map>

namespace devserver {

/// A topic's state of each coach, by coach id. `topic[coach.id]` gives a coach whom the topic hasn't met yet its
/// default state. A std::map, so that a reference to one coach's state outlasts the arrival of others.
template <class T>
using PerCoach = std::map<QString, T>;

/// Everything that the server remembers. Each topic keeps its own members, whose records lie beside its routes.
struct World {
    /// Goes up when a member changes its shape or its meaning, so that an older file starts a fresh world rather than
    /// half-load. A new member needs none: a member that a file lacks keeps its default.
    static constexpr int Format = 2;

    /// The same seed and the same requests give the same squads and results, also across a restart.
    quint32 seed = 1;
    /// The port of the last run.
    int port = 0;

    // account/
    /// A deque, so that a reference to a coach outlasts the arrival of others.
    std::deque<Coach> coaches;
    QList<Session> sessions;
    /// Every topic charges and pays into it.
    PerCoach<Wallet> wallets;
    PerCoach<Progression> progressions;
    /// By sequence, the last step seen; -1 once through.
    PerCoach<QMap<QString, int>> tutorials;
    /// How often each has changed his display name.
    PerCoach<int> nameChanges;
    /// The leagues whose seasons each has won, a league once for each season.
    PerCoach<QStringList> championships;
    UpdateConfig update;
    /// Pushes that the messaging channel has still to deliver, oldest first.
    QList<OutgoingPush> outgoingPushes;
    PushRegistry push;

    // leagues/ and season/
    /// From signing a contract until acknowledging its result.
    PerCoach<Season> seasons;
    PerCoach<QStringList> formerTeamIds;

    // matches/
    PerCoach<QList<MatchReward>> matchRewards;

    // market/
    /// By team instance id.
    QMap<QString, Market> markets;

    // shop/
    PerCoach<Shopper> shoppers;
    /// By digest of the purchase token.
    QMap<QString, Credit> credits;

    // offers/
    PerCoach<CoachOffers> contextualOffers;

    // vendor/
    /// By digest of the purchase token.
    QMap<QString, StorePurchase> storePurchases;

    // chat/
    /// By room id.
    QMap<QString, ChatRoom> chatRooms;
    PerCoach<ChatAccount> chatAccounts;
    QList<ChatTicket> chatTickets;
    /// The coach's reports, in their order.
    PerCoach<QList<ChatReport>> chatReports;
    /// For a test: the league's other coaches write only when the test has them.
    bool quietOtherCoaches = false;
    /// For a test: sticker ids whose manifests name wrong hashes, or whose files claim a huge size.
    QStringList misstatedStickerHashes;
    QStringList inflatedStickers;
    PerCoach<StickerCollection> stickers;
    /// By sticker code, the prices that a test has changed.
    QMap<QString, StickerPrice> stickerPrices;

    // messaging/
    /// By room id, the last message seq that has been weighed for a push to the room's coach.
    QMap<QString, qint64> chatPushedSeqs;

    static void Fields(auto& field, auto& self) {
        field("seed", self.seed);
        field("port", self.port);
        field("coaches", self.coaches);
        field("sessions", self.sessions);
        field("wallets", self.wallets);
        field("progressions", self.progressions);
        field("tutorials", self.tutorials);
        field("nameChanges", self.nameChanges);
        field("championships", self.championships);
        field("update", self.update);
        field("outgoingPushes", self.outgoingPushes);
        field("push", self.push);
        field("seasons", self.seasons);
        field("formerTeamIds", self.formerTeamIds);
        field("matchRewards", self.matchRewards);
        field("markets", self.markets);
        field("shoppers", self.shoppers);
        field("credits", self.credits);
        field("storePurchases", self.storePurchases);
        field("contextualOffers", self.contextualOffers);
        field("chatRooms", self.chatRooms);
        field("chatAccounts", self.chatAccounts);
        field("chatTickets", self.chatTickets);
        field("chatReports", self.chatReports);
        field("quietOtherCoaches", self.quietOtherCoaches);
        field("misstatedStickerHashes", self.misstatedStickerHashes);
        field("inflatedStickers", self.inflatedStickers);
        field("stickers", self.stickers);
        field("stickerPrices", self.stickerPrices);
        field("chatPushedSeqs", self.chatPushedSeqs);
    }
};

} // namespace devserver
