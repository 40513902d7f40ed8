/*
 * Plays one season from a new account to the next contract, through the game's interface and
 * against a development server whose state it reads and sometimes sets. The steps of
 * SeasonOfEverything run in a fixed order, as each relies on what the earlier ones left: the
 * wallet, the squad, the chat room or the screen. Steps that move money book the expected change,
 * and the wallet is compared with the running balance on the server and in the header. Checks at
 * the end of the season then compare the league, squad, chat and account with the server, before a
 * new contract is signed and the books are balanced a last time.
 */
#include "journeys/SeasonJourney.h"

#include "devserver/chat/ChatRooms.h"
#include "devserver/leagues/Contracts.h"
#include "devserver/market/Trading.h"
#include "devserver/season/Table.h"
#include "devserver/shop/Catalogue.h"
#include "devserver/world/FindById.h"
#include "journeys/ChatConversation.h"
#include "journeys/MarketSteps.h"
#include "journeys/PushInstallation.h"
#include "platform/messaging/MessagingSdk.h"
#include "team/hub/TeamManagementPage.h"
#include "team/hub/TeamManagementPlayersView.h"
#include "ui/popups/PopupManager.h"

using namespace devserver;

namespace {

const QString Market = u"TransferMarketPage/"_s;
const QString Chat = u"SocialPopup/"_s;
const QString Profile = u"ProfilePopup/"_s;
const QString Training = u"TeamTrainingPopup/"_s;
// Has no trailing slash, unlike the prefixes above, because it is also looked up as the popup
// itself; its children are reached with Offer + "/buy".
const QString Offer = u"LimitedOfferPopup"_s;
const QString NewName = u"Kasra Season"_s;
const QString PaidName = u"Kasra of the League"_s;
const QString Bought = u"sticker-spin"_s;

class SeasonOfEverything : public SeasonJourney {
protected:
    // These accessors look the state up again at each call and return references into it, so a
    // step can write through them. After a new contract Club() is the new club, which
    // StartTheNextSeason relies on.
    Team& Club() { return Season().Own(); }
    devserver::Market& ClubMarket() { return server.State().markets[Club().id]; }
    Shopper& Shop() { return server.State().shoppers[Coach().id]; }
    ChatRoom& Room() { return LiveRoom(server, Coach()); }

    /// A new player follows both tutorials, signs with the club that they lead to and takes a name of his own.
    void BecomeACoach() {
        LaunchToMenu();
        FollowThePointer(onboarding);
        // Read between the two tutorials, since signing happens during the second: the whole
        // difference afterwards must be the club's budget.
        const qint64 cashBefore = Wallet().cash;
        FollowThePointer(teamHub);
        AwaitGone(u"TutorialOverlay"_s);
        const League& league = LeagueOf(Season());
        const auto club = std::ranges::find(league.clubs, Club().name, &devserver::Club::name);
        ASSERT_NE(club, league.clubs.end());
        EXPECT_EQ(Wallet().cash, cashBefore + BudgetOf(*club));
        Book(u"the club's budget"_s, {.cash = BudgetOf(*club)});

        // The first change of name, which the end of the tour asks for, is free.
        Type(u"ChangeNamePopup/displayNameInputField"_s, NewName);
        // An empty entry still compares the wallet with the books, so the Book below proves that
        // this change cost nothing.
        Tap(u"ChangeNamePopup/submitButton"_s);
        AwaitGone(u"ChangeNamePopup"_s);
        Await(u"the new name"_s, [&] { return Coach().name == NewName; });
        Book(u"the first change of name"_s, {});
        Tap(Training + u"close"_s);
        AwaitGone(u"TeamTrainingPopup"_s);
    }

    /// The first league match: skipped in the viewer, which gives its result away, and then watched to the end of
    /// its live window, which pays.
    void WatchTheFirstMatch() {
        Navigate(u"navHome"_s);
        // Stops one second past the kickoff: a match 60,000 ms away moves the clock by 61 s.
        Pass(server.Now().msecsTo(Season().fixtures.first().kickoff) * 1ms + 1s);
        Await(u"liveBadge"_s);
        Tap(u"watchLive"_s);
        WatchToTheEnd();
        // Skipping ahead in the viewer must not pay while the match's live window is still open.
        EXPECT_FALSE(Find(u"MatchRewardsPopup"_s));
        Tap(u"watchLive"_s);
        Await(u"LiveMatchPopup/skip"_s);
        Pass(90s);
        // Has to be read before the viewer is left to finish, because claiming empties the
        // server's list of rewards.
        const devserver::Wallet due = Unclaimed();
        WatchToTheEnd();
        ClaimMatchRewards(due);
    }

