/*
 * Runs buy-list slots, given as JSON, through the rule that picks offers, then through the state
 * that keeps them for a team. A read or a market answer changes the kept offers, and the state
 * reports that as "changed" and as a badge going on or off, which the tests collect in `happened`
 * and compare in order. The state needs a synchronised clock before it keeps anything, so the
 * tests call SyncClock() ahead of the reads they expect to count. Seen listings are also written
 * to the preferences, from which a later state picks them up.
 */
#include "market/MarketOffersFixture.h"
#include "market/offers/MarketOfferPolicy.h"
#include "platform/storage/Preferences.h"
#include "support/Outcome.h"
#include "support/ServiceTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using MarketOffersStateTest = MarketOffersFixture<ServiceTest>;

// Ten minutes before the expiry in Discount. The row that moves that expiry to 12:00:00 therefore
// lands exactly on Now, and an offer ending at this very moment is already over.
const Instant Now = *Instant::Parse(u"2026-03-01T12:00:00Z"_s);

// Rows differ from a valid slot by as little as possible, so a failure points at one condition.
// The percentage is tested at its edge, with 99 accepted and 100 refused, and a display price of
// 700 equal to the price is no discount.
TEST(MarketOfferPolicyTest, OnlyALiveSuperstarOfACampaignOrARealCashDiscountIsAnOffer) {
    const auto slot = [](const QString& json) { return Json::Parse<BuyListSlotDto>(json); };
    // Takes the JSON by value because replace() edits in place. A `from` that isn't found leaves
    // the text as it was, so a row must quote the fixture's JSON exactly or it tests the unchanged
    // slot.
    const auto changed = [](QString json, const QString& from, const QString& to) { return json.replace(from, to); };
    const std::pair<QString, bool> cases[] = {
        {Superstar, true},
        {Discount, true},
        {Plain, false},
        {changed(Superstar, u"\"CASH\""_s, u"\"COIN\""_s), false},
        {changed(Superstar, u"\"CASH\""_s, u"\"cash\""_s), false},
        {changed(Superstar, u"\"c\""_s, u"\"\""_s), false},
        {changed(Superstar, u"\"is_superstar\":true"_s, u"\"is_superstar\":true,\"is_discounted\":true"_s), true},
        {changed(changed(Discount, u"\"is_system\""_s, u"\"is_superstar\""_s), u"\"listing_id\""_s,
                 u"\"superstar_campaign_id\":\"\",\"listing_id\""_s),
         false},
        {changed(Discount, u"\"price\":700"_s, u"\"price\":0"_s), false},
        {changed(Discount, u"\"listing_id\":\"d\""_s, u"\"listing_id\":\"\""_s), false},
        {changed(Discount, u"12:10:00Z"_s, u"12:00:00Z"_s), false},
        {changed(Discount, u"\"expires_at\":\"2026-03-01T12:10:00Z\","_s, u""_s), false},
        {changed(Discount, u"\"discount_percent\":30"_s, u"\"discount_percent\":100"_s), false},
        {changed(Discount, u"\"discount_percent\":30"_s, u"\"discount_percent\":99"_s), true},
        {changed(Discount, u",\"discount_percent\":30"_s, u""_s), false},
        {changed(Discount, u"\"display_price\":1000"_s, u"\"display_price\":700"_s), false},
        {changed(Discount, u"\"is_system\":true"_s, u"\"is_system\":false"_s), false},
        {changed(Discount, u"\"is_system\":true"_s, u"\"is_system\":true,\"is_star\":true"_s), false},
    };
    for (const auto& [json, isOffer] : cases) {
        EXPECT_EQ(MarketOfferPolicy::IsCandidate(slot(json), Now), isOffer) << qPrintable(json);
    }

    // The last slot is the discount again under the same listing id, at 650. The first one wins,
    // so the price stays 700, and the result keeps the order of the input with Plain left out.
    const auto candidates = MarketOfferPolicy::Candidates(
        {slot(Plain), slot(Discount), slot(Superstar), slot(changed(Discount, u"700"_s, u"650"_s))}, Now);
    ASSERT_EQ(candidates.size(), 2);
    EXPECT_EQ(candidates[0].price, 700);
    EXPECT_EQ(MarketOfferPolicy::Type(candidates[0]), u"system_player_discount"_s);
    EXPECT_EQ(MarketOfferPolicy::Type(candidates[1]), u"superstar"_s);
}

