#include "account/messaging/FirebaseService.h"
#include "account/push/FirebasePushStorage.h"
#include "devserver/account/PushRegistration.h"
#include "devserver/chat/ChatRooms.h"
#include "devserver/chat/ChatSeed.h"
#include "devserver/market/MarketSeed.h"
#include "devserver/market/Trading.h"
#include "devserver/matches/Friendlies.h"
#include "foundation/events/EventService.h"
#include "foundation/events/EventSubscription.h"
#include "foundation/events/Events.h"
#include "foundation/http/HttpManager.h"
#include "foundation/notifications/GeneralNotificationPreferences.h"
#include "foundation/store/DataManager.h"
#include "foundation/store/Keys.h"
#include "foundation/text/CashTextGenerator.h"
#include "journeys/HostileNetwork.h"
#include "platform/billing/BillingPlugin.h"
#include "platform/core/Log.h"
#include "platform/json/JsonValue.h"
#include "platform/messaging/MessagingSdk.h"
#include "platform/storage/DataFolder.h"
#include "shop/purchases/PendingIapPurchaseResolver.h"
#include "shop/purchases/PendingIapPurchaseStorage.h"
#include "shop/rewards/LuckyWheelItem.h"
#include "shop/rewards/LuckyWheelPopup.h"
#include "shop/rewards/MenuNotifications.h"
#include "shop/rewards/ShopBadgeChecker.h"
#include "shop/service/ShopService.h"
#include "support/Outcome.h"
#include "team/management/TeamManagementService.h"
#include "ui/badges/NotificationBadgeEvent.h"
#include "ui/menu/MenuManager.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/LoadingPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/tutorial/TutorialProgressStore.h"

namespace {

enum class Career {
    NoClub,
    NewClub,
    ExhaustedStarter,
    TiredTeam,
    LastFriendlyAtItsPrice,
    TwoRoundsPlayed,
    SeasonOver,
    /// A market with every dealing at hand, none of which ends while a row runs.
    Trader,
    /// The trader, to whom the market has news of a listing that ended while he was away.
    BackFromAway,
    /// A club's coach who owns an avatar of the shop but still wears his own face.
    AvatarOwner
};

/// A coin listing first and one that takes bids second, an open bid that the selling club would take, and a listing
/// of the coach's own with an offer below his ask.
void SeedTrade(devserver::DevServer& server, const devserver::Coach& coach, devserver::Season& season) {
    using namespace devserver;
    server.State().wallets[coach.id].cash = 1'000'000'000'000;
    Market& market = SeedMarket(server, coach);
    const QDateTime later = server.Now().addSecs(3600);
    market.refreshAt = later;
    for (Listing& listing : market.buyList) {
        listing.expiresAt = listing.expiresAt.isValid() ? later : listing.expiresAt;
        listing.rivalBid = listing.isSuperstar ? listing.rivalBid : 0;
    }
    std::ranges::stable_sort(market.buyList, {}, [](const Listing& listing) {
        return listing.currency == Currency::Coin ? 0 : (!listing.isSystem && !listing.isSuperstar ? 1 : 2);
    });
    Listing& wanted = *std::ranges::find_if(market.buyList, [](const Listing& listing) {
        return listing.takesOffers && listing.isSystem && !listing.isSuperstar;
    });
    wanted.resolveAt = later;
    const Bid bid{market.NextId(u"bid"), wanted.id, LowestBid(wanted)};
    market.bids.append(bid);
    server.State().wallets[coach.id].cash -= bid.amount;

    const Footballer& reserve = season.Own().squad[Team::Starters];
    const qint64 formulaPrice = FormulaPrice(reserve.power, reserve.age);
    Sale sale{market.NextId(u"sale"), reserve.id, 2 * formulaPrice, formulaPrice, later.addSecs(12 * 3600)};
    sale.offers.append({market.NextId(u"offer"), formulaPrice, server.Now().addSecs(-60), later});
    market.sales.append(sale);
}

/// One request of the game, and how a player brings it about. Taps are paths with spaces between them; a path, "=" and
/// a text types that text into the field at the path.
struct Errand {
    const char* name;
    /// The method and a part of the path.
    const char* request;
    Career career = Career::NewClub;
    /// After each launch.
    const char* firstTaps = "";
    /// With no popup open. The last one sends the request.
    const char* taps = "";
    /// What a good answer brings up.
    const char* shows = "";
    bool isPaid = false;
    /// The answer needs no content, so an empty one counts as done.
    bool takesEmptyAsDone = false;
    /// What the change alters on the screen that the taps lead back to.
    const char* reflects = "";
    /// A GET that the taps send anew after a good answer, in the same run of the game.
    bool asksAgain = false;
};

class HostileMenuJourney : public HostileNetwork<Errand> {
protected:
    HostileMenuJourney() {
        DataManager::Set<RateAppRated>(true);
        Tutorials() = {{u"onboarding_first_team"_s, -1}};
        if (GetParam().career != Career::NoClub) {
            devserver::Season& season = SeedClub();
            for (const QString& setting : {u"formation"_s, u"tactics"_s, u"playstyle"_s, u"tackling"_s}) {
                season.nextFreeChange[setting] = server.Now() + 1h;
            }
            season.Own().squad[3].energy = GetParam().career == Career::ExhaustedStarter ? 10 : 50;
            if (GetParam().career == Career::TiredTeam) {
                for (int place = 0; place < devserver::Team::Starters; ++place) {
                    season.Own().squad[place].energy = 30;
                }
            }
            if (GetParam().career == Career::LastFriendlyAtItsPrice) {
                for (int played = 1; played < devserver::FriendliesPerPriceTier; ++played) {
                    season.friendlies.append({.id = u"played%1"_s.arg(played), .isWatched = true});
                }
            }
        }
        if (GetParam().career == Career::Trader || GetParam().career == Career::BackFromAway) {
            SeedTrade(server, Coach(), Season());
        }
        if (GetParam().career == Career::AvatarOwner) {
            server.State().shoppers[Coach().id].avatars = {u"AVATAR_FALCON"_s};
        }
        if (GetParam().career == Career::BackFromAway) {
            const devserver::Footballer& player = Season().Own().squad.back();
            server.State().markets[Season().Own().id].updates.append({.kind = u"listing_expired"_s,
                                                                      .listingId = u"ended"_s,
                                                                      .footballerId = player.id,
                                                                      .playerName = player.name,
                                                                      .occurredAt = server.Now().addSecs(-600)});
        }
        if (GetParam().career == Career::TwoRoundsPlayed) {
            Pass(9min);
        } else if (GetParam().career == Career::SeasonOver) {
            Pass(1h);
        } else if (server.State().seasons.contains(Coach().id)) {
            // However slow the machine, no kick-off locks the line-up meanwhile.
            for (devserver::Fixture& fixture : Season().fixtures) {
                fixture.kickoff = fixture.kickoff + 1h;
            }
        }
        _worldAtFirst = server.State();
    }

    /// The game and the server as they were at first, with nothing cached and nothing bought. A change is undone on
    /// the server and forgotten by the game in the same run, as the game forgets whatever an answer that went astray
    /// may have changed. A GET's answer may be kept where nothing forgets it, so that row starts a new run.
    void Restart() {
        const bool isInPlace = IsRunning() && Method() != u"GET";
        isInPlace ? LeavePopups() : Quit();
        devserver::World world = _worldAtFirst;
        world.sessions = server.State().sessions; // The game stays signed in.
        server.State() = std::move(world);
        if (isInPlace) {
            ServiceLocator::Find<EventService>().PropagateEvent(UnknownOutcomeEvent(), {});
            TakeFirstTaps();
        } else {
            Relaunch();
        }
        _reflectedAtFirst = Reflected();
    }

