/*
 * Checks the rules that decide which limited offers are listed, which may be bought, how their
 * countdown reads and what a purchase records about its offer. Most tests start from a valid offer
 * and change one thing, so a failing case points at a single rule. Times are set relative to the
 * fixed Now, down to one millisecond, to pin the edges of the window. A contextual card follows
 * rules of its own: it is never listed as a limited offer, yet it can be for sale through the
 * contextual offer it carries.
 */
#include "shop/service/LimitedOfferPolicy.h"

#include "shop/ShopFixtures.h"
#include "shop/purchases/IapRecords.h"
#include "support/PlatformTest.h"

using testing::ElementsAre;

namespace {

namespace Policy = LimitedOfferPolicy;

using Change = std::function<void(LimitedOfferDto&)>;

// Compares by name and not by code, since two offers of the sorting test share the code d.
QStringList Names(const QList<LimitedOfferDto>& offers) {
    QStringList names;
    for (const LimitedOfferDto& offer : offers) {
        names.append(offer.name);
    }
    return names;
}

class LimitedOfferPolicyTest : public PlatformTest {
protected:
    /// A card of a contextual offer that runs for a minute either side of now, while the card's own window is long
    /// gone.
    static LimitedOfferDto ContextualCard() {
        // The card itself expired an hour ago, so a card found for sale can owe that only to its
        // contextual offer's window.
        LimitedOfferDto card = Offer(u"ctx"_s, 0, -1h);
        card.packageType = u"contextual_offer"_s;
        card.contextualOffer = ContextualOffer();
        // Package code and product id are copied from the card because the two must match for it
        // to be sold.
        card.contextualOffer->packageCode = card.code;
        card.contextualOffer->iapProductId = card.IapProductId();
        card.contextualOffer->startedAt = Now - 1min;
        card.contextualOffer->expiresAt = Now + 1min;
        return card;
    }
};

TEST_F(LimitedOfferPolicyTest, AnOfferIsActiveOnlyAsTheServersOwnWithACodeAProductAndWithinItsWindow) {
    // The window includes its start and excludes its end: starting exactly at Now is active,
    // expiring exactly at Now is not. The package type must match in letter case too, a code or
    // product id of blanks counts as missing, and an expiry left at its default makes the offer
    // inactive.
    const std::pair<Change, bool> cases[] = {
        {[](LimitedOfferDto&) {}, true},
        {[](LimitedOfferDto& offer) { offer.packageType = u"contextual_offer"_s; }, false},
        {[](LimitedOfferDto& offer) { offer.packageType = u"Limited_Offer"_s; }, false},
        {[](LimitedOfferDto& offer) { offer.code = u" \t"_s; }, false},
        {[](LimitedOfferDto& offer) { offer.cost.reset(); }, false},
        {[](LimitedOfferDto& offer) { offer.cost->iapProductId = u"  "_s; }, false},
        {[](LimitedOfferDto& offer) { offer.startsAt = Now; }, true},
        {[](LimitedOfferDto& offer) { offer.startsAt = Now + 1ms; }, false},
        {[](LimitedOfferDto& offer) { offer.expiresAt = Now + 1ms; }, true},
        {[](LimitedOfferDto& offer) { offer.expiresAt = Now; }, false},
        {[](LimitedOfferDto& offer) { offer.expiresAt = Instant(); }, false},
    };
    for (int index = 0; const auto& [change, isActive] : cases) {
        // Every case changes a fresh offer, so no change carries over to the next.
        LimitedOfferDto offer = Offer(u"a"_s);
        change(offer);
        EXPECT_EQ(Policy::IsActive(offer, Now), isActive) << "case " << index;
        // A card without a contextual offer is for sale by the same rule.
        EXPECT_EQ(Policy::IsAvailableForPurchase(offer, Now), isActive) << "case " << index;
        ++index;
    }
}

// The card's own window plays no part here. Its package type, the offer's kind, both ids and the
// offer's own window decide together.
TEST_F(LimitedOfferPolicyTest, AContextualCardIsForSaleByItsOfferAloneWhenTheyMatch) {
    // The first case is the unchanged card, which must be for sale; without it the refusals below
    // could pass for an unrelated reason.
    const std::pair<Change, bool> cases[] = {
        {[](LimitedOfferDto&) {}, true},
        {[](LimitedOfferDto& card) { card.packageType = u"limited_offer"_s; }, false},
        {[](LimitedOfferDto& card) { card.contextualOffer->kind = u"reminder"_s; }, false},
        {[](LimitedOfferDto& card) { card.contextualOffer->packageCode = u"other"_s; }, false},
        {[](LimitedOfferDto& card) { card.contextualOffer->iapProductId = u"P_CTX"_s; }, false},
        // Matching, but a pack of the store without its product is no valid offer.
        {[](LimitedOfferDto& card) {
             card.cost->iapProductId.clear();
             card.contextualOffer->iapProductId.clear();
         },
         false},
        {[](LimitedOfferDto& card) { card.contextualOffer->startedAt = Now + 1ms; }, false},
        {[](LimitedOfferDto& card) { card.contextualOffer->expiresAt = Now; }, false},
        {[](LimitedOfferDto& card) { card.contextualOffer->expiresAt = Instant(); }, false},
        // An offer that breaks the rules of its kind is never sold.
        {[](LimitedOfferDto& card) { card.contextualOffer->currencyCode = u"coin"_s; }, false},
        {[](LimitedOfferDto& card) { card.contextualOffer->context.reset(); }, false},
    };
    for (int index = 0; const auto& [change, isForSale] : cases) {
        LimitedOfferDto card = ContextualCard();
        change(card);
        EXPECT_EQ(Policy::IsAvailableForPurchase(card, Now), isForSale) << "case " << index;
        ++index;
    }
}

// Drops expired, hidden and contextual offers, then sorts by three keys, each used when the one
// before is equal.
TEST_F(LimitedOfferPolicyTest, TheListKeepsTheActiveUnhiddenOffersBySortOrderThenExpiryThenCode) {
    const auto named = [](LimitedOfferDto offer, const QString& name) {
        offer.name = name;
        return offer;
    };
    // The last three have sort order 0 or are contextual, so they would come at the front if the
    // filter let them through.
    const QList<LimitedOfferDto> offers{
        named(Offer(u"a"_s, 2, 1h), u"a"_s),           named(Offer(u"b"_s, 1, 2h), u"b"_s),
        named(Offer(u"B"_s, 1, 2h), u"B"_s),           named(Offer(u"c"_s, 1, 1h), u"c"_s),
        named(Offer(u"d"_s, 3, 1h), u"d first"_s),     named(Offer(u"d"_s, 3, 1h), u"d second"_s),
        named(Offer(u"gone"_s, 0, -1s), u"expired"_s), named(Offer(u"hidden"_s, 0, 1h), u"hidden"_s),
        named(ContextualCard(), u"contextual"_s),
    };
    // Among the offers of sort order 1, c expires first, and B comes before b because capitals
    // sort ahead of small letters. Then follow a with 2 and the two d offers with 3, which are
    // equal in all keys and keep the order they were given in.
    EXPECT_THAT(Names(Policy::FilterAndSort(offers, Now, {u"hidden"_s})),
                ElementsAre(u"c"_s, u"B"_s, u"b"_s, u"a"_s, u"d first"_s, u"d second"_s));
    // Without the list of hidden codes the offer named hidden leads with its sort order 0, so it
    // was the list that removed it.
    EXPECT_EQ(Names(Policy::FilterAndSort(offers, Now)).first(), u"hidden"_s);
    EXPECT_TRUE(Policy::FilterAndSort({}, Now).isEmpty());
}

TEST_F(LimitedOfferPolicyTest, TheCountdownKeepsAllItsHoursInItsFirstFieldAndReadsFromTheRightReversed) {
    // Hours are not turned into days, so 24 h and 2 h more read as 26, and the field grows to
    // three digits at 100. Parts of a second are cut off, not rounded, and a time already past
    // reads as zero. The reversed form swaps the fields and leaves the digits in each alone:
    // 125:00:00 becomes 00:00:125.
    const std::tuple<TimeSpan, QString, QString> cases[] = {
        {24h + 2h + 3min + 4s, u"26:03:04"_s, u"04:03:26"_s},
        {125h, u"125:00:00"_s, u"00:00:125"_s},
        {100h, u"100:00:00"_s, u"00:00:100"_s},
        {59s + 999ms, u"00:00:59"_s, u"59:00:00"_s},
        {0s, u"00:00:00"_s, u"00:00:00"_s},
        {-3h, u"00:00:00"_s, u"00:00:00"_s},
    };
    for (const auto& [remaining, text, forRtl] : cases) {
        EXPECT_EQ(Policy::FormatRemaining(Now + remaining, Now), text);
        EXPECT_EQ(Policy::FormatRemainingForRtl(Now + remaining, Now), forRtl);
    }
}

TEST_F(LimitedOfferPolicyTest, APurchaseOfACardCarriesItsContextualOfferOrElseNamesTheLimitedOffer) {
    LimitedOfferDto card = ContextualCard();
    card.contextualOffer->activationId = u"act"_s;
    card.contextualOffer->offerType = u"low_energy"_s;
    card.contextualOffer->currencyCode = u"COIN"_s;
    card.contextualOffer->rewardAmount = 5000;
    // Comparing the JSON text checks the names of the fields and their order along with the
    // values.
    EXPECT_EQ(Json::Serialize(OfferPurchaseMetadata::From(card)),
              uR"({"source":"contextual_offer","offerType":"low_energy","activationId":"act","packageCode":"ctx",)"
              R"("currencyCode":"COIN","rewardAmount":5000})"_s);

    // A missing offer type falls back to limited_offer and a missing reward to 0, while the source
    // still says contextual_offer.
    card.contextualOffer->offerType.clear();
    card.contextualOffer->rewardAmount.reset();
    EXPECT_EQ(Json::Serialize(OfferPurchaseMetadata::From(card)),
              uR"({"source":"contextual_offer","offerType":"limited_offer","activationId":"act","packageCode":"ctx",)"
              R"("currencyCode":"COIN","rewardAmount":0})"_s);

    // A plain offer has no activation and no currency, and both are written as null instead of
    // being left out.
    EXPECT_EQ(Json::Serialize(OfferPurchaseMetadata::From(Offer(u"a"_s))),
              uR"({"source":"limited_offer","offerType":"limited_offer","activationId":null,"packageCode":"a",)"
              R"("currencyCode":null,"rewardAmount":0})"_s);
}

} // namespace