TEST_F(MarketOffersStateTest, NothingIsKeptBeforeTheServersClockIsKnown) {
    // A read that comes too early is dropped without an event, and syncing the clock doesn't bring
    // it back: the list has to be read again.
    Read({Superstar});
    EXPECT_THAT(offers.Current(), IsEmpty());
    EXPECT_THAT(happened, IsEmpty());

    SyncClock();
    // Discount comes twice and is kept once. The whole read gives one "changed", followed by the
    // badge.
    Read({Plain, Discount, Superstar, Discount});
    EXPECT_THAT(CurrentIds(), ElementsAre(u"d"_s, u"s"_s));
    EXPECT_EQ(offers.LeagueId(), u"L"_s);
    EXPECT_THAT(happened, ElementsAre(u"changed"_s, u"transfer_market on"_s));
}

TEST_F(MarketOffersStateTest, TheBadgeIsRaisedOnlyWhenItChangesForFreshOffersOrAnUnreadFeed) {
    SyncClock();
    // The second read brings the same two offers. It still reports "changed", but the badge is
    // already on and isn't raised again.
    Read({Discount, Superstar});
    Read({Discount, Superstar});
    EXPECT_THAT(std::exchange(happened, {}), ElementsAre(u"changed"_s, u"transfer_market on"_s, u"changed"_s));

    // With "s" still unseen the badge stays on and no event comes. The next call marks the last
    // fresh one and turns it off, and marking "s" once more is silent. After that the feed alone
    // moves the badge.
    offers.MarkSeen({u"d"_s});
    EXPECT_TRUE(offers.HasFresh());
    offers.MarkSeen({u"s"_s, u"d"_s});
    offers.MarkSeen({u"s"_s});
    offers.SetFeedHasUpdates(true);
    offers.SetFeedHasUpdates(false);
    EXPECT_THAT(std::exchange(happened, {}),
                ElementsAre(u"transfer_market off"_s, u"transfer_market on"_s, u"transfer_market off"_s));
    // Entries are a team id and a listing id, stored once however often the listing was marked.
    // The team prefix is what lets the same listing be fresh for another team.
    EXPECT_EQ(Preferences::Instance()->GetString(u"SeenMarketOffersData"_s), uR"(["T:d","T:s"])"_s);

    // Seen under one team, a listing is fresh for another.
    offers.ResetForTeam(u"T"_s);
    // Changing team empties the offers and the league id. The two resets and the read after them
    // add up to just two "changed" events.
    offers.ResetForTeam(u"U"_s);
    EXPECT_THAT(offers.Current(), IsEmpty());
    EXPECT_TRUE(offers.LeagueId().isEmpty());
    Read({Discount}, u"U"_s);
    EXPECT_THAT(happened, ElementsAre(u"changed"_s, u"changed"_s, u"transfer_market on"_s));

    ServiceLocator::Remove<MarketOffersState>();
    // A new state has no memory of its own, so it can know that both listings were seen by team T
    // only through the preferences.
    MarketOffersState later;
    later.Replace(u"T"_s, {}, Json::Parse<BuyListDto>(BuyList({Discount, Superstar})));
    EXPECT_FALSE(later.HasFresh());
}