    /// A new run of the game, with nothing cached.
    void Relaunch() {
        Quit();
        log.lines.clear();
        LaunchToMenu();
        TakeFirstTaps();
    }

    void TakeFirstTaps() {
        for (const QString& tap : Split(GetParam().firstTaps)) {
            Tap(tap);
        }
        AwaitPager();
        LeavePopups();
    }

    /// Ends when the request has arrived. Whatever costs money is tapped twice.
    void Act() {
        if (Path().endsWith(u"/hub"_s)) {
            // The menu's start has read the hub for its offers, and the team's page shows that read until it changes.
            ServiceLocator::Find<TeamManagementService>().InvalidateTeamManagementPage();
        }
        _sentBefore = Sent();
        const QStringList taps = Split(GetParam().taps);
        for (const QString& tap : taps) {
            AwaitPager();
            const QString path = tap.section(u'=', 0, 0);
            ScrollToward(path);
            if (tap.contains(u'=')) {
                Type(path, tap.section(u'=', 1));
            } else {
                GetParam().isPaid && &tap == &taps.last() ? DoubleTap(tap) : Tap(tap);
            }
        }
        AwaitRequest(_sentBefore);
    }

    void ExpectSentOnce() {
        if (Method() != u"GET") {
            EXPECT_EQ(Sent(), _sentBefore + 1);
        }
    }

    void ExpectSuccess() {
        Settle();
        ExpectSentOnce();
        const QString shows = QString::fromLatin1(GetParam().shows);
        Await(shows);
        EXPECT_EQ(Find(u"AlertPopup"_s) != nullptr, shows == u"AlertPopup") << TextOf(u"AlertPopup"_s).toStdString();
        if (GetParam().isPaid) {
            EXPECT_TRUE(HasPaid());
            ExpectServersBalances();
        }
    }

    /// A game whose taps send the request anew: one with nothing bought, unless the row asks again as it is.
    void ReadyToActAgain() {
        if (GetParam().asksAgain) {
            LeavePopups();
        } else {
            Restart();
        }
    }

    /// The header shows what the server holds.
    void ExpectServersBalances() {
        ExpectHeaderShowsServersWallet();
        if (GetParam().isPaid) {
            EXPECT_TRUE(HasPaid()) << "The server hasn't acted.";
        }
    }

    /// In coins, or in cash that is spent or held.
    bool HasPaid() {
        const devserver::Wallet& first = _worldAtFirst.wallets.at(Coach().id);
        return Wallet().coins < first.coins || Wallet().cash < first.cash;
    }

    /// By an alert, or by a toast where the screen stays usable.
    bool IsTold() const { return Find(u"AlertPopup"_s) || Find(u"toast"_s); }

    /// Each text was shown after the same change from the same start, whose answer went astray each time. A new run
    /// of the game reads the same change from the server, so it shows the same.
    void ExpectServersTruth(const QStringList& shownAfterLosses) {
        if (!*GetParam().reflects) {
            return;
        }
        Relaunch();
        for (const QString& shown : shownAfterLosses) {
            EXPECT_EQ(shown, Reflected());
            EXPECT_NE(shown, _reflectedAtFirst) << "The change shows nowhere.";
        }
    }

    /// Closes and deletes every popup but the wait popup, which is for the answer to close. A popup that keeps its
    /// template for the next opening of its class waits, unopened, beside them.
    void CloseScreens() {
        QList<QPointer<Popup>> screens;
        for (Popup* popup : PopupManager::Instance()->findChildren<Popup*>(Qt::FindDirectChildrenOnly)) {
            if (!qobject_cast<LoadingPopup*>(popup)) {
                PopupManager::Instance()->ClosePopup(popup);
                if (popup->IsClosing()) {
                    screens.append(popup);
                }
            }
        }
        Await(u"the screens to go"_s, [&] { return std::ranges::all_of(screens, &QPointer<Popup>::isNull); });
    }

    QString Reflected() const {
        return *GetParam().reflects ? TextOf(QString::fromLatin1(GetParam().reflects)) : QString();
    }

private:
    static QStringList Split(const char* taps) { return QString::fromLatin1(taps).split(u' ', Qt::SkipEmptyParts); }

