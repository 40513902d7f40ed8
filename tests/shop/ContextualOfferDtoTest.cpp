/*
 * Pins down which offers pass IsValid and how an offer is read from the server's JSON. The
 * validity test takes a fresh fixture offer for each case, applies one change to it and compares
 * the verdict, so a failure points at that change. The reading test parses a full object, in which
 * each field has its own value, and then a nearly empty one, to tell a misread name from a
 * default.
 */
#include "shop/service/ContextualOfferDto.h"

#include "shop/ShopFixtures.h"
#include "support/Testing.h"

namespace {

using Change = std::function<void(ContextualOfferDto&)>;

TEST(ContextualOfferDtoTest, APackNamesWhatItSellsWithAmountsInBoundsAndAReminderSellsNothing) {
    // Turns a pack into a reminder by changing the kind and emptying what describes a sale. Later
    // cases capture this lambda by reference, so it has to be declared before the table and
    // outlive it.
    const auto reminder = [](ContextualOfferDto& offer) {
        offer.kind = u"reminder"_s;
        offer.packageCode.clear();
        offer.iapProductId.clear();
        offer.currencyCode.clear();
        offer.rewardAmount.reset();
        offer.price.reset();
    };
    // The first case changes nothing and must be valid; without it, the invalid cases could fail
    // for a fault in the fixture rather than for their own change. Limits are tested on both
    // sides: a discount passes at 0 and 99 and fails at -1 and 100, and a comparison amount passes
    // at 499 and fails at 500. The limits of 500 and 49'000 hold for the fixture's own reward and
    // price, which those cases leave alone, so a change to the fixture can move them.
    const std::pair<Change, bool> cases[] = {
        {[](ContextualOfferDto&) {}, true},
        {[](ContextualOfferDto& offer) { offer.activationId.clear(); }, false},
        {[](ContextualOfferDto& offer) { offer.campaignCode.clear(); }, false},
        {[](ContextualOfferDto& offer) { offer.offerType.clear(); }, false},
        {[](ContextualOfferDto& offer) { offer.context.reset(); }, false},
        {[](ContextualOfferDto& offer) { offer.context->contextKey.clear(); }, false},
        {[](ContextualOfferDto& offer) { offer.startedAt = Instant(); }, false},
        {[](ContextualOfferDto& offer) { offer.expiresAt = offer.startedAt; }, false},
        {[](ContextualOfferDto& offer) { offer.serverTime = Instant(); }, false},
        {[](ContextualOfferDto& offer) { offer.kind = u"IAP"_s; }, false},
        {[](ContextualOfferDto& offer) { offer.packageCode.clear(); }, false},
        {[](ContextualOfferDto& offer) { offer.iapProductId.clear(); }, false},
        {[](ContextualOfferDto& offer) { offer.currencyCode = u"CASH"_s; }, true},
        {[](ContextualOfferDto& offer) { offer.currencyCode = u"coin"_s; }, false},
        {[](ContextualOfferDto& offer) { offer.rewardAmount = 0; }, false},
        {[](ContextualOfferDto& offer) { offer.rewardAmount.reset(); }, false},
        {[](ContextualOfferDto& offer) { offer.price = 0; }, false},
        {[](ContextualOfferDto& offer) { offer.comparisonRewardAmount = 0; }, true},
        {[](ContextualOfferDto& offer) { offer.comparisonRewardAmount = 499; }, true},
        {[](ContextualOfferDto& offer) { offer.comparisonRewardAmount = 500; }, false},
        {[](ContextualOfferDto& offer) { offer.comparisonRewardAmount = -1; }, false},
        {[](ContextualOfferDto& offer) { offer.originalPrice = 49'001; }, true},
        {[](ContextualOfferDto& offer) { offer.originalPrice = 49'000; }, false},
        {[](ContextualOfferDto& offer) { offer.discountPercent = 0; }, true},
        {[](ContextualOfferDto& offer) { offer.discountPercent = 99; }, true},
        {[](ContextualOfferDto& offer) { offer.discountPercent = 100; }, false},
        {[](ContextualOfferDto& offer) { offer.discountPercent = -1; }, false},
        {reminder, true},
        {[&](ContextualOfferDto& offer) {
             // The reminder has to be applied first, since it resets the price. In the other order
             // the price of 1 would be wiped and the offer would be a valid reminder.
             reminder(offer);
             offer.price = 1;
         },
         false},
        {[&](ContextualOfferDto& offer) {
             // Same order as above: the reminder clears the package code, so the code is put back
             // afterwards.
             reminder(offer);
             offer.packageCode = u"pack"_s;
         },
         false},
    };
    // The changes are lambdas and can't be printed, so a failure is reported by its position from
    // zero: case 0 is the untouched offer and case 27 the plain reminder.
    for (int index = 0; const auto& [change, isValid] : cases) {
        // Made anew in each round because the change edits it in place; a shared offer would carry
        // one case's damage into the next.
        ContextualOfferDto offer = ContextualOffer();
        change(offer);
        EXPECT_EQ(offer.IsValid(), isValid) << "case " << index;
        ++index;
    }
}

TEST(ContextualOfferDtoTest, AnOfferReadsEveryMemberByItsWireNameAndAMissingOneKeepsItsDefault) {
    const auto offer = Json::Parse<ContextualOfferDto>(
        uR"({"activation_id":"a","campaign_code":"c","offer_type":"injury_new","kind":"iap","description":"d",)"
        R"("package_code":"p","iap_product_id":"i","currency_code":"CASH","reward_amount":9000000000,)"
        R"("comparison_reward_amount":1,"price":2,"original_price":3,"discount_percent":4,)"
        R"("started_at":"2026-03-01T11:00:00+03:30","expires_at":"2026-03-01T13:00:00Z",)"
        R"("server_time":"2026-03-01T12:00:00Z","destination":"clinic","context":{"team_instance_id":"t",)"
        R"("context_key":"k","formation_id":"f","player_instance_id":"pl","match_id":"m","friendly_match_id":"fm",)"
        R"("training_category":"tc","required_amount":10,"balance":4,"shortfall":6,"injured_players":2,)"
        R"("average_lineup_energy":61.5,"my_rank":3,"opponent_rank":1}})"_s);
    EXPECT_EQ(QStringList({offer.activationId, offer.campaignCode, offer.offerType, offer.kind, offer.description,
                           offer.packageCode, offer.iapProductId, offer.currencyCode, offer.destination}),
              QStringList({u"a"_s, u"c"_s, u"injury_new"_s, u"iap"_s, u"d"_s, u"p"_s, u"i"_s, u"CASH"_s, u"clinic"_s}));
    // Nine billion is above the 4,294,967,295 that 32 unsigned bits can hold, so this fails if the
    // amount is narrowed on the way.
    EXPECT_EQ(offer.rewardAmount, 9'000'000'000);
    EXPECT_EQ(std::tuple(offer.comparisonRewardAmount, offer.price, offer.originalPrice, offer.discountPercent),
              std::tuple(1, 2, 3, 4));
    // 11:00 at an offset of +03:30 is 07:30 in UTC, four and a half hours before Now, which is
    // 12:00 UTC. Dropping the offset would give Now - 1h instead.
    EXPECT_EQ(offer.startedAt, Now - 4h - 30min);
    EXPECT_EQ(std::pair(offer.expiresAt, offer.serverTime), std::pair(Now + 1h, Now));
    const ContextualOfferContext& context = *offer.context;
    EXPECT_EQ(QStringList({context.teamInstanceId, context.contextKey, context.formationId, context.playerInstanceId,
                           context.matchId, context.friendlyMatchId, context.trainingCategory}),
              QStringList({u"t"_s, u"k"_s, u"f"_s, u"pl"_s, u"m"_s, u"fm"_s, u"tc"_s}));
    EXPECT_EQ(std::tuple(context.requiredAmount, context.balance, context.shortfall, context.injuredPlayers),
              std::tuple(10, 4, 6, 2));
    EXPECT_EQ(std::tuple(context.averageLineupEnergy, context.myRank, context.opponentRank), std::tuple(61.5, 3, 1));

    // The context is present but empty, so it can be dereferenced below while its own members keep
    // their defaults.
    const auto bare = Json::Parse<ContextualOfferDto>(uR"({"activation_id":"a","context":{}})"_s);
    // Asks whether the reward amount and the price hold a value, not whether they are zero: an
    // optional holding 0 would count as true and fail here.
    EXPECT_FALSE(bare.rewardAmount || bare.price || bare.discountPercent || bare.context->averageLineupEnergy);
    EXPECT_EQ(bare.startedAt, Instant());
    EXPECT_EQ(bare.context->shortfall, 0);
}

} // namespace
