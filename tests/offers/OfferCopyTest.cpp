/*
 * Checks the words an offer is shown with and the card built from it. OfferCopy is tested as plain
 * functions from an offer's type, destination or time left to a Persian text or a priority, mostly
 * through tables of input and expected result. ContextualOfferCardAdapter turns a contextual offer
 * into the LimitedOfferDto that the assistant's message is written from, so several tests build
 * their card with it first.
 */
#include "offers/service/OfferCopy.h"

#include "foundation/text/Isolation.h"
#include "offers/service/ContextualOfferCardAdapter.h"
#include "shop/ShopFixtures.h"
#include "support/Testing.h"

namespace {

// Follows directly on the time left, hence the leading space.
const QString Closing =
    u" فرصت داری این بسته رو بگیری! قبل از تموم شدن پیشنهاد، موجودیت رو پر کن و تیمت رو آماده کن!"_s;
// The opening for an offer that tells of no shortfall.
const QString PlainOpening =
    u"مربی! یه پیشنهاد ویژه برای قوی‌تر کردن تیمت دارم!"_s;

TEST(OfferCopyTest, EachOfferTypeHasItsTitleAndPriorityAndAnyOtherTheSpecialOffersAndLast) {
    // The title goes by the exact type, the priority also by a part of its name: the unlisted
    // "coins_shortfall" gets the general title but still priority 0, and
    // "new_important_match_pack" gets 1. Case matters, so "Energy_Shortfall" matches nothing and
    // ends at 3. The queue shows lower numbers first.
    const std::tuple<QString, QString, int> cases[] = {
        {u"energy_shortfall"_s, u"انرژی تیم را آماده کن"_s, 0},
        {u"clinic_shortfall"_s, u"بازیکن مصدومت را به تیم برگردان"_s, 0},
        {u"training_shortfall"_s, u"تمرین را پیش از بازی کامل کن"_s, 0},
        {u"formation_shortfall"_s, u"ترکیب دلخواهت را آماده کن"_s, 0},
        {u"tactic_shortfall"_s, u"برای تغییر تاکتیک آماده شو"_s, 0},
        {u"friendly_shortfall"_s, u"برای بازی دوستانه آماده شو"_s, 0},
        {u"training_near_match"_s, u"تمرین را پیش از بازی کامل کن"_s, 1},
        {u"injury_important_match"_s, u"بازیکن مصدومت را به تیم برگردان"_s, 1},
        {u"energy_important_match"_s, u"انرژی تیم را آماده کن"_s, 1},
        {u"tactic_important_match_reminder"_s, u"تاکتیکت برای بازی مهم آماده است؟"_s, 1},
        {u"clinic_bundle"_s, u"آمادهٔ درمان مصدومان شو"_s, 2},
        {u"energy_after_friendly"_s, u"انرژی تیم را آماده کن"_s, 2},
        {u"injury_new"_s, u"بازیکن مصدومت را به تیم برگردان"_s, 2},
        {u"coins_shortfall"_s, u"پیشنهاد ویژه"_s, 0},
        {u"new_important_match_pack"_s, u"پیشنهاد ویژه"_s, 1},
        {u"Energy_Shortfall"_s, u"پیشنهاد ویژه"_s, 3},
        {QString(), u"پیشنهاد ویژه"_s, 3},
    };
    for (const auto& [type, title, priority] : cases) {
        EXPECT_EQ(OfferCopy::Title(type), title) << qPrintable(type);
        EXPECT_EQ(OfferCopy::Priority(type), priority) << qPrintable(type);
    }
}

TEST(OfferCopyTest, TheDestinationButtonLeadsBackToItsScreenOrElseGoesOn) {
    // The match is exact: "Clinic" with a capital gets the same general label as an empty
    // destination.
    const std::pair<QString, QString> cases[] = {
        {u"formation"_s, u"بازگشت به ترکیب"_s},
        {u"tactics"_s, u"بازگشت به تاکتیک"_s},
        {u"training"_s, u"بازگشت به تمرین"_s},
        {u"clinic"_s, u"بازگشت به درمانگاه"_s},
        {u"energy"_s, u"بازگشت به انرژی‌زا"_s},
        {u"friendly"_s, u"بازگشت به بازی دوستانه"_s},
        {u"Clinic"_s, u"ادامه"_s},
        {QString(), u"ادامه"_s},
    };
    for (const auto& [destination, label] : cases) {
        EXPECT_EQ(OfferCopy::DestinationLabel(destination), label) << qPrintable(destination);
    }
}

TEST(OfferCopyTest, TheAssistantCountsDownInWholeSecondsRoundedUpThenMinutesThenHoursAndMinutes) {
    const LimitedOfferDto card = *ContextualOfferCardAdapter::Create(ContextualOffer());
    // Seconds are rounded up before the unit is chosen: 59.2 s becomes 60 s and reads as 1 minute.
    // Minutes are then cut off, so 3599 s reads as 59 minutes. Zero minutes are left out (3659 s
    // is just 1 hour), and hours are not gathered into days (26 hours).
    const std::pair<TimeSpan, QString> cases[] = {
        {1ms, u"1 ثانیه"_s},
        {59s, u"59 ثانیه"_s},
        {59s + 200ms, u"1 دقیقه"_s},
        {3599s, u"59 دقیقه"_s},
        {3600s, u"1 ساعت"_s},
        {3659s, u"1 ساعت"_s},
        {3660s, u"1 ساعت و 1 دقیقه"_s},
        {26h + 5min, u"26 ساعت و 5 دقیقه"_s},
    };
    for (const auto& [remaining, time] : cases) {
        // The current time is passed in as the expiry less the time left, so the test depends on
        // no clock.
        EXPECT_EQ(OfferCopy::AssistantMessage(&card, card.expiresAt - remaining),
                  PlainOpening + u"\nفقط "_s + time + Closing);
    }
    // The moment of expiry itself already counts as over.
    for (const TimeSpan late : {0s, 1s}) {
        EXPECT_EQ(OfferCopy::AssistantMessage(&card, card.expiresAt + late), u"مربی! فرصت این پیشنهاد تموم شده."_s);
    }
    // Without a card there is no message, not even the one for an offer that has ended.
    EXPECT_EQ(OfferCopy::AssistantMessage(nullptr, Now), QString());
}

TEST(OfferCopyTest, TheAssistantNamesAShortfallByItsDestinationAndCurrencyUnlessTheServerHasItsOwnWords) {
    // The destination chooses what the shortfall is for and the currency chooses the word for what
    // is short. A destination without words of its own, such as "shop", falls back to
    // strengthening the team.
    const std::tuple<QString, QString, QString> cases[] = {
        {u"friendly"_s, u"CASH"_s, u"مربی! برای بازی دوستانه ارز کم داری؟ یه پیشنهاد ویژه برات دارم!"_s},
        {u"training"_s, u"COIN"_s, u"مربی! برای تمرین تیم سکه کم داری؟ یه پیشنهاد ویژه برات دارم!"_s},
        {u"clinic"_s, u"COIN"_s,
         u"مربی! برای درمان بازیکن‌هات سکه کم داری؟ یه پیشنهاد ویژه برات دارم!"_s},
        {u"energy"_s, u"COIN"_s, u"مربی! برای برگردوندن انرژی تیم سکه کم داری؟ یه پیشنهاد ویژه برات دارم!"_s},
        {u"formation"_s, u"CASH"_s, u"مربی! برای چیدن ترکیب دلخواهت ارز کم داری؟ یه پیشنهاد ویژه برات دارم!"_s},
        {u"tactics"_s, u"COIN"_s, u"مربی! برای تغییر تاکتیک تیمت سکه کم داری؟ یه پیشنهاد ویژه برات دارم!"_s},
        {u"shop"_s, u"CASH"_s, u"مربی! برای تقویت تیمت ارز کم داری؟ یه پیشنهاد ویژه برات دارم!"_s},
    };
    for (const auto& [destination, currency, opening] : cases) {
        ContextualOfferDto offer = ContextualOffer();
        offer.destination = destination;
        offer.currencyCode = currency;
        // The shortfall is what calls for these openings; the countdown test uses the fixture's
        // offer without setting one and gets the plain opening.
        offer.context->shortfall = 1;
        const LimitedOfferDto card = *ContextualOfferCardAdapter::Create(offer);
        EXPECT_EQ(OfferCopy::AssistantMessage(&card, card.expiresAt - 30s), opening + u"\nفقط 30 ثانیه"_s + Closing);
    }

    LimitedOfferDto card = *ContextualOfferCardAdapter::Create(ContextualOffer());
    // A description of white space alone counts as none, so the built message is used.
    card.description = u" \n"_s;
    EXPECT_TRUE(OfferCopy::AssistantMessage(&card, Now).startsWith(PlainOpening));
    card.description = u"  <b>تا فردا</b>"_s;
    // The server's own words come back unchanged, with their leading spaces and tags, and even an
    // hour after the expiry: they are taken before the time is looked at.
    EXPECT_EQ(OfferCopy::AssistantMessage(&card, card.expiresAt + 1h), u"  <b>تا فردا</b>"_s);
}

TEST(OfferCopyTest, ThePacksDescriptionNamesTheInjuredPlayerWhenThereIsOne) {
    const QString Tail =
        u"\nخرید فقط ارز به کیف پول اضافه می‌کند؛ ادامهٔ اقدام با انتخاب خودت است."_s;
    // A name is used just by the types that speak of an injured player; for "friendly_shortfall"
    // and "tactic_shortfall" it is ignored. A blank name counts as none and gives the general
    // words for an injured player.
    const std::tuple<QString, QString, QString> cases[] = {
        {u"friendly_shortfall"_s, u"Sam"_s, u"بستهٔ پول برای شروع بازی دوستانه."_s},
        {u"injury_new"_s, u"Sam"_s, u"بستهٔ ارز برای درمان "_s + Isolated(u"Sam"_s) + u'.'},
        {u"clinic_shortfall"_s, u" "_s, u"بستهٔ ارز برای درمان بازیکن مصدوم."_s},
        {u"energy_after_friendly"_s, QString(), u"بستهٔ ارز برای انرژی‌زای تیمی."_s},
        {u"training_near_match"_s, QString(), u"مسابقه نزدیک است؛ برای پایان فوری تمرین ارز تهیه کن."_s},
        {u"clinic_bundle"_s, QString(),
         u"بستهٔ ارز برای آماده‌کردن تیم و مراجعه به درمانگاه."_s},
        {u"tactic_shortfall"_s, u"Sam"_s, u"بستهٔ ارز برای آماده‌کردن تیم."_s},
    };
    for (const auto& [type, name, line] : cases) {
        EXPECT_EQ(OfferCopy::Description(type, name), line + Tail) << qPrintable(type);
    }
}

TEST(OfferCopyTest, ACardSellsTheOffersPackOnceForItsPriceAndCarriesTheOffer) {
    ContextualOfferDto offer = ContextualOffer();
    offer.offerType = u"injury_new"_s;
    offer.description = u"server words"_s;
    offer.originalPrice = 69'000;
    // 49,000 in place of 69,000 is 20,000 less, or 28.99 percent, hence 29.
    offer.discountPercent = 29;
    const LimitedOfferDto card = *ContextualOfferCardAdapter::Create(offer);
    EXPECT_EQ(card.contextualOffer->activationId, u"act-1");
    // The code is the offer's package code and the name is the title of its type. The shop package
    // stays empty, since the pack is sold through its store product.
    EXPECT_EQ(QStringList({card.code, card.packageType, card.name, card.description, card.badge, card.shopPackageId}),
              QStringList({u"pack-act-1"_s, u"contextual_offer"_s, u"بازیکن مصدومت را به تیم برگردان"_s,
                           u"server words"_s, u"پیشنهاد محدود"_s, QString()}));
    EXPECT_EQ(std::pair(card.startsAt, card.expiresAt), std::pair(Now - 1h, Now + 1h));
    EXPECT_EQ(std::tuple(card.price, card.originalPrice, card.discountPercent), std::tuple(49'000, 69'000, 29));
    EXPECT_TRUE(card.oneTimePurchase);
    EXPECT_FALSE(card.owned || card.purchased);
    // The cost names no game currency: the amount is the price, and the product id says what the
    // store is to charge for.
    EXPECT_EQ(Json::Serialize(*card.cost),
              uR"({"currency_code":"","amount":49000,"iap_product_id":"kickvale.contextual.energy"})"_s);
    ASSERT_EQ(card.items.size(), 1);
    EXPECT_EQ(std::pair(card.items.first().currencyCode, card.items.first().amount), std::pair(u"COIN"_s, qint64(500)));

    // From here on the offer is a reminder, so all that describes a sale is taken away.
    offer.kind = u"reminder"_s;
    offer.packageCode.clear();
    offer.iapProductId.clear();
    offer.currencyCode.clear();
    offer.rewardAmount.reset();
    offer.price.reset();
    offer.originalPrice.reset();
    offer.discountPercent.reset();
    // Makes sure that the refusal below comes from having nothing to sell, not from a malformed
    // offer.
    ASSERT_TRUE(offer.IsValid());
    EXPECT_FALSE(ContextualOfferCardAdapter::Create(offer));
    EXPECT_FALSE(ContextualOfferCardAdapter::Create(ContextualOfferDto{}));
}

} // namespace