    devserver::World _worldAtFirst;
    QString _reflectedAtFirst;
    int _sentBefore = 0;
};

TEST_P(HostileMenuJourney, Survives) {
    // Each try must reach the server, so no useless answer may have been kept.
    Restart();
    for (const BadAnswer& answer : UselessAnswers()) {
        SCOPED_TRACE(answer.name);
        Log::Info(u"Answering with "_s + QLatin1StringView(answer.name));
        AnswerWith(answer.mishap);
        Act();
        LetSilenceLast(answer.mishap);
        Settle();
        EXPECT_TRUE(!GetParam().isPaid || IsTold()) << "The player isn't told.";
        LeavePopups();
        ExpectSentOnce();
        if (answer.isEmpty && GetParam().takesEmptyAsDone) {
            Restart();
        }
    }
    Log::Info(u"The server is well again, though with nulls in the lists of its answers"_s);
    AnswerWith(NullsInLists);
    Act();
    ExpectSuccess();

    QStringList shownAfterLosses;
    for (const BadAnswer& loss : Method() == u"GET" ? QList<BadAnswer>() : LostAnswers()) {
        SCOPED_TRACE(loss.name);
        Log::Info(u"Answering with "_s + QLatin1StringView(loss.name));
        Restart();
        AnswerWith(loss.mishap);
        Act();
        LetSilenceLast(loss.mishap);
        Settle();
        EXPECT_TRUE(!GetParam().isPaid || IsTold()) << "The player isn't told.";
        LeavePopups();
        ExpectSentOnce();
        server.ClearOverrides();
        ExpectServersBalances();
        shownAfterLosses.append(Reflected());
    }
    ExpectServersTruth(shownAfterLosses);

    Log::Info(u"Closing the screen before the answer"_s);
    server.ClearOverrides();
    ReadyToActAgain();
    AnswerWith(devserver::Hold());
    Act();
    CloseScreens();
    server.ClearOverrides();
    server.Release();
    Settle();
    ExpectSentOnce();

    Log::Info(u"Quitting before the answer"_s);
    ReadyToActAgain();
    AnswerWith(devserver::Hold());
    Act();
    Quit();
    server.Release();
    ProcessEvents();
    ExpectSentOnce();
}

const Errand MenuErrands[]{
    {"Leagues", "GET football-domain/leagues", Career::NoClub, "", "HomePage/play", "league1"},
    {"LeagueInstance", "POST /select-instance", Career::NoClub, "", "HomePage/play league1", "team0"},
    {.name = "ContractPreview",
     .request = "GET /contract-preview",
     .career = Career::NoClub,
     .taps = "HomePage/play league1 team0/openContract",
     .shows = "accept",
     .asksAgain = true},
    {.name = "ClubPlayers",
     .request = "GET football-domain/teams/",
     .career = Career::NoClub,
     .taps = "HomePage/play league1 team0/openContract allPlayers",
     .shows = "PlayerListPopup/player0",
     .asksAgain = true},
    {"AcceptContract", "POST /contracts/accept", Career::NoClub, "", "HomePage/play league1 team0/openContract accept",
     "AlertPopup", true, true, "withoutTeamPanel"},
    {"Hub", "GET /hub", Career::NewClub, "", "navHome navTeam", "TeamManagementPage/squad/player"},
    {"Policy", "GET /management-policy", Career::NewClub, "navTeam", "TeamManagementPage/tactics", "long_ball"},
    {"Tactics", "PUT /tactics", Career::NewClub, "navTeam", "TeamManagementPage/tactics long_ball submit", "club", true,
     false, "TeamManagementPage/tactics"},
    {"Playstyle", "PUT /playstyle", Career::NewClub, "navTeam", "TeamManagementPage/playstyle attacking submit", "club",
     true, false, "TeamManagementPage/playstyle"},
    {"Tackling", "PUT /tackling", Career::NewClub, "navTeam", "TeamManagementPage/tackling careful submit", "club",
     true, false, "TeamManagementPage/tackling"},
    {"FormationSetup", "GET /formation-setup", Career::NewClub, "navTeam", "TeamManagementPage/formation",
     "pitch/player2"},
    {"ChangeFormation", "PUT /formation-setup", Career::NewClub, "navTeam",
     "TeamManagementPage/formation formation-4231 submit", "club", true, false, "TeamManagementPage/formation"},
    {"UnlockFormation", "POST /unlock", Career::NewClub, "navTeam",
     "TeamManagementPage/formation formation-352 ConfirmPopup/confirm", "pitch/player2", true},
    {.name = "Training",
     .request = "GET /training",
     .firstTaps = "navTeam",
     .taps = "TeamManagementPage/training",
     .shows = "defender/start",
     .asksAgain = true},
    {"StartTraining", "POST /start", Career::NewClub, "navTeam",
     "TeamManagementPage/training defender/start TrainingPlayerPickerPopup/player0", "defender/timer"},
    {"FinishTraining", "POST /complete", Career::NewClub,
     "navTeam TeamManagementPage/training defender/start TrainingPlayerPickerPopup/player0",
     "TeamManagementPage/training defender/instantFinish", "FinishTrainingAnimationPopup", true},
    {"CareOffer", "GET /player-care", Career::NewClub, "", "navHome navTeam", "clinic/energyDrink/open"},
    {"EnergyDrink", "POST /energy-drink", Career::NewClub, "navTeam", "clinic/viewAll ClinicPopup/buy", "ClinicPopup",
     true, false, "TeamManagementPage/energyDrink"},
    {"DrinkBeforeFriendly", "POST /energy-drink", Career::ExhaustedStarter, "",
     "friendlyMatch RefillEnergyPopup/refill", "StartFriendlyMatchPopup", true},
    {"Treatment", "POST /treat/", Career::NewClub, "navTeam", "clinic/viewAll ClinicPopup/treat", "club", true, false,
     "TeamManagementPage/injuredCount"},
    {.name = "FriendlyStatus",
     .request = "GET /friendly-matches/status",
     .taps = "friendlyMatch",
     .shows = "StartFriendlyMatchPopup",
     .asksAgain = true},
    {"StartFriendly", "POST /friendly-matches", Career::NewClub, "", "friendlyMatch", "StartFriendlyMatchPopup", true},
    {"TiredFriendly", "POST /friendly-matches", Career::TiredTeam, "", "friendlyMatch ConfirmPopup/confirm",
     "StartFriendlyMatchPopup", true},
    {"LastFriendlyAtItsPrice", "POST /friendly-matches", Career::LastFriendlyAtItsPrice, "",
     "friendlyMatch AlertPopup/okay", "StartFriendlyMatchPopup", true},
    {"FriendlyReport", "GET /watch", Career::NewClub, "friendlyMatch", "friendlyMatch", "LiveMatchPopup"},
    {.name = "Table", .request = "GET /leaderboard", .taps = "leagueTable", .shows = "standing0", .asksAgain = true},
    {.name = "TierLeaderboard",
     .request = "GET /tier-leaderboard?",
     .taps = "header/cups",
     .shows = "TierLeaderboardPopup/row0",
     .asksAgain = true},
    {"OwnFixtures", "GET /my-matches", Career::NewClub, "", "leagueCalendar", "myMatches/match0"},
    {"Calendar", "GET /matches", Career::NewClub, "", "leagueCalendar MatchListPopup/tab1", "leagueMatches/match0"},
    {"MatchReport", "GET /watch", Career::TwoRoundsPlayed, "", "leagueCalendar myMatches/match0", "LiveMatchPopup"},
    {.name = "SeasonResult",
     .request = "GET /season-result",
     .career = Career::SeasonOver,
     .taps = "finishLeague",
     .shows = "LeagueResultPopup/finalRank",
     .asksAgain = true},
    {"AcknowledgeSeason", "POST /acknowledge-season", Career::SeasonOver, "", "finishLeague LeagueResultPopup/finish",
     "AlertPopup", false, true, "withoutTeamPanel"},
    {.name = "BuyList",
     .request = "GET /market/buy-list",
     .career = Career::Trader,
     .taps = "navHome navMarket",
     .shows = "TransferMarketPage/card",
     .asksAgain = true},
    {.name = "OwnBids",
     .request = "GET /market/offers",
     .career = Career::Trader,
     .taps = "navHome navMarket",
     .shows = "TransferMarketPage/myOffer",
     .asksAgain = true},
    {.name = "BidSlots",
     .request = "GET /market/offer-slots",
     .career = Career::Trader,
     .taps = "navHome navMarket",
     .shows = "TransferMarketPage/myOffer/instantAnswer",
     .asksAgain = true},
    {"RefreshBuyList", "POST /market/buy-list/refresh", Career::Trader, "navMarket", "TransferMarketPage/refresh",
     "TransferMarketPage/card", true, false, "TransferMarketPage/card#0/name"},
    {"InstantBuy", "POST /market/buy/", Career::Trader, "navMarket", "TransferMarketPage/card#0/instantBuy",
     "TransferCompletePopup", true, false, "TransferMarketPage/card#0/name"},
    {"Bid", "POST /market/offers", Career::Trader, "navMarket", "TransferMarketPage/card#1/offer BidSheetPopup/submit",
     "TransferMarketPage/myOffer#1", true, false, "TransferMarketPage/myOffer#1/name"},
    {"WithdrawBid", "POST /withdraw", Career::Trader, "navMarket", "TransferMarketPage/myOffer/withdraw",
     "TransferMarketPage/card", false, false, "TransferMarketPage/offersHeader"},
    {"InstantAnswer", "POST /instant-answer", Career::Trader, "navMarket", "TransferMarketPage/myOffer/instantAnswer",
     "TransferCompletePopup", true, false, "TransferMarketPage/offersHeader"},
    {.name = "Listings",
     .request = "GET /market/listings",
     .career = Career::Trader,
     .firstTaps = "navMarket TransferMarketPage/tab1",
     .taps = "navHome navMarket",
     .shows = "TransferMarketPage/listing",
     .asksAgain = true},
    {.name = "SellSuggestion",
     .request = "GET /sell-suggestion/",
     .career = Career::Trader,
     .firstTaps = "navMarket TransferMarketPage/tab1",
     .taps = "TransferMarketPage/sell",
     .shows = "SellSheetPopup/list",
     .asksAgain = true},
    {"CreateListing", "POST /market/listings", Career::Trader, "navMarket TransferMarketPage/tab1",
     "TransferMarketPage/sell SellSheetPopup/list", "TransferMarketPage/listing#1", false, false,
     "TransferMarketPage/activeListings"},
    {"CancelListing", "DELETE /market/listings/", Career::Trader, "navMarket TransferMarketPage/tab1",
     "TransferMarketPage/listing/cancel", "TransferMarketPage/player", false, true,
     "TransferMarketPage/activeListings"},
    {"AcceptOffer", "POST /accept", Career::Trader, "navMarket TransferMarketPage/tab1",
     "TransferMarketPage/listing/accept", "TransferMarketPage/player", false, false,
     "TransferMarketPage/activeListings"},
    {.name = "AvatarShop",
     .request = "GET /shop/avatars",
     .taps = "header/profile ProfilePopup/changeAvatar",
     .shows = "ChangeAvatarPopup/avatar0",
     .asksAgain = true},
    {.name = "BuyAvatar",
     .request = "POST /shop/avatars/",
     .taps = "header/profile ProfilePopup/changeAvatar ChangeAvatarPopup/avatar1/buy ConfirmPopup/confirm",
     .shows = "ChangeAvatarPopup/avatar1/select",
     .isPaid = true},
    {.name = "WearAvatar",
     .request = "PUT /player/avatar",
     .career = Career::AvatarOwner,
     .taps = "header/profile ProfilePopup/changeAvatar ChangeAvatarPopup/avatar1/select",
     .shows = "header"},
    {.name = "OwnProfilePage",
     .request = "GET /player/profile-page",
     .taps = "header/profile",
     .shows = "ProfilePopup/changeName",
     .asksAgain = true},
    {.name = "NamePolicy",
     .request = "GET /player/display-name-policy",
     .taps = "header/profile ProfilePopup/changeName",
     .shows = "ChangeNamePopup/displayNameInputField",
     .asksAgain = true},
    {.name = "ChangeName",
     .request = "PUT /player/display-name",
     .taps = "header/profile ProfilePopup/changeName ChangeNamePopup/displayNameInputField=Kasra "
             "ChangeNamePopup/submitButton",
     .shows = "ProfilePopup/displayName"},
    {.name = "ShopPacks",
     .request = "GET /shop/packages",
     .taps = "navHome navShop",
     .shows = "ShopPage/coinPacks/pack0",
     .takesEmptyAsDone = true},
    {.name = "RedeemGiftCode",
     .request = "POST /gift-codes/redeem",
     .firstTaps = "navShop",
     .taps = "ShopPage/giftCode/code=KICKVALE-WELCOME ShopPage/giftCode/redeem",
     .shows = "PurchaseResultPopup",
     .reflects = "header/coins"},
    {.name = "MarketUpdates",
     .request = "GET /market/updates",
     .career = Career::BackFromAway,
     .taps = "navHome navMarket",
     .shows = "MarketUpdatesPopup/updates"},
    {"DeclineOffer", "POST /decline", Career::Trader, "navMarket TransferMarketPage/tab1",
     "TransferMarketPage/listing/decline", "TransferMarketPage/listing", false, true,
     "TransferMarketPage/listing/highestOffer"},
};

/// A coin pack bought through the store's sheet, where the row answers the store's registration of the payment or
/// the verification badly. The store holds a paid purchase until the game consumes it, so each try ends with a new
/// run of the game, which verifies what the last one left.
class HostilePurchaseJourney : public HostileMenuJourney {
protected:
    static bool IsVerification() { return Path().contains(u"verify"_s); }

