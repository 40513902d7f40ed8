/*
 * Tests buying energy drinks and clinic treatments. The fixture starts with 100 coins and 30 cash,
 * and with a tackling policy and a care offer already cached for team T. A purchase is answered by
 * the scripted server, after which the tests compare the balances, the two caches and the recorded
 * analytics.
 */
#include "team/care/PlayerCareService.h"

#include "foundation/store/Keys.h"
#include "support/RecordedAnalytics.h"
#include "support/ServiceTest.h"
#include "team/leagues/LeagueEvents.h"
#include "team/tactics/TeamPolicyService.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString Team = u"T"_s;

class PlayerCareServiceTest : public ServiceTest {
protected:
    PlayerCareServiceTest() {
        DataManager::Set<CoinAmount>(100);
        DataManager::Set<CashAmount>(30);
        // Each request is answered before the next is sent, so that every answer reaches its own
        // call. The offer lists a treatment of p for 25 next to a null entry; others cost 10 per
        // match.
        policy.GetTeamManagementPolicy(Team, {}, {});
        http.Answer(uR"({"current_tackling":"normal"})"_s);
        care.GetPlayerCareOffer(Team, {}, {});
        http.Answer(uR"({"energy_drink_price":50,"energy_drink_currency":"COIN","clinic_currency":"CASH",
            "clinic_price_per_match":10,"clinic_treatments":[null,{"player_instance_id":"p","price":25}]})"_s);
    }

    static QString Balances() {
        return DataManager::Get<CoinAmount>().ToString() + u'/' + DataManager::Get<CashAmount>().ToString();
    }

    // The cached tackling style serves as the sign of whether the team's policy data is still
    // held.
    bool IsTeamCached() const { return !policy.CachedTacklingStyle(Team).isEmpty(); }

    TeamPolicyService& policy = Register<TeamPolicyService>();
    PlayerCareService& care = Register<PlayerCareService>();
    RecordedAnalytics analytics;
};

TEST_F(PlayerCareServiceTest, TheOfferAnswersOnlyForItsTeamAndUntilTheStatusChanges) {
    care.GetPlayerCareOffer(u"other"_s, Note(u"other"_s), NoteError());
    http.Answer(u"null"_s);
    // No answer is scripted here: the offer for T comes from the cache, untouched by the other
    // team's failed request.
    care.GetPlayerCareOffer(Team, Note(u"held"_s), NoteError());
    EXPECT_THAT(happened, ElementsAre(u"خطا در دریافت اطلاعات درمانگاه"_s, u"held"_s));

    ServiceLocator::Find<EventService>().PropagateEvent(TeamStatusChangedEvent(), {});
    EXPECT_FALSE(care.CachedOffer(Team));
}

TEST_F(PlayerCareServiceTest, AnUnlistedTreatmentIsPricedByTheMatch) {
    const auto offer = care.CachedOffer(Team);
    // A listed price ignores the number of matches. Unlisted q pays 3 × 10 = 30, and a negative
    // count gives 0. The total adds up the listed treatments and skips the null.
    EXPECT_EQ(offer->GetClinicPrice(u"p"_s, 3), 25);
    EXPECT_EQ(offer->GetClinicPrice(u"q"_s, 3), 30);
    EXPECT_EQ(offer->GetClinicPrice(u"q"_s, -1), 0);
    EXPECT_EQ(offer->ClinicTotalPrice(), 25);
}

TEST_F(PlayerCareServiceTest, ADrinkIsChargedLocallyAndRepricesTheOfferItDrops) {
    // Holding the offer keeps it readable after the cache lets go of it, and shows that the next
    // price of 80 is written into this same object.
    const auto offer = care.CachedOffer(Team);
    care.BuyEnergyDrink(Team, Note(u"bought"_s), NoteError());
    EXPECT_EQ(http.Last(), u"POST /api/v1/football-domain/team-instances/T/player-care/energy-drink"_s);
    http.Answer(uR"({"price_paid":50,"next_price":80})"_s);

    EXPECT_THAT(happened, ElementsAre(u"bought"_s));
    // The answer carries no wallet, so 100 − 50 is worked out locally from the price paid.
    EXPECT_EQ(Balances(), u"50/30"_s);
    EXPECT_EQ(offer->energyDrinkPrice, 80);
    EXPECT_FALSE(care.CachedOffer(Team));
    EXPECT_THAT(
        analytics.Named(u"resource_flow"_s),
        ElementsAre(
            u"resource_flow flow_type=Sink, currency=Coin, item_type=PlayerCare, item_id=energy_drink, amount=50"_s));
}

TEST_F(PlayerCareServiceTest, ACashPriceStaysCashAfterTheOfferWasDroppedAndStopsAtZero) {
    care.TreatInjury(Team, u"p"_s, {}, {});
    EXPECT_EQ(http.Last(), u"POST /api/v1/football-domain/team-instances/T/player-care/treat/p"_s);
    // A free treatment records no spending, yet it still drops the offer and the policy, as the
    // player's state has changed.
    http.Answer(uR"({"price_paid":0})"_s);
    EXPECT_THAT(analytics.All(), IsEmpty());
    EXPECT_FALSE(care.CachedOffer(Team));
    EXPECT_FALSE(IsTeamCached());

    // The offer with its currency is already gone, but the price is still taken from cash. Of 30,
    // paying 45 leaves 0, not a negative balance.
    care.TreatInjury(Team, u"q"_s, {}, {});
    http.Answer(uR"({"price_paid":45})"_s);
    EXPECT_EQ(Balances(), u"100/0"_s);
}

TEST_F(PlayerCareServiceTest, AFailedPurchaseChargesNothingAndOnlyARefusalKeepsTheOffer) {
    ApiFailure failure;
    const auto keep = [&failure](const ApiFailure& reported) { failure = reported; };
    care.TreatInjury(Team, u"p"_s, {}, keep);
    // A refusal changes nothing on the server, so both caches stay. The failure carries an offer
    // whose key joins the team and the player.
    http.Refuse(u"insufficient_funds"_s);
    EXPECT_EQ(failure.code, u"insufficient_funds"_s);
    EXPECT_EQ(failure.offer.value().contextKey, u"clinic_shortfall:T:p"_s);
    EXPECT_EQ(failure.offer.value().playerInstanceId, u"p"_s);
    EXPECT_TRUE(care.CachedOffer(Team) && IsTeamCached());

    care.BuyEnergyDrink(Team, {}, keep);
    // An unreadable answer leaves the outcome open: both caches go so they are read afresh, but no
    // coins are taken.
    http.Answer(u"<html>"_s);
    EXPECT_FALSE(failure.offer || care.CachedOffer(Team) || IsTeamCached());
    EXPECT_EQ(failure.message, u"خطا در خرید نوشیدنی انرژی‌زا"_s);
    EXPECT_EQ(Balances(), u"100/30"_s);
}

} // namespace
