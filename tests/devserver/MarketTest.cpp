/*
 * Exercises the devserver's transfer market from both sides: the coach buys and bids on the buy
 * list, and he lists his own footballers and answers the offers made for them. Requests go through
 * the client, while the tests also read and change the server's market, squad and wallet directly
 * to set up situations such as a rival bid or a listing about to expire. Bids, sales and renewals
 * fall due when the server's clock is advanced, and the results are then read from the updates,
 * the wallet and the hub. The second half is a table of refusals, each run through one
 * parameterised test that expects an error code and unchanged answers.
 */
#include "ClubTest.h"
#include "Records.h"
#include "devserver/http/Wire.h"
#include "devserver/market/MarketSeed.h"
#include "devserver/market/Trading.h"
#include "market/service/TransferMarketRecords.h"

using namespace devserver;

namespace {

// The using-declarations make inherited members public, because the rows of the refusal table are
// plain functions outside the class and reach everything through a reference to the test.
class DevServerMarketTest : public ClubTest {
public:
    using ClubTest::client;
    using ClubTest::Own;
    using ClubTest::server;
    using ClubTest::wallet;

    // The market is seeded by a member initialiser, so this body runs after it and each test
    // starts with these balances. Several expectations count down from the 1000 coins.
    DevServerMarketTest() { wallet = {.coins = 1000, .cash = 100'000'000'000}; }

    QString MarketPath(const QString& path) { return TeamPath(u"/market"_s + path); }
    Answer BuyList() { return client.Get(MarketPath(u"/buy-list"_s)); }
    Answer Buy(const QString& listingId) { return client.Post(MarketPath(u"/buy/"_s + listingId)); }
    Answer Bid(const QString& listingId, qint64 amount) {
        return client.Post(MarketPath(u"/offers"_s), {{"listing_id", listingId}, {"amount", amount}});
    }
    // Serves both directions: "withdraw" and "instant-answer" act on a bid of the coach, "accept"
    // and "decline" on an offer made for one of his footballers.
    Answer OnOffer(const QString& offerId, const char* action) {
        return client.Post(MarketPath(u"/offers/%1/%2"_s.arg(offerId, QLatin1String(action))));
    }
    Answer List(const Footballer& footballer, qint64 ask, int hours = 6) {
        return client.Post(MarketPath(u"/listings"_s),
                           {{"player_instance_id", footballer.id}, {"ask_amount", ask}, {"duration_hours", hours}});
    }
    Answer Suggestion(const QString& footballerId) {
        return client.Get(MarketPath(u"/sell-suggestion/"_s + footballerId));
    }
    QJsonArray Updates() { return client.Get(MarketPath(u"/updates"_s))["updates"].toArray(); }

    // The buy list must hold a match, since the result is dereferenced at once. The reference
    // points into the list itself, so take a copy of the listing if it is needed after a purchase,
    // a renewal or anything else that changes the list.
    Listing& Find(const std::function<bool(const Listing&)>& kind) {
        return *std::ranges::find_if(market.buyList, kind);
    }
    // Returns the first match, so after that listing has been bought the next call gives a
    // different one.
    Listing& FromClub() {
        return Find([](const Listing& listing) { return !listing.isSystem && !listing.isSuperstar; });
    }
    // Bidding the full price on one of these is accepted on an instant answer, which the tests
    // rely on.
    Listing& Bargain() {
        return Find([](const Listing& listing) { return listing.IsDiscounted() && listing.takesOffers; });
    }
    Listing& Superstar() {
        return Find([](const Listing& listing) { return listing.isSuperstar; });
    }
    Listing& CoinStar() {
        return Find([](const Listing& listing) { return listing.currency == Currency::Coin; });
    }
    // Needs at least one bid to have been placed.
    QString LastBid() { return market.bids.last().id; }
    /// The first of them comes before the first kick-off can move anyone.
    Footballer& Reserve(int index) { return Own().squad[Team::Starters + Team::BenchSize + index]; }
    // The bound is the name of a member of the suggestion: "min_ask", "max_ask" or
    // "suggested_ask". For a footballer already on the market the suggestion is refused, and the
    // missing member reads as 0.
    qint64 Ask(const Footballer& footballer, const char* bound) { return Suggestion(footballer.id)[bound].toInteger(); }
    /// Outside the starting eleven, and kept from it by his injury.
    Footballer& InjuredReserve() { return Own().squad.last(); }
    // Asks the hub instead of looking into the squad, so it tests what the coach would be shown.
    bool IsInSquad(const QString& footballerId) {
        const QJsonArray players = client.Get(TeamPath(u"/hub"_s))["players"].toArray();
        return std::ranges::any_of(players,
                                   [&](const QJsonValue& player) { return player["instance_id"] == footballerId; });
    }

    // Refers to the server's own market, so a change made here shows in the next answer. The
    // server and the coach belong to the base class and therefore exist before this initialiser
    // runs.
    Market& market = SeedMarket(server, coach);
};

TEST_F(DevServerMarketTest, AnswersReadIntoTheGamesRecords) {
    ExpectReadsInto<BuyListDto>(BuyList());
    ExpectReadsInto<OfferSlotsDto>(client.Get(MarketPath(u"/offer-slots"_s)));
    ExpectReadsInto<BuyResponseDto>(Buy(FromClub().id));
    // At the full price, so that the instant answer two lines below accepts it.
    const Answer bid = Bid(Bargain().id, Bargain().price);
    ExpectReadsInto<SubmitOfferResponseDto>(bid);
    ExpectReadsInto<ResolveOfferResponseDto>(OnOffer(bid["offer"]["offer_id"].toString(), "instant-answer"));
    ExpectReadsInto<ResolveOfferResponseDto>(
        OnOffer(Bid(FromClub().id, FromClub().price)["offer"]["offer_id"].toString(), "withdraw"));
    // Leaves a bid standing, so the list of offers has something to read. It is also answered
    // during the quarter of an hour below.
    Bid(FromClub().id, FromClub().price);
    ExpectReadsInto<OffersListDto>(client.Get(MarketPath(u"/offers"_s)));

    const Footballer& reserve = InjuredReserve();
    const Answer suggestion = Suggestion(reserve.id);
    ExpectReadsInto<SellSuggestionDto>(suggestion);
    // At the highest ask the footballer stays unsold long enough to collect offers. At the lowest
    // he would be gone within five minutes, as another test shows.
    ExpectReadsInto<ListingViewDto>(List(reserve, suggestion["max_ask"].toInteger()));
    server.AdvanceClock(15min);
    const Answer listings = client.Get(MarketPath(u"/listings"_s));
    // Stops the test here, because the lines below index the first offer.
    ASSERT_FALSE(listings.json[0]["offers"].toArray().isEmpty());
    ExpectReadsInto<QList<ListingViewDto>>(listings);
    ExpectReadsInto<ResolveOfferResponseDto>(OnOffer(listings.json[0]["offers"][0]["offer_id"].toString(), "accept"));
    const Answer updates = client.Get(MarketPath(u"/updates"_s));
    ASSERT_FALSE(updates["updates"].toArray().isEmpty());
    ExpectReadsInto<MarketUpdatesDto>(updates);
    // One list is null and the other empty, and the server has to take both.
    ExpectReadsInto<AckUpdatesResponseDto>(
        client.Post(MarketPath(u"/updates/ack"_s), {{"listing_ids", QJsonValue()}, {"offer_ids", QJsonArray()}}));

    wallet.cash = 0;
    const Answer shortfall = Buy(FromClub().id);
    // Compares with the members of a default record written out as JSON, so a member that is
    // missing and one too many are both noticed.
    EXPECT_EQ(MemberNames(shortfall["details"]), MemberNames(Document(Json::Serialize(ShopShortfallDto()))));
}

// Gives the first update of this kind, or a null value if there is none. Reading a member of null
// is harmless in QJsonValue, so a missing update fails the caller's comparison instead of crashing
// the test.
QJsonValue UpdateOfKind(const QJsonArray& updates, const char* kind) {
    const auto found = std::ranges::find_if(updates, [&](const QJsonValue& update) { return update["kind"] == kind; });
    return found == updates.end() ? QJsonValue() : *found;
}

TEST_F(DevServerMarketTest, AnInstantBuyPaysAtOnceAndTheFootballerJoinsTheSquad) {
    // Copied, because the purchase takes the listing off the list.
    const Listing listing = FromClub();
    const qint64 cash = wallet.cash;
    const Answer bought = Buy(listing.id);
    EXPECT_EQ(bought.serverTime, WireTime(server.Now()).toString().toLatin1());
    EXPECT_EQ(wallet.cash, cash - listing.price);
    // This balance travels as a string, the one in the wallet entries as a number.
    EXPECT_EQ(bought["balance_after"], QString::number(wallet.cash));
    EXPECT_EQ(bought["wallet"]["entries"][1]["balance"].toInteger(), wallet.cash);
    EXPECT_EQ(bought["player_instance"]["Name"], listing.footballer.name);
    const QString signing = bought["player_instance"]["ID"].toString();
    EXPECT_TRUE(IsInSquad(signing));
    const QJsonArray reserves = client.Get(TeamPath(u"/formation-setup"_s))["roster"]["reserves"].toArray();
    EXPECT_EQ(reserves.last()["instance_id"], signing);
    // The closing quote belongs to the search, or an id such as listing-1 would also be found
    // inside listing-12.
    EXPECT_FALSE(BuyList().body.contains(listing.id.toUtf8() + '"'));

    const Listing star = CoinStar();
    EXPECT_EQ(Buy(star.id)["currency"], "COIN");
    // The first purchase was paid in cash, so the coins are still at 1000 before this one.
    EXPECT_EQ(wallet.coins, 1000 - star.price);
    QStringList names;
    std::ranges::transform(Own().squad, std::back_inserter(names), &Footballer::name);
    // removeDuplicates returns how many entries it dropped, so 0 means that neither signing shares
    // a name with anyone in the squad.
    EXPECT_EQ(names.removeDuplicates(), 0);
}

TEST_F(DevServerMarketTest, ABidIsHeldUntilItIsAnsweredAndThenWinsOrComesBack) {
    const Listing wanted = FromClub();
    const qint64 cash = wallet.cash;
    const Answer bid = Bid(wanted.id, wanted.price);
    // The money leaves the wallet when the bid is placed, not when it is won.
    EXPECT_EQ(wallet.cash, cash - wanted.price);
    EXPECT_EQ(bid["wallet"]["entries"][1]["balance"].toInteger(), wallet.cash);
    EXPECT_EQ(bid["offer"]["status"], "pending");
    EXPECT_EQ(bid["offer"]["resolve_at"], WireTime(server.Now() + 2min));

    // Another club tops his bid on the game's own footballer.
    const Listing outbid = Bargain();
    Bid(outbid.id, LowestBid(outbid));
    // Written straight into the server's listing. The local copy stays as it was, so
    // LowestBid(outbid) still gives the amount the coach has bid and can be used in the checks
    // below.
    FindById(market.buyList, outbid.id)->rivalBid = LowestBid(outbid) + 10'000'000;
    const QJsonArray listed = BuyList()["slots"].toArray();
    EXPECT_TRUE(std::ranges::any_of(listed, [&](const QJsonValue& slot) {
        return slot["listing_id"] == outbid.id && slot["highest_offer_amount"] == LowestBid(outbid) + 10'000'000;
    }));

    // Both bids are due at this moment. The won one keeps the money it held and the other one
    // returns it, so only the price of the wanted footballer is missing.
    server.AdvanceClock(2min);
    EXPECT_EQ(wallet.cash, cash - wanted.price);
    EXPECT_TRUE(IsInSquad(wanted.footballer.id));
    const QJsonArray updates = Updates();
    const QJsonValue won = UpdateOfKind(updates, "offer_won");
    EXPECT_EQ(won["player_instance_id"], wanted.footballer.id);
    // Nothing moves on winning, as the price was taken with the bid. The refused bid below reports
    // its full amount coming back.
    EXPECT_EQ(won["resource_delta"], 0);
    const QJsonValue refused = UpdateOfKind(updates, "offer_rejected");
    EXPECT_EQ(refused["listing_id"], outbid.id);
    EXPECT_EQ(refused["resource_delta"].toInteger(), LowestBid(outbid));
    EXPECT_EQ(refused["resource_reason"], "transfer_offer_refund");
    QStringList statuses;
    for (const QJsonValue offer : client.Get(MarketPath(u"/offers"_s)).json.toArray()) {
        statuses.append(offer["status"].toString());
    }
    // Sorted so that the test does not depend on the order of the offers.
    statuses.sort();
    EXPECT_EQ(statuses, QStringList({u"accepted"_s, u"rejected"_s}));

    // The listing id named below is one from the buy list and not a sale of the coach, so it
    // counts for nothing while both offers are acknowledged.
    const QJsonArray offerIds{won["offer_id"], refused["offer_id"]};
    const Answer ack =
        client.Post(MarketPath(u"/updates/ack"_s), {{"listing_ids", QJsonArray{outbid.id}}, {"offer_ids", offerIds}});
    EXPECT_EQ(ack["offers_acked"], 2);
    EXPECT_EQ(ack["listings_acked"], 0);
    EXPECT_TRUE(Updates().isEmpty());
    // Acknowledging clears the answered bids from the offers too, not just from the updates.
    EXPECT_EQ(client.Get(MarketPath(u"/offers"_s)).json, QJsonArray());
}

TEST_F(DevServerMarketTest, AWithdrawnBidComesBackAndAnInstantAnswerDecidesAtOnce) {
    const qint64 cash = wallet.cash;
    const Listing listing = FromClub();
    const Answer withdrawn = OnOffer(Bid(listing.id, listing.price)["offer"]["offer_id"].toString(), "withdraw");
    EXPECT_EQ(withdrawn["offer"]["status"], "withdrawn");
    EXPECT_EQ(withdrawn["wallet"]["entries"][1]["balance"].toInteger(), cash);
    EXPECT_EQ(wallet.cash, cash);
    // Moves to the time at which the bid would have been answered, to show that a withdrawn one is
    // not decided after all.
    server.AdvanceClock(2min);
    EXPECT_TRUE(Updates().isEmpty());
    EXPECT_FALSE(IsInSquad(listing.footballer.id));

    const Listing bargain = Bargain();
    const Answer answered = OnOffer(Bid(bargain.id, bargain.price)["offer"]["offer_id"].toString(), "instant-answer");
    EXPECT_EQ(answered["accepted"], true);
    EXPECT_EQ(answered["offer"]["status"], "accepted");
    EXPECT_EQ(wallet.coins, 1000 - InstantAnswerPrice.amount);
    // The instant answer costs coins only. The cash was held with the bid and must not be taken a
    // second time.
    EXPECT_EQ(wallet.cash, cash - bargain.price);
    EXPECT_TRUE(IsInSquad(answered["player_instance"]["ID"].toString()));
    EXPECT_TRUE(Updates().isEmpty()) << "the coach has seen this answer";
}

TEST_F(DevServerMarketTest, WhileTheCoachIsAwayHisListingsSellEndOrClose) {
    // The three footballers are copied, because the sale and the swap below change who stands at
    // which place of the squad.
    const Footballer sold = Reserve(0);
    const Answer listed = List(sold, Ask(sold, "min_ask"));
    EXPECT_EQ(listed["expires_at"], WireTime(server.Now() + 6h));
    // Injured and priced at the top for a whole day, so he is still listed when the first one has
    // been sold.
    const Footballer unsold = InjuredReserve();
    List(unsold, Ask(unsold, "max_ask"), 24);
    const Footballer substitute = Own().squad[Team::Starters];
    List(substitute, Ask(substitute, "max_ask"));
    const qint64 cash = wallet.cash;

    server.AdvanceClock(5min);
    const QJsonValue sale = UpdateOfKind(Updates(), "listing_sold");
    const qint64 price = sale["amount"].toInteger();
    EXPECT_EQ(sale["player_instance_id"], sold.id);
    // The fee is a twentieth, in whole numbers. A sale at 1,000,000,000 costs 50,000,000 and
    // brings in 950,000,000.
    EXPECT_EQ(sale["fee_amount"].toInteger(), price / 20);
    EXPECT_EQ(sale["resource_delta"].toInteger(), price - price / 20);
    EXPECT_EQ(sale["resource_reason"], "transfer_market_sale");
    EXPECT_EQ(wallet.cash, cash + price - price / 20);
    EXPECT_FALSE(IsInSquad(sold.id));
    EXPECT_EQ(client.Get(MarketPath(u"/listings"_s)).json.toArray().size(), 2);

    // A kick-off has put the substitute in the line-up.
    Own().squad.swapItemsAt(1, Own().PlaceOf(substitute.id));
    // Brings the end of the day-long listing close, but still ahead of the clock, so that the next
    // line sees a cancellation and the expiry comes separately a minute later.
    std::ranges::find(market.sales, unsold.id, &Sale::footballerId)->expiresAt = server.Now() + 1min;
    // The clock has not moved since the swap, so asking for the updates is enough for a listing to
    // be cancelled when its footballer has become a starter.
    EXPECT_EQ(UpdateOfKind(Updates(), "listing_cancelled")["player_name"], substitute.name);
    server.AdvanceClock(1min);
    EXPECT_EQ(UpdateOfKind(Updates(), "listing_expired")["player_instance_id"], unsold.id);
    EXPECT_TRUE(IsInSquad(unsold.id));
    EXPECT_EQ(client.Get(MarketPath(u"/listings"_s)).json, QJsonArray());
}

// The footballer after him in the squad keeps his training, and the hub still has a record of each trainee.
TEST_F(DevServerMarketTest, AFootballerSoldInTrainingTakesHisOwnTrainingAlongAndNoOther) {
    // A copy, since Reserve(0) is someone else once he has been sold.
    const Footballer trainee = Reserve(0);
    // Set directly, for two neighbours in the squad. When the first leaves, the second moves into
    // his place, and his training must neither go along nor point to the wrong footballer.
    OwnSeason().trainings = {{u"forward"_s, {.footballerId = trainee.id, .startedAt = server.Now()}},
                             {u"defender"_s, {.footballerId = Reserve(1).id, .startedAt = server.Now()}}};
    List(trainee, Ask(trainee, "min_ask"));
    server.AdvanceClock(5min);
    ASSERT_FALSE(IsInSquad(trainee.id));
    EXPECT_EQ(OwnSeason().trainings.keys(), QStringList{u"defender"_s});
    EXPECT_EQ(client.Get(TeamPath(u"/hub"_s)).status, 200);
}

TEST_F(DevServerMarketTest, OffersOnAListingComeHighestFirstAndAreTakenOrTurnedDown) {
    const Footballer reserve = Reserve(0);
    List(reserve, Ask(reserve, "max_ask"));
    const QDateTime now = server.Now();
    // The third offer is the highest but begins ten minutes from now, so it must not be shown yet.
    // The other two are entered lowest first to prove that the answer sorts them.
    market.sales[0].offers = {{u"offer-low"_s, 1'000'000'000, now, now + 30min},
                              {u"offer-high"_s, 1'500'000'000, now, now + 30min},
                              {u"offer-later"_s, 1'900'000'000, now + 10min, now + 40min}};
    // Collects the amounts in the order of the answer, which is what is being tested here.
    const auto amounts = [&] {
        QList<qint64> seen;
        for (const QJsonValue offer : client.Get(MarketPath(u"/listings"_s)).json[0]["offers"].toArray()) {
            seen.append(offer["amount"].toInteger());
        }
        return seen;
    };
    EXPECT_EQ(amounts(), QList<qint64>({1'500'000'000, 1'000'000'000}));
    EXPECT_EQ(OnOffer(u"offer-high"_s, "decline").status, 204);
    EXPECT_EQ(amounts(), QList<qint64>({1'000'000'000}));

    const qint64 cash = wallet.cash;
    const Answer accepted = OnOffer(u"offer-low"_s, "accept");
    EXPECT_EQ(accepted["accepted"], true);
    EXPECT_EQ(accepted["offer"]["player_name"], reserve.name);
    // The offer of 1,000,000,000 less its twentieth.
    EXPECT_EQ(wallet.cash, cash + 950'000'000);
    EXPECT_FALSE(IsInSquad(reserve.id));
    // The whole listing goes with the sale, including the offer that had yet to appear.
    EXPECT_EQ(client.Get(MarketPath(u"/listings"_s)).json, QJsonArray());
    // The coach did this himself, so there is no news to give him.
    EXPECT_TRUE(Updates().isEmpty());
}

TEST_F(DevServerMarketTest, TheBuyListRenewsOnTheClockAndForCoins) {
    // Takes the place of a single answer: the next request fails and the one after it gets the
    // real list.
    server.Override(u"GET"_s, u"/market/buy-list"_s, ErrorResponse({500, u"internal_error"_s}));
    EXPECT_EQ(BuyList().status, 500);
    const Answer first = BuyList();
    // Gathers only the listings priced in cash. The checks that no id survives a renewal therefore
    // say nothing about those priced in coins.
    const auto idsOf = [](const Answer& list) {
        QStringList ids;
        for (const QJsonValue slot : list["slots"].toArray()) {
            if (slot["currency"] == "CASH") {
                ids.append(slot["listing_id"].toString());
            }
        }
        return ids;
    };
    const QJsonArray listed = first["slots"].toArray();
    const QString now = WireTime(server.Now()).toString();
    // The times are compared as strings, which works because both are written in the same ISO
    // form, where alphabetical order is the order of time.
    EXPECT_TRUE(std::ranges::any_of(listed, [&](const QJsonValue& slot) {
        return slot["is_superstar"] == true && !slot["superstar_campaign_id"].toString().isEmpty() &&
               slot["expires_at"].toString() > now;
    }));
    EXPECT_TRUE(std::ranges::any_of(listed, [&](const QJsonValue& slot) {
        return slot["is_system"] == true && slot["is_discounted"] == true && slot["is_star"] == false &&
               slot["discount_percent"].toInt() >= 1 && slot["discount_percent"].toInt() <= 99 &&
               slot["display_price"].toInteger() > slot["price"].toInteger() && slot["expires_at"].toString() > now;
    }));

    const Answer paid = client.Post(MarketPath(u"/buy-list/refresh"_s));
    EXPECT_EQ(wallet.coins, 1000 - RefreshPrice.amount);
    // Paying brings new listings but leaves the time of the next regular renewal alone.
    EXPECT_EQ(paid["refresh_at"], first["refresh_at"]);
    for (const QString& id : idsOf(first)) {
        EXPECT_FALSE(idsOf(paid).contains(id));
    }

    // Read late, the list is renewed once, and its next renewal keeps to the clock.
    const qint64 interval = first["refresh_interval_sec"].toInteger();
    // Two and a half intervals. Take an interval of 60 with the first renewal due at 60: the clock
    // then reads 150, the renewals of 60 and 120 are past and the next is due at 180, which is the
    // first time plus two intervals.
    server.AdvanceClock(std::chrono::seconds(interval * 5 / 2));
    const Answer late = BuyList();
    const QDateTime refreshAt = QDateTime::fromString(first["refresh_at"].toString(), Qt::ISODateWithMs);
    EXPECT_EQ(late["refresh_at"], WireTime(refreshAt.addSecs(2 * interval)));
    EXPECT_EQ(late["slots"].toArray().size(), listed.size());
    for (const QString& id : idsOf(paid)) {
        EXPECT_FALSE(idsOf(late).contains(id));
    }
    EXPECT_EQ(client.Post(MarketPath(u"/buy-list/refresh"_s)).status, 200);
}

TEST_F(DevServerMarketTest, ThirtyListingsAreNamedApartFromTheSquadAndEachOther) {
    // Seeds the market again, this time with thirty listings, in place of the one the fixture
    // made.
    SeedMarket(server, coach, 30);
    QStringList names;
    std::ranges::transform(Own().squad, std::back_inserter(names), &Footballer::name);
    for (const QJsonValue slot : BuyList()["slots"].toArray()) {
        names.append(slot["name"].toString());
    }
    // Makes sure that all thirty were listed, or the check for duplicates would prove less than it
    // seems to.
    EXPECT_EQ(names.size(), Own().squad.size() + 30);
    EXPECT_EQ(names.removeDuplicates(), 0);
}

// One row of the table: the expected code, what to prepare, and the request to be refused. Both
// functions are plain pointers, so a lambda used here cannot capture anything and has to find what
// it needs through the test.
struct Refused {
    const char* code;
    void (*arrange)(DevServerMarketTest& test);
    Answer (*request)(DevServerMarketTest& test);
};

// GoogleTest finds this overload by the type of its argument and prints the code for a failing
// row, where it would otherwise dump the bytes of the struct.
void PrintTo(const Refused& refused, std::ostream* stream) {
    *stream << refused.code;
}

class DevServerMarketRefusalTest : public DevServerMarketTest, public testing::WithParamInterface<Refused> {};

TEST_P(DevServerMarketRefusalTest, RefusesWithItsCodeAndChangesNothing) {
    // Runs before the first snapshot, so the changes made in preparation are not mistaken for
    // effects of the refused request.
    GetParam().arrange(*this);
    // Joins the buy list, the sales, the bids and the hub into one text. Nothing moves the clock
    // between the two snapshots, so a difference comes from the request.
    const auto world = [&] {
        return BuyList().body + client.Get(MarketPath(u"/listings"_s)).body +
               client.Get(MarketPath(u"/offers"_s)).body + client.Get(TeamPath(u"/hub"_s)).body;
    };
    const QByteArray before = world();
    EXPECT_EQ(GetParam().request(*this).Code(), QLatin1String(GetParam().code));
    EXPECT_EQ(world(), before);
}

using Test = DevServerMarketTest;

// For rows where the freshly seeded market is already enough.
void Nothing(Test&) {}

// Three listings at the highest ask. They bring the squad to the point where one more listing is
// refused with squad_floor, and they serve the rows that need a footballer who is already on the
// market.
void ListTheReserves(Test& test) {
    for (int index = 0; index < 3; ++index) {
        test.List(test.Reserve(index), test.Ask(test.Reserve(index), "max_ask"));
    }
}

// Where a rule has a limit, the row stands right next to it: one coin or one unit of cash short,
// one above the highest ask, one below the lowest. The amounts come from the server's own
// constants and functions, so the rows follow when a price changes.
INSTANTIATE_TEST_SUITE_P(
    Rules, DevServerMarketRefusalTest,
    testing::Values(
        Refused{"shop_shortfall", [](Test& test) { test.wallet.coins = RefreshPrice.amount - 1; },
                [](Test& test) { return test.client.Post(test.MarketPath(u"/buy-list/refresh"_s)); }},
        Refused{"shop_shortfall", [](Test& test) { test.wallet.cash = test.FromClub().price - 1; },
                [](Test& test) { return test.Buy(test.FromClub().id); }},
        Refused{"shop_shortfall", [](Test& test) { test.wallet.cash = LowestBid(test.Bargain()) - 1; },
                [](Test& test) { return test.Bid(test.Bargain().id, LowestBid(test.Bargain())); }},
        Refused{"shop_shortfall",
                [](Test& test) {
                    // The bid has to be placed first, as there must be something to answer. Only
                    // the coins are then cut to one below the price of an instant answer.
                    test.Bid(test.Bargain().id, test.Bargain().price);
                    test.wallet.coins = InstantAnswerPrice.amount - 1;
                },
                [](Test& test) { return test.OnOffer(test.LastBid(), "instant-answer"); }},
        Refused{"listing_unavailable", Nothing, [](Test& test) { return test.Buy(u"listing-1"_s); }},
        Refused{"listing_unavailable", Nothing,
                [](Test& test) { return test.client.Delete(test.MarketPath(u"/listings/listing-1"_s)); }},
        Refused{"offer_unavailable", Nothing, [](Test& test) { return test.OnOffer(u"bid-1"_s, "withdraw"); }},
        Refused{"offer_unavailable", [](Test& test) { test.Bid(test.Superstar().id, test.Superstar().price); },
                [](Test& test) { return test.OnOffer(test.LastBid(), "instant-answer"); }},
        Refused{"offer_unavailable", [](Test& test) { test.Bid(test.Bargain().id, test.Bargain().price); },
                [](Test& test) { return test.OnOffer(test.LastBid(), "decline"); }},
        Refused{"offer_unavailable",
                [](Test& test) { test.List(test.Reserve(0), test.Ask(test.Reserve(0), "max_ask")); },
                [](Test& test) { return test.OnOffer(test.market.sales[0].offers[0].id, "accept"); }},
        Refused{"offer_slots_full",
                [](Test& test) {
                    // Fills the slots with bids on the first listings of the list. The request
                    // then bids on the last one, which must not be among them, so the list has to
                    // be longer than the number of slots.
                    for (int bid = 0; bid < OfferSlots; ++bid) {
                        const Listing& listing = test.market.buyList[bid];
                        test.Bid(listing.id, listing.price);
                    }
                },
                [](Test& test) { return test.Bid(test.market.buyList.last().id, test.market.buyList.last().price); }},
        Refused{"self_offer", [](Test& test) { test.List(test.Reserve(0), test.Ask(test.Reserve(0), "max_ask")); },
                [](Test& test) { return test.Bid(test.market.sales[0].id, test.market.sales[0].ask); }},
        Refused{"listing_slots_full",
                [](Test& test) {
                    // Adds ten more footballers, so that the slots run out before the squad
                    // becomes too small. Each twin is a copy with an id and a name of its own, and
                    // Reserve(0) itself stays unchanged and unlisted for the request.
                    for (int more = 0; more < 10; ++more) {
                        Footballer footballer = test.Reserve(0);
                        footballer.id += u"-twin-%1"_s.arg(more);
                        footballer.name += u" %1"_s.arg(more);
                        test.Own().squad.append(footballer);
                    }
                    // Walks backwards from the end of the squad, where the twins are: first twin
                    // 9, then twin 8 and so on.
                    for (int listed = 0; listed < ListingSlots; ++listed) {
                        const Footballer& footballer = test.Own().squad[test.Own().squad.size() - 1 - listed];
                        test.List(footballer, test.Ask(footballer, "max_ask"));
                    }
                },
                [](Test& test) { return test.List(test.Reserve(0), test.Ask(test.Reserve(0), "max_ask")); }},
        Refused{"squad_floor", ListTheReserves,
                [](Test& test) {
                    // The substitute's ask is within range, so the three reserves already listed
                    // are the reason for the refusal.
                    const Footballer& substitute = test.Own().squad[Team::Starters];
                    return test.List(substitute, test.Ask(substitute, "max_ask"));
                }},
        Refused{"player_in_starting_xi", Nothing, [](Test& test) { return test.List(test.Own().squad[1], 1); }},
        Refused{"player_already_listed", ListTheReserves,
                [](Test& test) { return test.List(test.Reserve(0), test.Ask(test.Reserve(0), "suggested_ask")); }},
        Refused{"no_supply_to_refresh",
                [](Test& test) {
                    // Uses up the paid refreshes of one interval. The clock stands where it was,
                    // so the request falls into the same interval.
                    for (int paid = 0; paid < PaidRefreshesPerInterval; ++paid) {
                        test.client.Post(test.MarketPath(u"/buy-list/refresh"_s));
                    }
                },
                [](Test& test) { return test.client.Post(test.MarketPath(u"/buy-list/refresh"_s)); }},
        Refused{"offer_too_low", Nothing,
                [](Test& test) { return test.Bid(test.FromClub().id, LowestBid(test.FromClub()) - 1); }},
        Refused{"offer_too_low",
                [](Test& test) {
                    // Bids the least that is allowed and also beats the highest bid: with a lowest
                    // bid of 80 and a standing bid of 95 he offers 96. The request then offers
                    // exactly the highest bid, which is not enough.
                    const Listing& listing = test.FromClub();
                    test.Bid(listing.id, std::max(LowestBid(listing), HighestBid(test.market, listing) + 1));
                },
                [](Test& test) { return test.Bid(test.FromClub().id, HighestBid(test.market, test.FromClub())); }},
        Refused{"ask_out_of_range", Nothing,
                [](Test& test) { return test.List(test.Reserve(0), test.Ask(test.Reserve(0), "max_ask") + 1); }},
        Refused{"ask_out_of_range", Nothing,
                [](Test& test) { return test.List(test.Reserve(0), test.Ask(test.Reserve(0), "min_ask") - 1); }},
        Refused{"player_on_market", ListTheReserves, [](Test& test) { return test.Suggestion(test.Reserve(0).id); }},
        Refused{"player_not_on_team", Nothing, [](Test& test) { return test.Suggestion(u"nobody"_s); }},
        Refused{"player_not_on_team", Nothing, [](Test& test) {
                    // A complete footballer with an id that the squad does not hold, so the
                    // refusal can only come from looking up the id.
                    Footballer stranger = test.Reserve(0);
                    stranger.id = u"stranger"_s;
                    return test.List(stranger, 1);
                }}));

} // namespace