    void Try(const BadAnswer& answer, bool doesServerAct) {
        SCOPED_TRACE(answer.name);
        Log::Info(u"Answering with "_s + QLatin1StringView(answer.name));
        const qint64 coinsBefore = Wallet().coins;
        const int verificationsBefore = server.Count(u"POST"_s, u"/iap/verify"_s);
        const int consumesBefore = BillingPlugin::Instance()->Requests(BillingRequest::Consume);
        AnswerWith(answer.mishap);
        Act();
        // The store's server has a deadline of its own, longer than the game's.
        pace = 1s;
        AwaitPaced(u"the purchase's result"_s, [this] { return Find(u"PurchaseResultPopup/okay"_s) != nullptr; });
        pace = {};
        Settle();
        ExpectSentOnce();
        server.ClearOverrides();
        const bool isCredited = IsVerification() && doesServerAct;
        EXPECT_EQ(Wallet().coins, coinsBefore + (isCredited ? PackCoins : 0));
        ExpectServersBalances();
        // Paid and not verified: the purchase stays on the device and in the store.
        EXPECT_EQ(PendingIapPurchaseStorage::LoadAll().size(), IsVerification() ? 1 : 0);
        EXPECT_EQ(BillingPlugin::Instance()->Requests(BillingRequest::Consume), consumesBefore);
        EXPECT_EQ(server.Count(u"POST"_s, u"/iap/verify"_s), verificationsBefore + (IsVerification() ? 1 : 0));
        EXPECT_EQ(Find(u"PurchaseResultPopup/successIcon"_s) != nullptr, IsVerification());
        EXPECT_FALSE(TextOf(u"PurchaseResultPopup"_s).contains(u"خرید با موفقیت انجام شد!"_s));
        LeavePopups();
        EXPECT_TRUE(Await(u"ShopPage/coinPacks/pack0/buy"_s).isEnabled());
        ExpectSettledByNextRun(coinsBefore + (IsVerification() ? PackCoins : 0), IsVerification());
    }

    /// The next run verifies a purchase that the store holds, once, and tells of it.
    void ExpectSettledByNextRun(qint64 coins, bool isHeld) {
        Quit();
        LaunchToMenu();
        if (isHeld) {
            AwaitText(u"PurchaseResultPopup"_s, PendingIapPurchaseResolver::SuccessMessage);
            Tap(u"PurchaseResultPopup/okay"_s);
            EXPECT_EQ(BillingPlugin::Instance()->Requests(BillingRequest::Consume), 1);
        }
        LeavePopups();
        EXPECT_EQ(Wallet().coins, coins);
        ExpectServersBalances();
        EXPECT_TRUE(PendingIapPurchaseStorage::LoadAll().isEmpty());
        TakeFirstTaps();
    }

    static constexpr qint64 PackCoins = 500;
};

TEST_P(HostilePurchaseJourney, Survives) {
    Restart();
    for (const BadAnswer& answer : UselessAnswers()) {
        Try(answer, false);
    }
    for (const BadAnswer& loss : LostAnswers()) {
        Try(loss, true);
    }

    Log::Info(u"Quitting before the answer"_s);
    const qint64 coinsBefore = Wallet().coins;
    AnswerWith(devserver::Hold());
    Act();
    Quit();
    server.Release();
    ProcessEvents();
    server.ClearOverrides();
    // Whichever answer the quit cut off, the payment was made: the store tells its server again at the next start.
    ExpectSettledByNextRun(coinsBefore + PackCoins, true);
}

const Errand PurchaseErrands[]{
    {.name = "StorePayment",
     .request = "POST /vendor/store/purchases",
     .taps = "navHome navShop ShopPage/coinPacks/pack0/buy storePay"},
    {.name = "VerifyPurchase",
     .request = "POST /iap/verify",
     .taps = "navHome navShop ShopPage/coinPacks/pack0/buy storePay"},
};

class HostileStartupJourney : public HostileNetwork<Errand> {
protected:
    HostileStartupJourney() { SeedClub(); }