    // Waits until a card exists and has grown to full size, so that a tap doesn't meet it in the
    // middle of its animation. The check for existence comes first, as the card may not have been
    // created yet.
    void AwaitCardIn(const QString& card) {
        ScrollToward(card);
        Await(card + u" to scale in"_s, [&] { return Find(card) && Find(card)->scale() == 1; });
    }

    void VisitTheShop() {
        Navigate(u"navShop"_s);
        const QString pack = u"ShopPage/coinPacks/pack0"_s;
        AwaitCardIn(pack);
        Tap(pack + u"/buy"_s);
        Tap(u"storePay"_s);
        AwaitText(u"PurchaseResultPopup"_s, u"خرید با موفقیت انجام شد!"_s);
        Tap(u"PurchaseResultPopup/okay"_s);
        AwaitGone(u"PurchaseResultPopup"_s);
        // Takes the amount from the catalogue instead of a literal, which ties the first pack on
        // the page to coins_500.
        Book(u"a pack of coins"_s, FindPack(ShopPacks(), u"coins_500"_s)->grants);

        Reach(u"ShopPage/giftCode"_s);
        Type(u"ShopPage/giftCode/code"_s, u"KICKVALE-WELCOME"_s);
        Tap(u"ShopPage/giftCode/redeem"_s);
        Await(u"PurchaseResultPopup"_s);
        Tap(u"PurchaseResultPopup/okay"_s);
        AwaitGone(u"PurchaseResultPopup"_s);
        Book(u"the welcome gift"_s, {.coins = 300, .cash = 3'000'000'000});

        Tap(u"ShopPage/freeReward/claim"_s);
        Await(u"closeAd"_s);
        Pass(15s);
        AwaitText(u"AlertPopup"_s, u"با موفقیت دریافت شد"_s);
        Tap(u"AlertPopup/okay"_s);
        Book(u"the daily reward"_s, {.coins = 100, .cash = 1'500'000'000});

        // A copy, not a reference, since the spin changes the wallet. The prize isn't known in
        // advance, so it is the difference: coins going from 900 to 1,000 make an entry of 100.
        const devserver::Wallet beforeSpin = Wallet();
        Tap(u"ShopPage/luckyWheel/open"_s);
        Tap(u"LuckyWheelPopup/spin"_s);
        Await(u"closeAd"_s);
        Pass(15s);
        // Counts on this being the coach's first spin.
        Await(u"the spin's prize"_s, [&] { return Shop().spins == 1; });
        Settle();
        Tap(u"LuckyWheelPopup/close"_s);
        AwaitGone(u"LuckyWheelPopup"_s);
        devserver::Wallet prize = Wallet();
        prize.coins -= beforeSpin.coins;
        prize.cash -= beforeSpin.cash;
        // The entry below is derived from the wallet itself, so the server's side would balance
        // even for an empty prize. This line is what demands that something was won.
        EXPECT_GT(prize.coins + prize.cash, 0);
        Book(u"the wheel's prize"_s, prize);
    }

    void LookAfterTheAccount() {
        Tap(u"header/profile"_s);
        AwaitText(Profile + u"displayName"_s, NewName);
        Tap(Profile + u"changeAvatar"_s);
        for (int avatar = 1; avatar <= 2; ++avatar) {
            // Cells are numbered one ahead of the packs: avatar1 is sold as AvatarPacks().at(0)
            // and avatar2 as at(1).
            const Pack& pack = AvatarPacks().at(avatar - 1);
            Tap(u"ChangeAvatarPopup/avatar%1/buy"_s.arg(avatar));
            Tap(u"ConfirmPopup/confirm"_s);
            Await(u"ChangeAvatarPopup/avatar%1/select"_s.arg(avatar));
            Book(u"the avatar "_s + pack.name, {.coins = -pack.cost.amount});
        }
        // Buying doesn't close the popup, selecting does. The second avatar stays equipped, and
        // ExpectTheAccountAsTheServerHasIt looks for it at the end.
        Tap(u"ChangeAvatarPopup/avatar2/select"_s);
        AwaitGone(u"ChangeAvatarPopup"_s);

        Tap(Profile + u"changeName"_s);
        // BecomeACoach has used up the free change, so the button now shows a price.
        AwaitText(u"ChangeNamePopup/submitButton"_s, u"200"_s);
        Type(u"ChangeNamePopup/displayNameInputField"_s, PaidName);
        Tap(u"ChangeNamePopup/submitButton"_s);
        AwaitGone(u"ChangeNamePopup"_s);
        AwaitText(Profile + u"displayName"_s, PaidName);
        Book(u"a second change of name"_s, {.coins = -200});
        Tap(Profile + u"close"_s);
        AwaitGone(u"ProfilePopup"_s);

        Tap(u"header/cups"_s);
        AwaitText(u"TierLeaderboardPopup/stickyPlayerItem/displayName"_s, PaidName);
        Tap(u"TierLeaderboardPopup/close"_s);
        AwaitGone(u"TierLeaderboardPopup"_s);

        Tap(u"header/settings"_s);
        Tap(u"SettingsPopup/musicToggle"_s);
        EXPECT_TRUE(DataManager::Get<MusicMuted>());
        Tap(u"SettingsPopup/close"_s);
        AwaitGone(u"SettingsPopup"_s);
    }

    /// Other coaches write while the coach is on another page; he reads them, reports one, answers, and buys a
    /// sticker to send.
    void TalkInTheChat() {
        // Both lines are written while the chat is closed, so the badge must come to exactly 2.
        SayInRoom(server, Coach(), u"سلام به لیگ"_s);
        SayInRoom(server, Coach(), u"این سکه ارزان بخرید"_s);
        Settle();
        Pass(30s);
        Await(u"the chat's badge"_s,
              [&] { return Find(u"header/unreadBadge"_s) && TextOf(u"header/unreadBadge"_s) == u"2"_s; });

        // Kept now, because Room() gives the room of the current season and will give another one
        // after the next contract.
        roomId = Room().id;
        Tap(u"chat"_s);
        Tap(Chat + u"room0"_s);
        AwaitText(Chat + u"status"_s, u"متصل"_s);
        // message#0 is the latest message, the advertisement, and not the first one written: the
        // report is later expected to name messages.at(1).
        Tap(Chat + u"messages/message#0/body"_s);
        Tap(u"SocialMessageActionsPopup/report"_s);
        Tap(u"SocialReportPopup/reason1"_s);
        Tap(u"SocialReportPopup/submit"_s);
        AwaitText(u"SocialReportPopup/status"_s, u"گزارشت ثبت شد"_s);
        Tap(u"SocialReportPopup/close"_s);
        AwaitGone(u"SocialReportPopup"_s);

        Type(Chat + u"messageField"_s, u"good luck everyone"_s);
        Tap(Chat + u"send"_s);
        // Three are the two from other coaches and his own. Waiting here fixes the order in the
        // room before the answer is added, and ExpectTheChatAsTheServerHasIt checks that order.
        Await(u"the server to have it"_s, [&] { return Room().messages.size() == 3; });
        SayInRoom(server, Coach(), u"تو هم همینطور"_s);
        Await(u"the answer"_s, [&] { return ShownConversation().contains(u"تو هم همینطور"_s); });
        Settle();
        Pass(3s); // He reads it, and the room marks it read.
        Await(u"no message unread"_s, [&] { return !Find(u"header/unreadBadge"_s); });

        Tap(Chat + u"stickers"_s);
        // The sticker is bought from tab1 and sent from tab0. Its cell is looked up again after
        // the change of tab, since its row may differ.
        Tap(Chat + u"stickerTabs/tab1"_s);
        Tap(StickerCell(Bought));
        Tap(u"SocialPurchasePopup/confirm"_s);
        AwaitGone(u"SocialPurchasePopup"_s);
        Book(u"a sticker"_s, {.coins = -600});
        Tap(Chat + u"stickerTabs/tab0"_s);
        Tap(StickerCell(Bought));
        // Two messages from others, his own, the answer and the sticker make five.
        Await(u"the sticker in the room"_s, [&] { return Room().messages.size() == 5; });
        Tap(Chat + u"close"_s);
        AwaitGone(u"SocialPopup"_s);
    }

    // Turns a sticker's id into the path of its cell on the current tab: found in row 3, it gives
    // SocialPopup/sticker3. The chat must be open. The row stays -1 until the model holds the
    // sticker, so the search is repeated while the tab fills.
    QString StickerCell(const QString& stickerId) {
        auto* chat = PopupManager::Instance()->GetPopup<SocialPopup>();
        qsizetype row = -1;
        Await(u"the cell of "_s + stickerId, [&] {
            const auto& rows = static_cast<RowModel<SocialStickerItem>*>(chat->StickerRows())->Rows();
            const auto found = std::ranges::find(rows, stickerId, &SocialStickerItem::stickerId);
            row = found == rows.end() ? -1 : found - rows.begin();
            return row >= 0;
        });
        return Chat + u"sticker%1"_s.arg(row);
    }

    /// A friendly, a treatment, and a training that the wallet can't finish at once, whose shortfall brings an offer.
    void TrainAndPlayAFriendly() {
        Navigate(u"navHome"_s);
        Tap(u"friendlyMatch"_s);
        Tap(u"StartFriendlyMatchPopup/startMatch"_s);
        WatchToTheEnd();
        Tap(u"UpgradePlayersPopup/confirm"_s);
        AwaitGone(u"UpgradePlayersPopup"_s);
        // The price is read from the server's record of the friendly, which is there only once the
        // match has been started.
        Book(u"a friendly"_s, {.coins = -Season().friendlies.first().price});
        CloseSituationsOffer(); // The friendly has tired the line-up, which brings an offer of energy.

        Navigate(u"navTeam"_s);
        TreatTheInjured();

        // The coach finishes trainings at once until the wallet falls short.
        Tap(u"TeamManagementPage/training"_s);
        const QString slot = Training + u"forward/"_s;
        const auto finishAtOnce = [&] {
            Tap(slot + u"instantFinish"_s);
            Tap(u"FinishTrainingAnimationPopup/close"_s);
            AwaitGone(u"FinishTrainingAnimationPopup"_s);
            Book(u"a training finished at once"_s, {.coins = -15});
        };
        // Each pass starts a training and only then looks at the wallet, so the loop leaves one
        // running that the coach can't pay for. With 40 coins he finishes two, at 40 and at 25,
        // and stops with the third under way and 10 coins left.
        for (;;) {
            Tap(slot + u"start"_s);
            Tap(u"TrainingPlayerPickerPopup/player0"_s);
            Await(slot + u"timer"_s);
            if (Wallet().coins < 15) {
                break;
            }
            finishAtOnce();
        }
        // With fewer than 15 coins this tap brings an alert instead of the finishing animation,
        // and the offer follows once the alert is closed.
        Tap(slot + u"instantFinish"_s);
        Tap(u"AlertPopup/okay"_s);
        AwaitGone(u"AlertPopup"_s);
        // The offer can be on show before its price is known; the button is enabled only when it
        // can be bought.
        Await(u"the offer's price"_s,
              [this] { return Find(Offer + u"/buy"_s) && Find(Offer + u"/buy"_s)->isEnabled(); });
        Tap(Offer + u"/buy"_s);
        Tap(u"storePay"_s);
        AwaitText(u"PurchaseResultPopup"_s, u"خرید با موفقیت انجام شد!"_s);
        Tap(u"PurchaseResultPopup/okay"_s);
        AwaitGone(Offer);
        Book(u"the shortfall's offer"_s, {.coins = 900});

        // The offer leads back to the training, which the coach can now finish.
        finishAtOnce();
        Tap(Training + u"close"_s);
        AwaitGone(u"TeamTrainingPopup"_s);
    }

    // Treats the first injured footballer of the squad at 20 coins for each unit of injuredFor, so
    // 3 cost 60. The id and the price are taken before the tap, because the iterator points into
    // the live squad and the treatment sets injuredFor to 0.
    void TreatTheInjured() {
        const auto injured =
            std::ranges::find_if(Club().squad, [](const Footballer& one) { return one.injuredFor > 0; });
        ASSERT_NE(injured, Club().squad.end());
        const QString id = injured->id;
        const qint64 price = injured->injuredFor * 20;
        Tap(u"clinic/viewAll"_s);
        Tap(u"ClinicPopup/treat"_s);
        Await(u"the treatment"_s, [&] { return Club().squad[Club().PlaceOf(id)].injuredFor == 0; });
        Tap(u"ClinicPopup/close"_s);
        AwaitGone(u"ClinicPopup"_s);
        Book(u"a treatment"_s, {.coins = -price});
    }

    // Matches a card to the server's listing by the footballer's name, the link between what is
    // shown and what is held. The result is null when no listing has that name, and otherwise
    // points into the live buy list, so it shouldn't be kept across a change to that list.
    Listing* ListingOn(const QString& card) {
        const QString name = TextOf(card + u"/name"_s);
        const auto found =
            std::ranges::find(ClubMarket().buyList, name, [](const Listing& one) { return one.footballer.name; });
        return found == ClubMarket().buyList.end() ? nullptr : &*found;
    }

    /// The first card of the buy list whose listing is such, among the cards on show.
    QString CardOf(const std::function<bool(const Listing&)>& wanted) {
        for (int card = 0; card < FindAll(Market + u"card"_s).size(); ++card) {
            const QString path = Market + u"card#%1"_s.arg(card);
            if (const Listing* listing = ListingOn(path); listing && wanted(*listing)) {
                // Brings the card into view, so that the caller can tap it straight away.
                ScrollToward(path);
                return path;
            }
        }
        // Thrown because GoogleTest's ASSERT macros can be used only in functions that return
        // void; the framework reports the exception as a failure of the test.
        throw std::runtime_error("No such listing is among the cards on show.");
    }

    /// Bids the lowest that the sheet offers, and answers the bid.
    Bid BidOn(const QString& card) {
        // The id is copied before the bid is made, and the bid is then found by it rather than by
        // its place in the list.
        const QString listingId = ListingOn(card)->id;
        Tap(card + u"/offer"_s);
        Tap(u"BidSheetPopup/submit"_s);
        AwaitGone(u"BidSheetPopup"_s);
        Settle();
        const auto bid = std::ranges::find(ClubMarket().bids, listingId, &Bid::listingId);
        if (bid == ClubMarket().bids.end()) {
            throw std::runtime_error("The bid did not reach the server.");
        }
        // Returned by value, so the amount stays at hand after the server has settled the bid.
        return *bid;
    }

    /// Buys a footballer at once, bids on two others of whom another club will top one, and lists a reserve,
    /// before going away for a while.
    void TradeAndGoAway() {
        // The listings that the coach is after come first, so that they are on show.
        std::ranges::stable_sort(ClubMarket().buyList, {}, [](const Listing& one) {
            // Ranks the listings: 0 for those sold at once for cash, 1 for those of other clubs
            // that take offers, 2 for the rest. One that takes offers but is a superstar's gets 2.
            // The stable sort keeps the order within a rank, and it has to run before the market
            // is opened.
            return one.takesOffers ? (one.isSystem || one.isSuperstar ? 2 : 1) : one.currency == Currency::Cash ? 0 : 2;
        });
        Navigate(u"navMarket"_s);
        FollowThePointer(transferMarket); // The first visit has a tour of its own.
        AwaitGone(u"TutorialOverlay"_s);
        Tap(Market + u"tabs/tab0"_s);
        Await(Market + u"card"_s);
        Settle();
        // The base for both counts below: a squad of 20 is 21 after the purchase, and still 21
        // when one bid is won and the reserve is sold.
        const int squad = int(Club().squad.size());
        const QString instant =
            CardOf([](const Listing& one) { return !one.takesOffers && one.currency == Currency::Cash; });
        // Read before the purchase, while the card and its listing can still be matched.
        const qint64 price = ListingOn(instant)->price;
        Tap(instant + u"/instantBuy"_s);
        Await(u"TransferCompletePopup"_s);
        Tap(u"TransferCompletePopup/continue"_s);
        Book(u"a footballer bought at once"_s, {.cash = -price});

        // Picks the listings that the sort above ranked 1.
        const auto othersClubs = [](const Listing& one) {
            return one.takesOffers && !one.isSystem && !one.isSuperstar;
        };
        const Bid won = BidOn(CardOf(othersClubs));
        Listing& wanted = *FindById(ClubMarket().buyList, won.listingId);
        // Written straight to the server's listing, so the outcome is settled in advance: no rival
        // stands against this bid.
        wanted.rivalBid = 0;
        wanted.isSystem = true; // Its club never lets a bid lapse unanswered.
        // The cash leaves the wallet when the bid is placed, so winning adds no further entry.
        Book(u"a bid that will win"_s, {.cash = -won.amount});
        const Bid outbid =
            BidOn(CardOf([&](const Listing& one) { return othersClubs(one) && one.id != won.listingId; }));
        // Puts a rival above the coach: a bid of 50,000,000 meets one of 60,000,000.
        FindById(ClubMarket().buyList, outbid.listingId)->rivalBid = outbid.amount + 10'000'000;
        Book(u"a bid that another club will top"_s, {.cash = -outbid.amount});

        soldName = ListAPlayerAtTheLowestAsk(*this);
        ASSERT_EQ(ClubMarket().sales.size(), 1);
        Sale& sale = ClubMarket().sales[0];
        sale.offers[0].amount = sale.ask; // A club of the league meets the ask.
        // Worked out before the clock moves, while the sale is still open. The club receives the
        // ask less the fee: an ask of 100 with a fee of 5 would bring 95.
        const qint64 proceeds = sale.ask - FeeOf(sale.ask);
        // Listing a footballer doesn't take him out of the squad; only the sale does.
        EXPECT_EQ(int(Club().squad.size()), squad + 1);

        Quit();
        // The time away must also leave a league match's reward to claim, because ComeBack asserts
        // that there is one.
        Pass(5min);
        EXPECT_EQ(int(Club().squad.size()), squad + 1) << "one won, one sold";
        // The game isn't running, so there is no header to compare yet. These two entries are
        // checked when ComeBack books the match rewards.
        Enter(u"the bid topped by another club, given back"_s, {.cash = outbid.amount});
        Enter(u"the reserve sold while away"_s, {.cash = proceeds});
        ComeBack();
        BuyTheOfferOfTheStart();

        Navigate(u"navMarket"_s);
        AwaitText(u"MarketUpdatesPopup/updates"_s, soldName);
        Tap(u"MarketUpdatesPopup/okay"_s);
        AwaitGone(u"MarketUpdatesPopup"_s);
        // Closing the popup must also clear the updates on the server.
        Await(u"the acknowledgement"_s, [this] { return ClubMarket().updates.isEmpty(); });
    }

    /// The shop's limited offer opens with the menu, and the coach buys it in the store; then the tired line-up
    /// brings an offer of its own, which he closes.
    void BuyTheOfferOfTheStart() {
        // Which offer opens isn't known beforehand, so the purchase is recognised by its token:
        // the one in credits afterwards that wasn't there before. Exactly one must be new, and its
        // package code leads to the amount to book.
        const QStringList credited = server.State().credits.keys();
        Await(u"the offer's price"_s,
              [this] { return Find(Offer + u"/buy"_s) && Find(Offer + u"/buy"_s)->isEnabled(); });
        Tap(Offer + u"/buy"_s);
        Tap(u"storePay"_s);
        AwaitText(u"PurchaseResultPopup"_s, u"خرید با موفقیت انجام شد!"_s);
        Tap(u"PurchaseResultPopup/okay"_s);
        AwaitGone(u"PurchaseResultPopup"_s);
        QStringList bought;
        for (const auto& [token, credit] : server.State().credits.asKeyValueRange()) {
            if (!credited.contains(token)) {
                bought.append(credit.packageCode);
            }
        }
        ASSERT_EQ(bought.size(), 1);
        const LimitedOffer* offer = FindOffer(bought.first());
        ASSERT_NE(offer, nullptr) << bought.first().toStdString();
        Book(u"the limited offer of the start"_s, offer->pack.grants);
        CloseSituationsOffer();
    }

    /// The shop's limited offer and the one that the team's situation brings, as they come.
    void CloseTheOffers() {
        // Lets the requests finish before each look, since an answer may bring another offer after
        // one has been closed. It ends when everything is answered and no offer is open.
        for (Settle(); Find(Offer); Settle()) {
            CloseSituationsOffer();
        }
    }

    /// Away until the last round's live window has ended.
    void PlayOutTheSeason() {
        Quit();
        Pass(server.Now().msecsTo(Season().fixtures.last().liveUntil) * 1ms + 1s);
        ComeBack();
        // Must come before Navigate, which waits until no popup is open, while ComeBack may end
        // with an offer still on show.
        CloseTheOffers();
        Navigate(u"navHome"_s);
        Await(u"finishLeague"_s);
        CloseTheOffers();
    }

    /// What the player sees of the league agrees with the server: the table and the results of his matches.
    void ExpectTheLeagueAsTheServerHasIt() {
        // The expected order is computed from the server's season at its current time; row 0 must
        // show the name and the points of the table's first team, and so on down.
        const QList<Standing> table = TableOf(Season(), server.Now());
        Tap(u"leagueTable"_s);
        for (int place = 0; place < table.size(); ++place) {
            SCOPED_TRACE(place);
            const QString row = u"LeagueLeaderboardPopup/standing%1"_s.arg(place);
            ScrollToward(row);
            const QString shown = TextOf(row);
            EXPECT_TRUE(shown.contains(Season().teams[table[place].team].name)) << shown.toStdString();
            EXPECT_TRUE(shown.contains(QString::number(table[place].Points()))) << shown.toStdString();
        }
        Tap(u"LeagueLeaderboardPopup/close"_s);
        AwaitGone(u"LeagueLeaderboardPopup"_s);

        Tap(u"leagueCalendar"_s);
        // Counts the coach's own fixtures only, as the list under myMatches does, so match0 is his
        // first match whatever its place among all the fixtures.
        int match = 0;
        for (const Fixture& fixture : Season().fixtures) {
            if (fixture.Involves(Season().own)) {
                SCOPED_TRACE(fixture.round);
                const QString result = u"myMatches/match%1/result"_s.arg(match++);
                ScrollToward(result);
                // The away goals are written first: a home side winning 2 to 1 reads "1 - 2". Each
                // fixture needs its report by now, so the season must have been played out.
                AwaitText(result, u"%1 - %2"_s.arg(fixture.report->awayGoals).arg(fixture.report->homeGoals));
            }
        }
        // Also makes sure that the loop compared every one of his matches and didn't pass for want
        // of any.
        EXPECT_EQ(match, 7);
        Tap(u"MatchListPopup/close"_s);
        AwaitGone(u"MatchListPopup"_s);
    }

    /// The hub's cards show the server's squad, each footballer with his energy.
    void ExpectTheSquadAsTheServerHasIt() {
        Navigate(u"navTeam"_s);
        Settle();
        auto* page = Await(u"TeamManagementPage"_s).property("page").value<TeamManagementPage*>();
        ASSERT_NE(page, nullptr);
        // Both sides become maps from name to energy, so the order of the cards doesn't matter,
        // but a missing, additional or outdated card makes them differ. An energy of 87 is
        // compared as the text 87٪.
        QMap<QString, QString> shown;
        for (const TeamHubPlayerCardItem& card :
             static_cast<RowModel<TeamHubPlayerCardItem>*>(page->Players())->Rows()) {
            shown.insert(card.player.name, card.condition.energyText);
        }
        QMap<QString, QString> held;
        for (const Footballer& footballer : Club().squad) {
            held.insert(footballer.name, QString::number(footballer.energy) + u'٪');
        }
        EXPECT_EQ(shown, held);
    }

    /// The room holds each message once, in the order written, and the coach's report of the advertisement.
    void ExpectTheChatAsTheServerHasIt(const ChatRoom& room) {
        // The room is passed in because this runs twice, before and after the next contract, and
        // by the second time Room() is no longer this one.
        QStringList bodies;
        for (const ChatMessage& message : room.messages) {
            bodies.append(message.kind == u"sticker" ? u"sticker "_s + message.stickerId : message.body);
        }
        EXPECT_EQ(bodies, (QStringList{u"سلام به لیگ"_s, u"این سکه ارزان بخرید"_s, u"good luck everyone"_s,
                                       u"تو هم همینطور"_s, u"sticker "_s + Bought}));
        const QList<ChatReport>& reports = server.State().chatReports[Coach().id];
        ASSERT_EQ(reports.size(), 1);
        EXPECT_EQ(reports.first().targetId, room.messages.at(1).id);
        EXPECT_EQ(server.State().stickers[Coach().id].stickerIds, QStringList{Bought});
    }

    void ExpectTheAccountAsTheServerHasIt() {
        EXPECT_EQ(Coach().name, PaidName);
        // The free change at the end of the tour and the paid one in the profile.
        EXPECT_EQ(server.State().nameChanges[Coach().id], 2);
        EXPECT_EQ(Shop().avatars, (QStringList{u"AVATAR_FALCON"_s, u"AVATAR_LION"_s}));
        EXPECT_EQ(Shop().equippedAvatar, u"AVATAR_LION"_s);
        EXPECT_EQ(Shop().giftCodes, QStringList{u"KICKVALE-WELCOME"_s});
        Tap(u"header/profile"_s);
        AwaitText(Profile + u"displayName"_s, PaidName);
        EXPECT_TRUE(Find(Profile + u"avatar"_s)->property("url").toString().contains(u"AVATAR_LION"_s));
        Tap(Profile + u"close"_s);
        AwaitGone(u"ProfilePopup"_s);

        // The server keeps its bindings by installation id, which is read here from the game's own
        // data folder. constFind adds nothing when the id is unknown, so a missing registration
        // fails on the next line.
        const auto binding = server.State().push.bindings.constFind(PushInstallationId());
        ASSERT_NE(binding, server.State().push.bindings.cend());
        EXPECT_EQ(binding->coachId, Coach().id);
        EXPECT_EQ(binding->fid, MessagingSdk::Instance()->RegistrationId());
    }

    /// Takes the season's prize, and signs with the first club of the league on offer for the next.
    void StartTheNextSeason() {
        const League& league = LeagueOf(Season());
        // Has to be computed before the league is finished, while Season() is still the one whose
        // rank earned the prize.
        const devserver::Wallet prize = SeasonPrize(league, Season().targetRank, OwnRank(Season(), server.Now()));
        Navigate(u"navHome"_s);
        Tap(u"finishLeague"_s);
        Tap(u"LeagueResultPopup/finish"_s);
        Tap(u"AlertPopup/okay"_s);
        AwaitGone(u"LeagueResultPopup"_s);
        Book(u"the season's prize"_s, prize);

        Tap(u"HomePage/play"_s);
        Tap(u"league1"_s);
        Tap(u"team0/openContract"_s);
        Tap(u"accept"_s);
        AwaitText(u"AlertPopup"_s, u"قرارداد با موفقیت امضا شد."_s);
        Tap(u"AlertPopup/okay"_s);
        AwaitGone(u"AlertPopup"_s);
        const auto club = std::ranges::find(LeagueOf(Season()).clubs, Club().name, &devserver::Club::name);
        ASSERT_NE(club, LeagueOf(Season()).clubs.end());
        // LeagueOf(Season()) is already the new league here. One entry holds both sides of the
        // contract, coins out for the fee and cash in for the budget, since they are paid
        // together.
        Book(u"the new contract, its fee paid and the club's budget given"_s,
             {.coins = -LeagueOf(Season()).signingFee, .cash = BudgetOf(*club)});

        Tap(u"leagueCalendar"_s);
        // Fixtures cover the whole league, so the coach's first match is the first one that
        // involves his team, not simply the first in the list.
        const Fixture& first =
            *std::ranges::find_if(Season().fixtures, [&](const Fixture& one) { return one.Involves(Season().own); });
        AwaitText(u"MatchListPopup/myMatches/match0"_s, Season().teams[first.OpponentOf(Season().own)].name);
        EXPECT_TRUE(std::ranges::none_of(Season().fixtures, [](const Fixture& one) { return one.report.has_value(); }));
        Tap(u"MatchListPopup/close"_s);
        AwaitGone(u"MatchListPopup"_s);
    }

    // The name of the reserve put up for sale, kept to find him in the market's updates after the
    // time away.
    QString soldName;
    /// The room of the season.
    QString roomId;
};

TEST_F(SeasonOfEverything, PlaysASeasonWithEveryFeatureAndTheServerHoldsWhatThePlayerSees) {
    BecomeACoach();
    WatchTheFirstMatch();
    VisitTheShop();
    LookAfterTheAccount();
    TalkInTheChat();
    TrainAndPlayAFriendly();
    TradeAndGoAway();
    PlayOutTheSeason();
    ExpectTheLeagueAsTheServerHasIt();
    ExpectTheSquadAsTheServerHasIt();
    // Checked first, because a map's operator[] would add an empty room for an unknown id.
    ASSERT_TRUE(server.State().chatRooms.contains(roomId));
    ExpectTheChatAsTheServerHasIt(server.State().chatRooms[roomId]);
    ExpectTheAccountAsTheServerHasIt();
    StartTheNextSeason();

    // The last season's room is kept, read-only, with its messages; the new one is the coach's live room.
    EXPECT_TRUE(server.State().chatRooms[roomId].isArchived);
    ExpectTheChatAsTheServerHasIt(server.State().chatRooms[roomId]);
    const ChatRoom* next = LiveRoomOf(server.State(), Coach().id);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->id, roomId);
    EXPECT_TRUE(next->messages.isEmpty());
    ExpectTheBooksToBalance(u"the start of the next season"_s);
}

} // namespace