TEST_F(MarketOffersStateTest, AnOfferGoesWhenItExpiresAndWhenTheTeamGetsIt) {
    SyncClock();
    Read({Discount, Superstar});
    // Leaves "d" as the sole fresh offer, so that its expiry must also take the badge down.
    offers.MarkSeen({u"s"_s});
    happened.clear();

    // Stops one millisecond short of the 12:10:00 expiry, where the offer still stands; the next
    // millisecond removes it.
    clock.Advance(10min - 1ms);
    EXPECT_THAT(CurrentIds(), ElementsAre(u"d"_s, u"s"_s));
    clock.Advance(1ms);
    EXPECT_THAT(CurrentIds(), ElementsAre(u"s"_s));
    EXPECT_THAT(std::exchange(happened, {}), ElementsAre(u"changed"_s, u"transfer_market off"_s));

    market.InstantBuy(u"T"_s, u"s"_s, {}, {});
    http.Answer(uR"({"player_instance":{"ID":"p"}})"_s);
    EXPECT_THAT(offers.Current(), IsEmpty());
    // "s" went with the purchase above, so removing it again and pruning an empty state must add
    // no second "changed".
    offers.Remove(u"s"_s);
    offers.Prune();
    EXPECT_THAT(happened, ElementsAre(u"changed"_s));
}

TEST_F(MarketOffersStateTest, EachAnswerThatGivesTheTeamAListingTakesItsOffer) {
    SyncClock();
    // Pairs a service call with an answer that hands listing "d" to the team: an accepted bid in
    // the list, an instant answer that was accepted, and a won offer in the feed.
    const std::pair<std::function<void()>, QString> wins[] = {
        {[&] { market.GetOffers(u"T"_s, {}, {}); }, uR"([{"listing_id":"d","offer_id":"o","status":"accepted"}])"_s},
        {[&] { market.InstantAnswer(u"T"_s, u"o"_s, {}, {}); },
         uR"({"accepted":true,"offer":{"listing_id":"d","offer_id":"o"}})"_s},
        {[&] { market.GetUpdates(u"T"_s, {}, {}); }, uR"({"updates":[{"kind":"offer_won","listing_id":"d"}]})"_s},
    };
    for (const auto& [call, answer] : wins) {
        // Reads the list anew in each round, so that the answer has a "d" to take away.
        Read({Discount, Superstar});
        call();
        http.Answer(answer);
        EXPECT_THAT(CurrentIds(), ElementsAre(u"s"_s)) << qPrintable(answer);
    }
    // These answers name "s" too, but a pending bid or a rejected one doesn't give the team the
    // player, so the offer must stay.
    market.GetOffers(u"T"_s, {}, {});
    http.Answer(uR"([{"listing_id":"s","offer_id":"o","status":"pending"}])"_s);
    market.GetUpdates(u"T"_s, {}, {});
    http.Answer(uR"({"updates":[{"kind":"offer_rejected","listing_id":"s"}]})"_s);
    EXPECT_THAT(CurrentIds(), ElementsAre(u"s"_s));
}

TEST_F(MarketOffersStateTest, ARefreshGivesTheListOrNoneAndNeverFails) {
    SyncClock();
    Outcome<std::optional<BuyListDto>> read = offers.RefreshAsync(u"T"_s);
    http.Answer(BuyList({Plain, Superstar}));
    ASSERT_TRUE(read.Get());
    // The caller gets the list as the server sent it, Plain included, while the state keeps just
    // the superstar.
    EXPECT_EQ(read.Get()->listingSlots.size(), 2);
    EXPECT_THAT(CurrentIds(), ElementsAre(u"s"_s));

    // A server error ends as an empty optional, and the offers of the earlier read are left in
    // place.
    Outcome<std::optional<BuyListDto>> refused = offers.RefreshAsync(u"T"_s);
    http.Refuse(u"internal_error"_s, 500);
    EXPECT_FALSE(refused.Get());
    EXPECT_THAT(CurrentIds(), ElementsAre(u"s"_s));

    // Without a team id, or without the market service, the refresh gives an empty result and
    // sends nothing. The count of two requests below covers the two refreshes before these.
    EXPECT_FALSE(Outcome(offers.RefreshAsync({})).Get());
    ServiceLocator::Remove<TransferMarketService>();
    EXPECT_FALSE(Outcome(offers.RefreshAsync(u"T"_s)).Get());
    EXPECT_EQ(http.requests.size(), 2);
}

} // namespace