    void LaunchFirstTime(const devserver::Mishap& mishap) {
        Quit();
        DataManager::Set<PlayerId>({});
        AnswerWith(mishap);
        const int sentBefore = Sent();
        Launch();
        AwaitRequest(sentBefore);
    }
};

TEST_P(HostileStartupJourney, Survives) {
    for (const BadAnswer& answer : UselessAnswers()) {
        SCOPED_TRACE(answer.name);
        LaunchFirstTime(answer.mishap);
        LetSilenceLast(answer.mishap);
        if (!answer.isEmpty || !GetParam().takesEmptyAsDone) {
            Await(u"AlertPopup"_s);
            server.ClearOverrides();
            Tap(u"AlertPopup/okay"_s);
            Pass(1s);
        }
        Await(u"Menu"_s);
    }
    LaunchFirstTime(NullsInLists);
    AwaitText(u"nextMatchPanel"_s, Season().Own().name);

    LaunchFirstTime(devserver::Hold());
    Quit();
    server.Release();
    ProcessEvents();
}

const Errand StartupErrands[]{
    {"GuestSignIn", "POST /auth/guest"},
    {"Profile", "GET /player/profile"},
    {"GameConfig", "GET /game-configs"},
    {.name = "TeamStatus", .request = "GET /me/team-instance", .takesEmptyAsDone = true},
};

/// The requests that no tap stands for.
class HostileBackgroundJourney : public HostileNetwork<Errand> {
protected:
    HostileBackgroundJourney() {
        Tutorials() = {{u"onboarding_first_team"_s, -1}, {u"onboarding_team_hub"_s, -1}};
        if (GetParam().career != Career::NoClub) {
            SeedClub();
        }
        LaunchToMenu();
        Settle();
    }

    /// Ends with the server well again, though with nulls in the lists of its answers.
    void AnswerUselessly(const std::function<void()>& send, const std::function<void()>& conclude) {
        for (const BadAnswer& answer : UselessAnswers()) {
            if (answer.isPastTheCap && !takesBodiesPastTheCap) {
                continue;
            }
            SCOPED_TRACE(answer.name);
            AnswerWith(answer.mishap);
            const int sentBefore = Sent();
            send();
            AwaitRequest(sentBefore);
            LetSilenceLast(answer.mishap);
            conclude();
        }
        AnswerWith(NullsInLists);
    }

    bool takesBodiesPastTheCap = true;
};

class HostileRenewalJourney : public HostileBackgroundJourney {
protected:
    // Each request that meets a 401 renews, a request at a time, with deadlines and pauses on the game's clock. The
    // renewals of another request go on after the game has given up on the table, and the next one queues behind them.
    // Some eighty renewals would each read 32 MB before the table gives up, which takes longer than a test waits; the
    // start-up's table answers the sign-in so once.
    HostileRenewalJourney() {
        pace = 500ms;
        takesBodiesPastTheCap = false;
    }
};

TEST_P(HostileRenewalJourney, Survives) {
    // The first match may have ended meanwhile, as the renewals of the chat's reads and reports take their time too.
    // Its rewards come over the table or under it.
    const auto putAsideRewards = [this] {
        const QQuickItem* confirm = Find(u"MatchRewardsPopup/confirm"_s);
        if (confirm && !PopupManager::Instance()->Covers(*confirm)) {
            Tap(u"MatchRewardsPopup/confirm"_s);
        }
    };
    const auto openTable = [this, putAsideRewards] {
        Path() == u"/auth/refresh" ? server.ExpireAccessTokens() : server.ExpireAllTokens();
        putAsideRewards();
        Tap(u"leagueTable"_s);
    };
    AnswerUselessly(openTable, [this] {
        AwaitPaced(u"the game to give up"_s, [this] { return Find(u"AlertPopup"_s) != nullptr; });
        Tap(u"AlertPopup/okay"_s);
    });
    openTable();
    AwaitPaced(u"the table"_s, [this] { return Find(u"LeagueLeaderboardPopup"_s) != nullptr; });
    Settle();
    putAsideRewards();
    Tap(u"LeagueLeaderboardPopup/close"_s);
    QuitDuring(openTable);
}

const Errand RenewalErrands[]{{"Refresh", "POST /auth/refresh"}, {"NewSignIn", "POST /auth/guest"}};

class HostileKickOffJourney : public HostileBackgroundJourney {};

TEST_P(HostileKickOffJourney, Survives) {
    const auto awaitRetry = [this] { Pass(5s); };
    Pass(server.Now().msecsTo(Season().fixtures.first().kickoff) * 1ms - 2s);
    AnswerUselessly(awaitRetry, [this] { Settle(); });
    awaitRetry();
    Await(u"liveBadge"_s);
    QuitDuring([this] { Pass(95s); });
}

class HostileSigningJourney : public HostileBackgroundJourney {};

TEST_P(HostileSigningJourney, Survives) {
    AnswerWith(UselessAnswers().first().mishap);
    for (const char* tap : {"HomePage/play", "league1", "team0/openContract", "accept", "AlertPopup/okay"}) {
        Tap(QString::fromLatin1(tap));
    }
    Settle();
    const auto awaitRetry = [this] { Pass(5s); };
    AnswerUselessly(awaitRetry, [this] { Settle(); });
    awaitRetry();
    AwaitText(u"nextMatchPanel"_s, Season().Own().name);
}

class HostilePictureJourney : public HostileBackgroundJourney {};

TEST_P(HostilePictureJourney, Survives) {
    // Each visit must ask for the crests again, so no useless answer may have been kept.
    const auto openTable = [this] { Tap(u"leagueTable"_s); };
    const auto failures = [this] {
        return log.lines.filter(u"Failed to load team logo /images/crests/3.png"_s).size();
    };
    qsizetype failed = failures();
    AnswerUselessly(openTable, [&] {
        // The next visit would wait on the same download while it lasts: a silence is given twice the deadline, and
        // a body past the cap takes a while to come as far as the cap.
        Await(u"the crest to fail"_s, [&] {
            Pass(100ms);
            return failures() > failed;
        });
        failed = failures();
        Tap(u"LeagueLeaderboardPopup/close"_s);
        AwaitGone(u"LeagueLeaderboardPopup"_s);
    });
    QuitDuring(openTable);
}

class HostileTutorialJourney : public HostileBackgroundJourney {};

TEST_P(HostileTutorialJourney, Survives) {
    int step = 0;
    const auto save = [&] { TutorialProgressStore::SaveProgress(u"tour"_s, ++step); };
    AnswerUselessly(save, [this] { Settle(); });
    save();
    Settle();
    EXPECT_EQ(Tutorials().value(u"tour"_s), step);
    QuitDuring(save);
}

class HostileShopBadgeJourney : public HostileBackgroundJourney {
protected:
    HostileShopBadgeJourney() {
        // Only the free reward that the row answers badly may show the badge.
        devserver::Shopper& shopper = server.State().shoppers[Coach().id];
        (Path().contains(u"daily"_s) ? shopper.nextSpin : shopper.nextDailyReward) = server.Now().addSecs(3600);
        Pass(MenuNotifications::InitialDelay);
        Settle();
        _badges.On<NotificationBadgeEvent>([this](const NotificationBadgeEvent& event) { shown.append(event.Show); });
    }

    QList<bool> shown;

private:
    EventSubscription _badges;
};

TEST_P(HostileShopBadgeJourney, Survives) {
    const auto refresh = [] { ShopBadgeChecker::Refresh(); };
    AnswerUselessly(refresh, [this] {
        Settle();
        EXPECT_EQ(shown, QList<bool>{false});
        EXPECT_EQ(Find(u"AlertPopup"_s), nullptr);
        shown.clear();
    });
    refresh();
    Settle();
    EXPECT_EQ(shown, QList<bool>{true});
    QuitDuring(refresh);
}

/// The chat's requests that the menu's start and the clock bring about, with no window of the chat open.
class HostileChatRootJourney : public HostileBackgroundJourney {
protected:
    HostileChatRootJourney() {
        devserver::QuietOtherCoaches(server);
        // The clock runs on by minutes, in which no match may kick off.
        for (devserver::Fixture& fixture : Season().fixtures) {
            fixture.kickoff = fixture.kickoff + 1h;
        }
    }

