/*
 * Checks what a row of the avatar shop shows and when its buttons work. Pack feeds package JSON
 * and a fixed set of owned avatars to Setup, Resolve echoes its arguments in place of a picture
 * address, and Seen flattens the row into one line to compare. The fixture registers the currency
 * icons before each test body, since the expected prices name their icon files.
 */
#include "shop/avatars/AvatarItemSample.h"

#include "support/CurrencyIcons.h"
#include "support/PlatformTest.h"

namespace {

/// Shows which code and which config the row asked about.
QString Resolve(const QString& code, const std::optional<AvatarConfig>& config) {
    return code + u"@"_s + (config ? config->imageUrl : u"-"_s);
}

/// The row as a player sees it, in one line.
QString Seen(const AvatarItemSample& item) {
    // These three parts are there even when empty, so a pack without items still gives its
    // separators. A button that isn't shown adds nothing, while one that is shown but doesn't work
    // adds "(off)".
    QStringList parts{item.currencyCode, item.name, item.imageUrl};
    if (item.isSelected) {
        parts.append(u"selected"_s);
    }
    if (item.showsSelect) {
        parts.append(item.CanSelect() ? u"select"_s : u"select (off)"_s);
    }
    if (item.showsBuy) {
        // With neither price nor icon the text ends in two spaces after "(off)", and the expected
        // lines below rely on that.
        parts.append((item.CanBuy() ? u"buy "_s : u"buy (off) "_s) + item.price + u" "_s +
                     item.priceIcon.section(u'/', -1));
    }
    return parts.join(u" | "_s);
}

class AvatarItemSampleTest : public PlatformTest {
protected:
    AvatarItemSampleTest() { RegisterCurrencyIcons(); }

    static AvatarItemSample Pack(const QString& json, const QString& equipped = {}) {
        // The picture "owned" differs from "sold" in the pack below, so the line tells which
        // config was used. That pack spells the code in small letters, so the lookup has to ignore
        // case.
        const OwnedAvatarsByCode owned{
            {u"AVATAR_OWL"_s,
             Json::Parse<OwnedAvatarDto>(uR"({"code":"AVATAR_OWL","config":{"image_url":"owned"}})"_s)}};
        return AvatarItemSample::Setup(Json::Parse<ShopPackageDto>(json), equipped, owned, &Resolve);
    }
};

TEST_F(AvatarItemSampleTest, APackShowsItsAvatarAndTheWayToBuyItWhileItHasAPriceAndIsNotBoughtYet) {
    // The COIN item before avatar_lion is passed over, because an avatar among the items comes
    // first. The name is the item's currency_name, or else the pack's. An amount of 5 without a
    // currency gives no price and no working button, but GEM, which only lacks an icon, can be
    // bought.
    const std::pair<QString, QString> cases[] = {
        {uR"({"code":"P1","name":"Pack","cost":{"currency_code":"COIN","amount":1500},
              "items":[{"currency_code":"COIN","amount":10},{"currency_code":"avatar_lion","currency_name":"شیر",
              "config":{"image_url":"lion"}}]})"_s,
         u"avatar_lion | شیر | avatar_lion@lion | buy 1500 coin.svg"_s},
        // Bought already, though the server does not count it as owned: the price stays, the button does not work.
        {uR"({"code":"P1","name":"Pack","purchased":true,"cost":{"currency_code":"gold_cash","amount":2500000},
              "items":[{"currency_code":"AVATAR_LION"}]})"_s,
         u"AVATAR_LION | Pack | AVATAR_LION@- | buy (off) 5.2 میلیون cash.svg"_s},
        // No price, or a price in a currency without an icon.
        {uR"({"code":"P1","name":"Pack","cost":{"currency_code":"COIN"},"items":[{"currency_code":"AVATAR_LION"}]})"_s,
         u"AVATAR_LION | Pack | AVATAR_LION@- | buy (off)  "_s},
        {uR"({"code":"P1","cost":{"amount":5},"items":[{"currency_code":"AVATAR_LION"}]})"_s,
         u"AVATAR_LION |  | AVATAR_LION@- | buy (off)  "_s},
        {uR"({"code":"P1","cost":{"currency_code":"GEM","amount":5},"items":[{"currency_code":"AVATAR_LION"}]})"_s,
         u"AVATAR_LION |  | AVATAR_LION@- | buy 5 "_s},
        // Without an avatar among its items the first one stands for it.
        {uR"({"code":"P1","name":"Pack","items":[{"currency_code":"HAT","currency_name":"کلاه"},{"currency_code":"X"}]})"_s,
         u"HAT | کلاه | HAT@- | buy (off)  "_s},
        {uR"({"code":"P1","name":"Pack"})"_s, u" | Pack | @- | buy (off)  "_s},
        // Owned: the owned avatar's picture, and a way to wear it unless it is worn.
        {uR"({"code":"P2","owned":true,"items":[{"currency_code":"avatar_owl","config":{"image_url":"sold"}}]})"_s,
         u"avatar_owl |  | avatar_owl@owned | select"_s},
        {uR"({"code":"P3","owned":true,"items":[{"currency_code":"AVATAR_BEAR"}]})"_s,
         u"AVATAR_BEAR |  | AVATAR_BEAR@- | selected"_s},
    };
    for (const auto& [json, seen] : cases) {
        EXPECT_EQ(Seen(Pack(json, u"Avatar_Bear"_s)), seen) << qPrintable(json);
    }
}

TEST_F(AvatarItemSampleTest, ABusyRowTakesNoPressAndTheOneWornIsMatchedIgnoringCase) {
    const QString forSale = uR"({"code":"P1","cost":{"currency_code":"COIN","amount":5},
                                 "items":[{"currency_code":"AVATAR_LION"}]})"_s;
    AvatarItemSample item = Pack(forSale);
    // Makes sure the refusal below comes from the busy mark alone.
    ASSERT_TRUE(item.CanBuy());
    item.SetBusy(true);
    EXPECT_FALSE(item.CanBuy());
    item.SetBusy(false);
    EXPECT_TRUE(item.CanBuy());

    const auto owned = Json::Parse<OwnedAvatarDto>(uR"({"code":"avatar_owl","name":"جغد"})"_s);
    for (const QString& equipped : {u"AVATAR_OWL"_s, u"avatar_owl"_s}) {
        EXPECT_EQ(Seen(AvatarItemSample::SetupOwned(owned, equipped, &Resolve)),
                  u"avatar_owl | جغد | avatar_owl@- | selected"_s);
    }
    // With no equipped code nothing is worn, so the select button appears; being busy turns it off
    // without hiding it.
    item = AvatarItemSample::SetupOwned(owned, QString(), &Resolve);
    EXPECT_EQ(Seen(item), u"avatar_owl | جغد | avatar_owl@- | select"_s);
    item.SetBusy(true);
    EXPECT_EQ(Seen(item), u"avatar_owl | جغد | avatar_owl@- | select (off)"_s);
}

} // namespace