    /// Ends once the request has been answered; a change has gone once.
    void Send(const std::function<void()>& bringAbout, const devserver::Mishap& mishap) {
        AnswerWith(mishap);
        const int sentBefore = Sent();
        bringAbout();
        AwaitRequest(sentBefore);
        LetSilenceLast(mishap);
        Settle();
        EXPECT_EQ(Find(u"AlertPopup"_s), nullptr);
        if (Method() != u"GET") {
            EXPECT_EQ(Sent(), sentBefore + 1);
        }
    }
};

/// The menu's chat button counts the unread messages again every 30 seconds.
class HostileChatBadgeJourney : public HostileChatRootJourney {
protected:
    HostileChatBadgeJourney() { pace = 1s; }

    QString Badge() const { return Find(u"header/unreadBadge"_s) ? TextOf(u"header/unreadBadge"_s) : u"0"_s; }
    QString ServersCount() {
        return QString::number(devserver::UnreadOf(devserver::LiveRoom(server, Coach()), Coach().id));
    }
};

TEST_P(HostileChatBadgeJourney, Survives) {
    // Whatever passes after the request has gone counts against its deadline, so the clock runs on at a pace.
    const auto refresh = [] {};
    devserver::SayInRoom(server, Coach(), u"سلام"_s);
    Send(refresh, NullsInLists);
    QString shown = Badge();
    EXPECT_EQ(shown, ServersCount());
    for (const BadAnswer& answer : UselessAnswers()) {
        SCOPED_TRACE(answer.name);
        devserver::SayInRoom(server, Coach(), u"پیام تازه"_s);
        Send(refresh, answer.mishap);
        // A record that lacks the count has none, which is what the badge keeps after it.
        if (answer.name == std::string_view("{}")) {
            shown = u"0"_s;
        }
        EXPECT_EQ(Badge(), shown) << "The badge keeps its count";
    }
    Send(refresh, NullsInLists);
    EXPECT_EQ(Badge(), ServersCount());
    QuitDuring(refresh);
}

/// The chat's root reads the notification preferences once as a run of the game starts, and keeps on the device the
/// server's word on the general notifications.
class HostileChatPreferencesJourney : public HostileChatRootJourney {
protected:
    HostileChatPreferencesJourney() { server.State().chatAccounts[Coach().id].generalEnabled = false; }

    static bool GeneralEnabled() { return GeneralNotificationPreferences::Enabled(DataManager::Get<PlayerId>()); }
};

TEST_P(HostileChatPreferencesJourney, Survives) {
    const auto launch = [this] { Launch(); };
    for (const BadAnswer& answer : UselessAnswers()) {
        SCOPED_TRACE(answer.name);
        Send(launch, answer.mishap);
        EXPECT_TRUE(GeneralEnabled()) << "Nothing is confirmed";
    }
    Send(launch, NullsInLists);
    EXPECT_FALSE(GeneralEnabled());
    QuitDuring(launch);
}

/// The chat's root reports the coach at the game every 20 seconds while the window has the focus.
class HostileChatPresenceJourney : public HostileChatRootJourney {
protected:
    HostileChatPresenceJourney() { pace = 1s; }

    QList<devserver::ChatPresence>& Presence() { return server.State().chatAccounts[Coach().id].presence; }
};

TEST_P(HostileChatPresenceJourney, Survives) {
    const auto beat = [] {};
    for (const BadAnswer& answer : UselessAnswers() + LostAnswers()) {
        SCOPED_TRACE(answer.name);
        Send(beat, answer.mishap);
    }
    Presence().clear();
    Send(beat, NullsInLists);
    ASSERT_EQ(Presence().size(), 1);
    EXPECT_TRUE(Presence().first().isForeground);
    QuitDuring(beat);
}

/// The notification settings send each switch to the chat's server. A switch that failed shows what it showed
/// before, and its retry reads the server's word again.
class HostileNotificationSettingsJourney : public HostileChatRootJourney {
protected:
    HostileNotificationSettingsJourney() {
        Tap(u"header/settings"_s);
        Tap(u"SettingsPopup/notificationSettingsButton"_s);
    }

    /// Ends with the switch showing what the server holds.
    void AwaitServersWord() {
        server.ClearOverrides();
        if (Find(Retry)) {
            Tap(Retry);
        }
        Await(u"the switch"_s, [this] {
            const QQuickItem* toggle = Find(Toggle);
            return toggle && toggle->isEnabled() && !Find(Retry);
        });
        EXPECT_EQ(Find(Toggle)->property("checked").toBool(), server.State().chatAccounts[Coach().id].chatEnabled);
    }

    static inline const QString Toggle = u"NotificationSettingsPopup/chatToggle"_s;
    static inline const QString Retry = u"NotificationSettingsPopup/retryButton"_s;
};

TEST_P(HostileNotificationSettingsJourney, Survives) {
    const auto flip = [this] { Tap(Toggle); };
    AwaitServersWord();
    for (const BadAnswer& answer : UselessAnswers() + LostAnswers()) {
        SCOPED_TRACE(answer.name);
        Send(flip, answer.mishap);
        AwaitServersWord();
    }
    const bool wasOn = server.State().chatAccounts[Coach().id].chatEnabled;
    Send(flip, NullsInLists);
    AwaitServersWord();
    EXPECT_NE(server.State().chatAccounts[Coach().id].chatEnabled, wasOn);
    QuitDuring(flip);
}

/// The daily reward's card and the wheel's entry on the shop page, played through a video watched to its end. The
/// page reads the free rewards once in a run of the game, so each try starts a new run, with the reward ready again on
/// the server.
class HostileFreeRewardJourney : public HostileBackgroundJourney {
protected:
    HostileFreeRewardJourney() {
        // The videos take the clock on by minutes, in which no match may kick off and end in a popup.
        for (devserver::Fixture& fixture : Season().fixtures) {
            fixture.kickoff = fixture.kickoff + 1h;
        }
    }

    static bool IsWheel() { return Path().contains(u"lucky-wheel"_s); }

    void SetUpReady() {
        devserver::Shopper& shopper = server.State().shoppers[Coach().id];
        (IsWheel() ? shopper.nextSpin : shopper.nextDailyReward) = {};
        Quit();
        LaunchToMenu();
        Settle();
        Tap(u"navShop"_s);
    }

    void Claim() {
        if (IsWheel()) {
            Tap(u"ShopPage/luckyWheel/open"_s);
            Tap(u"LuckyWheelPopup/spin"_s);
        } else {
            Tap(u"ShopPage/freeReward/claim"_s);
        }
        Await(u"closeAd"_s);
        Pass(15s);
    }

    void ClaimAnsweredWith(const devserver::Mishap& mishap) {
        SetUpReady();
        AnswerWith(mishap);
        const int sentBefore = Sent();
        Claim();
        AwaitRequest(sentBefore);
        LetSilenceLast(mishap);
    }

    /// The card or the wheel waits for nothing more, the player has been told, and the header shows what the server
    /// holds; then the alert and the wheel are closed.
    void ExpectSettled(bool isTold) {
        Settle();
        auto* wheel = PopupManager::Instance()->GetPopup<LuckyWheelPopup>();
        EXPECT_FALSE(IsWheel() ? !wheel || wheel->IsLoading() || wheel->IsSpinning()
                               : Find(u"ShopPage/freeReward/loading"_s) != nullptr);
        EXPECT_EQ(Find(u"AlertPopup"_s) != nullptr, isTold);
        ExpectHeaderShowsServersWallet();
        if (isTold) {
            Tap(u"AlertPopup/okay"_s);
        }
        if (wheel) {
            Tap(u"LuckyWheelPopup/close"_s);
            AwaitGone(u"LuckyWheelPopup"_s);
        }
    }

    LuckyWheelItem& Entry() const { return *Find(u"ShopPage/luckyWheel"_s)->property("item").value<LuckyWheelItem*>(); }
};

TEST_P(HostileFreeRewardJourney, Survives) {
    for (const BadAnswer& answer : UselessAnswers()) {
        SCOPED_TRACE(answer.name);
        ClaimAnsweredWith(answer.mishap);
        // An empty answer to a spin only stops the wait; the daily card takes it for a claim.
        ExpectSettled(!(answer.isEmpty && IsWheel()));
    }
    for (const BadAnswer& loss : LostAnswers()) {
        SCOPED_TRACE(loss.name);
        ClaimAnsweredWith(loss.mishap);
        ExpectSettled(true);
        // The server granted it: asked again, it refuses, and the card or the wheel reads its status again.
        server.ClearOverrides();
        const devserver::Wallet granted = Wallet();
        Claim();
        ExpectSettled(false);
        EXPECT_EQ(Wallet().coins, granted.coins);
        EXPECT_EQ(Wallet().cash, granted.cash);
        EXPECT_FALSE(IsWheel() ? Entry().Status()->canSpin : Find(u"ShopPage/freeReward/claim"_s)->isEnabled());
    }
    SetUpReady();
    AnswerWith(NullsInLists);
    const devserver::Wallet before = Wallet();
    Claim();
    if (IsWheel()) {
        Await(u"LuckyWheelPopup/result"_s);
    }
    ExpectSettled(!IsWheel());
    EXPECT_GT(Wallet().coins + Wallet().cash, before.coins + before.cash);
    SetUpReady();
    QuitDuring([this] { Claim(); });
}

/// The menu's start reads the limited offers before it lets the market's special offers in.
class HostileLimitedOffersJourney : public HostileBackgroundJourney {};

TEST_P(HostileLimitedOffersJourney, Survives) {
    int buyListsBefore = 0;
    const auto launch = [&] {
        buyListsBefore = server.Count(u"GET"_s, u"/market/buy-list"_s);
        Launch();
    };
    const auto awaitTheRest = [&] {
        Await(u"the start to go on"_s, [&] { return server.Count(u"GET"_s, u"/market/buy-list"_s) > buyListsBefore; });
        Settle();
    };
    AnswerUselessly(launch, [&] {
        awaitTheRest();
        EXPECT_EQ(Find(u"AlertPopup"_s), nullptr);
        EXPECT_TRUE(ServiceLocator::Find<ShopService>().ActiveLimitedOffers().isEmpty());
    });
    launch();
    awaitTheRest();
    EXPECT_EQ(ServiceLocator::Find<ShopService>().ActiveLimitedOffers().size(), 2);
    QuitDuring([this] { Launch(); });
}

/// The offers ride along the team's screens: a visit to the hub runs a detection, which reads the campaigns and the
/// active offers, and a training's instant finish that the wallet falls short of asks for its offer and for leave to
/// show it. A bad answer to any of them shows nothing but the shortfall's own alert, and logs why.
class HostileContextualOffersJourney : public HostileBackgroundJourney {
protected:
    HostileContextualOffersJourney() {
        for (devserver::Fixture& fixture : Season().fixtures) {
            fixture.kickoff = fixture.kickoff + 1h;
        }
        Wallet().coins = 5;
        OpenTraining();
        Tap(u"goalkeeper/start"_s);
        Tap(u"TrainingPlayerPickerPopup/player0"_s);
        Await(u"goalkeeper/timer"_s);
        LeavePopups();
    }

    /// The hub again, in a new run of the game for the campaigns and the active offers, which a run reads once its
    /// hub has loaded, and then the shortfall, whose alert shows whatever the offers' answers were. Each run may show
    /// the offer once more, so the day's cap of popups is lifted.
    void VisitAndFallShort() {
        server.State().contextualOffers[Coach().id].popupsByDay.clear();
        log.warnings.clear();
        if (Method() == u"GET") {
            Quit();
            LaunchToMenu();
        } else {
            Tap(u"navHome"_s);
        }
        OpenTraining();
        Tap(u"goalkeeper/instantFinish"_s);
        Tap(u"AlertPopup/okay"_s);
    }

    void OpenTraining() {
        AwaitPager();
        Tap(u"navTeam"_s);
        AwaitPager();
        ScrollToward(u"TeamManagementPage/training"_s);
        Tap(u"TeamManagementPage/training"_s);
    }

    bool IsShortfallOwn() const { return Path().endsWith(u"/activate") || Path().endsWith(u"/presentations"); }

    /// A warning of the offers names the endpoint that answered badly.
    void ExpectWarned() {
        const QString endpoint = u'/' + Path().section(u'/', -1);
        EXPECT_TRUE(std::ranges::any_of(log.warnings, [&](const QString& warning) {
            return (warning.startsWith(u"[Offers]") || warning.startsWith(u"[ContextualOfferService]")) &&
                   warning.contains(endpoint);
        })) << log.warnings.join(u'\n').toStdString();
    }
};

TEST_P(HostileContextualOffersJourney, Survives) {
    AnswerUselessly([this] { VisitAndFallShort(); },
                    [this] {
                        Settle();
                        ExpectWarned();
                        EXPECT_EQ(Find(u"AlertPopup"_s), nullptr);
                        if (IsShortfallOwn()) {
                            EXPECT_EQ(Find(u"LimitedOfferPopup"_s), nullptr);
                        }
                        LeavePopups();
                    });
    VisitAndFallShort();
    Await(u"LimitedOfferPopup/buy"_s);
    LeavePopups();
    QuitDuring([this] { VisitAndFallShort(); });
}

const Errand ContextualOfferErrands[]{{"OfferConfig", "GET /contextual-offers/config"},
                                      {"ActiveOffers", "GET /contextual-offers/active"},
                                      {"OfferActivation", "POST /contextual-offers/activate"},
                                      {"OfferPresentation", "POST /contextual-offers/presentations"}};

/// The menu claims the match rewards as it opens. Each run starts from the server as it was at first: two rounds
/// played, and their rewards not claimed yet.
class HostileMatchRewardsJourney : public HostileNetwork<Errand> {
protected:
    HostileMatchRewardsJourney() {
        Tutorials() = {{u"onboarding_first_team"_s, -1}, {u"onboarding_team_hub"_s, -1}};
        SeedClub();
        Pass(9min);
        _worldAtFirst = server.State();
    }

    /// Ends once the claim has been sent, once.
    void LaunchAnsweredWith(const devserver::Mishap& mishap) {
        Quit();
        devserver::World world = _worldAtFirst;
        world.sessions = server.State().sessions; // The game stays signed in.
        server.State() = std::move(world);
        AnswerWith(mishap);
        const int sentBefore = Sent();
        Launch();
        AwaitRequest(sentBefore);
        LetSilenceLast(mishap);
        if (!std::holds_alternative<devserver::Hold>(mishap)) {
            Settle();
        }
        EXPECT_EQ(Sent(), sentBefore + 1);
    }

private:
    devserver::World _worldAtFirst;
};

TEST_P(HostileMatchRewardsJourney, Survives) {
    for (const BadAnswer& answer : UselessAnswers()) {
        SCOPED_TRACE(answer.name);
        LaunchAnsweredWith(answer.mishap);
        Await(u"nextMatchPanel"_s);
        EXPECT_FALSE(Find(u"MatchRewardsPopup"_s));
    }
    Log::Info(u"The server is well again, though with nulls in the lists of its answers"_s);
    LaunchAnsweredWith(NullsInLists);
    Await(u"MatchRewardsPopup"_s);
    EXPECT_FALSE(Find(u"AlertPopup"_s));

    for (const BadAnswer& loss : LostAnswers()) {
        SCOPED_TRACE(loss.name);
        LaunchAnsweredWith(loss.mishap);
        server.ClearOverrides();
        ExpectHeaderShowsServersWallet();
    }

    Log::Info(u"Quitting before the answer"_s);
    LaunchAnsweredWith(devserver::Hold());
    Quit();
    server.Release();
    ProcessEvents();
}

const Errand ShopBadgeErrands[]{{"DailyRewardBadge", "GET /daily-reward"}, {"LuckyWheelBadge", "GET /lucky-wheel"}};

/// The push registration's requests, which run in the background: the start-up's first pass binds this installation
/// (status, claim, PUT), a probe's push is receipted, and an order of the server's has the messaging client refreshed.
/// A return from the background has the failed work tried again.
class HostilePushRegistrationJourney : public HostileNetwork<Errand> {
protected:
    HostilePushRegistrationJourney() {
        Tutorials() = {{u"onboarding_first_team"_s, -1}, {u"onboarding_team_hub"_s, -1}};
        SeedClub();
        pace = 1s;
    }

    static QString InstallationId() {
        return JsonValue::Parse(
                   QString::fromUtf8(DataFolder::ReadFile(FirebasePushFileStorage::FileName)))["InstallationId"]
            .Text();
    }

    /// The server binds this installation to the coach and the messaging client's current id.
    bool IsBound() {
        const auto binding = server.State().push.bindings.constFind(InstallationId());
        return binding != server.State().push.bindings.cend() && binding->coachId == Coach().id &&
               binding->fid == MessagingSdk::Instance()->RegistrationId();
    }

    /// What the row's request stands for has reached the server.
    bool IsDone() {
        if (Path().contains(u"/receipts")) {
            return std::ranges::any_of(server.State().push.probes,
                                       [](const devserver::PushProbe& probe) { return probe.receivedAt.isValid(); });
        }
        if (Path().contains(u"/recovery")) {
            return !server.State().push.bindings.value(InstallationId()).lastCompletedRecoveryId.isEmpty();
        }
        return IsBound();
    }

    /// The server sends a probe, which the device receipts.
    void Probe() {
        AwaitPaced(u"a probe"_s, [] {
            return Outcome(ServiceLocator::Find<FirebaseService>().RequestPushProbeAsync(std::nullopt)).Get().IsSuccess;
        });
    }

    static void ReturnFromTheBackground() {
        Application::Instance()->SetInBackground(true);
        Application::Instance()->SetInBackground(false);
    }
};

TEST_P(HostilePushRegistrationJourney, Survives) {
    const bool needsBinding = Path().contains(u"/receipts") || Path().contains(u"/recovery");
    bool isRunning = false;
    if (needsBinding) {
        LaunchToMenu();
        AwaitPaced(u"the binding"_s, [this] { return IsBound(); });
        isRunning = true;
    }
    if (Path().contains(u"/recovery")) {
        devserver::RequirePushRecovery(server, InstallationId());
    }
    const auto bringAbout = [&] {
        if (!std::exchange(isRunning, true)) {
            LaunchToMenu();
        } else if (Path().contains(u"/receipts")) {
            Probe();
        } else {
            ReturnFromTheBackground();
        }
    };
    for (const BadAnswer& answer : UselessAnswers()) {
        SCOPED_TRACE(answer.name);
        AnswerWith(answer.mishap);
        const int sentBefore = Sent();
        bringAbout();
        AwaitRequest(sentBefore);
        // Work of the rounds before, such as a receipt, is retried meanwhile: nothing waits for every answer.
        LetSilenceLast(answer.mishap);
        EXPECT_EQ(Find(u"AlertPopup"_s), nullptr);
        EXPECT_FALSE(IsDone());
    }
    AnswerWith(NullsInLists);
    bringAbout();
    AwaitPaced(u"the request to succeed"_s, [this] { return IsDone(); });
    // Once bound, or refreshed, the device asks for no claim, nor completes a refresh, again.
    if (!Path().contains(u"/claims") && !Path().contains(u"/recovery")) {
        QuitDuring(bringAbout);
    }
}

const Errand PushRegistrationErrands[]{{"PushStatus", "GET /me/push-registration?"},
                                       {"PushClaim", "POST /push-registration/claims"},
                                       {"PushBinding", "PUT /me/push-registration"},
                                       {"PushReceipt", "POST /push-registration/receipts"},
                                       {"PushRecovery", "POST /push-registration/recovery/complete"}};

std::string NameOf(const testing::TestParamInfo<Errand>& info) {
    return info.param.name;
}

void PrintTo(const Errand& errand, std::ostream* stream) {
    *stream << errand.request;
}

INSTANTIATE_TEST_SUITE_P(, HostileMenuJourney, testing::ValuesIn(MenuErrands), NameOf);
INSTANTIATE_TEST_SUITE_P(, HostilePurchaseJourney, testing::ValuesIn(PurchaseErrands), NameOf);
INSTANTIATE_TEST_SUITE_P(, HostileStartupJourney, testing::ValuesIn(StartupErrands), NameOf);
INSTANTIATE_TEST_SUITE_P(, HostileRenewalJourney, testing::ValuesIn(RenewalErrands), NameOf);
INSTANTIATE_TEST_SUITE_P(, HostileKickOffJourney, testing::Values(Errand{"StatusReload", "GET /me/team-instance"}),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(, HostileSigningJourney,
                         testing::Values(Errand{"StatusAfterSigning", "GET /me/team-instance", Career::NoClub}),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(, HostilePictureJourney, testing::Values(Errand{"Crest", "GET /images/crests/3.png"}), NameOf);
INSTANTIATE_TEST_SUITE_P(, HostileShopBadgeJourney, testing::ValuesIn(ShopBadgeErrands), NameOf);
INSTANTIATE_TEST_SUITE_P(, HostileChatBadgeJourney, testing::Values(Errand{"ChatUnread", "GET /chat/unread"}), NameOf);
INSTANTIATE_TEST_SUITE_P(, HostileChatPreferencesJourney,
                         testing::Values(Errand{"ChatPreferences", "GET /notification-preferences"}), NameOf);
INSTANTIATE_TEST_SUITE_P(, HostileNotificationSettingsJourney,
                         testing::Values(Errand{"NotificationSwitch", "PUT /notification-preferences"}), NameOf);
INSTANTIATE_TEST_SUITE_P(, HostileChatPresenceJourney, testing::Values(Errand{"ChatPresence", "PUT /chat/presence"}),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(, HostileFreeRewardJourney,
                         testing::Values(Errand{"DailyRewardClaim", "POST /daily-reward/claim"},
                                         Errand{"WheelSpin", "POST /lucky-wheel/spin"}),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(, HostileLimitedOffersJourney,
                         testing::Values(Errand{"LimitedOffers", "GET /shop/limited-offers"}), NameOf);
INSTANTIATE_TEST_SUITE_P(, HostileContextualOffersJourney, testing::ValuesIn(ContextualOfferErrands), NameOf);
INSTANTIATE_TEST_SUITE_P(, HostileMatchRewardsJourney,
                         testing::Values(Errand{"MatchRewards", "POST /match-rewards/claim", Career::TwoRoundsPlayed}),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(, HostilePushRegistrationJourney, testing::ValuesIn(PushRegistrationErrands), NameOf);
INSTANTIATE_TEST_SUITE_P(, HostileTutorialJourney, testing::Values(Errand{"Progress", "POST /tutorial-progress"}),
                         NameOf);

} // namespace
