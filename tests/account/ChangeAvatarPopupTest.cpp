/*
 * Drives the avatar popup against a fake server. Open shows it with a shop parsed from JSON, the
 * tests tap its buttons or call its methods, and then they answer the request that went out. What
 * follows is read from the stored picture and coins, from the recorded analytics and from
 * `happened`, which lists the noted events and the popup's own callback in the order they came.
 * Rows are found by position, avatar0 to avatar4, so the tests depend on the order that the first
 * one checks.
 */
#include "account/avatars/ChangeAvatarPopup.h"

#include "foundation/events/Events.h"
#include "foundation/store/Keys.h"
#include "shop/service/ShopService.h"
#include "support/CurrencyIcons.h"
#include "support/RecordedAnalytics.h"
#include "support/ScreenTest.h"

#include <QQuickItem>

using testing::ElementsAre;

namespace {

const QString Popup = u"ChangeAvatarPopup/"_s;
const QString SelectPath = u"PUT /api/v1/player/avatar"_s;

/// Two avatars that only the player has, one that a pack sells as well, and three packs, the cheapest last.
const QString Shop = uR"({
    "equipped_avatar": {"code": "AVATAR_BEAR"},
    "owned_avatars": [
        {"code": "AVATAR_ZEBRA", "name": "گورخر"},
        {"code": "", "name": "بی‌نام"},
        {"code": "AVATAR_BEAR", "name": "خرس"},
        {"code": "avatar_lion", "name": "شیر"}
    ],
    "packages": [
        {"code": "P FOX", "name": "روباه", "sort_order": 2, "cost": {"currency_code": "COIN", "amount": 500},
         "items": [{"currency_code": "AVATAR_FOX"}]},
        {"code": "P_LION", "name": "شیر", "sort_order": 1, "owned": true, "items": [{"currency_code": "AVATAR_LION"}]},
        {"code": "A_EAGLE", "name": "عقاب", "sort_order": 1, "cost": {"currency_code": "COIN", "amount": 900},
         "items": [{"currency_code": "COIN", "amount": 5}, {"currency_code": "AVATAR_EAGLE"}]}
    ]})"_s;

/// What the server answers after a change: the new avatar and the wallet that paid for it.
QString Profile(const QString& code, qint64 coins) {
    // The first arg fills both places of %1, so the code also names the picture: AVATAR_ZEBRA
    // gives /pictures/AVATAR_ZEBRA.png. The url is null, which leaves image_url to be saved.
    return uR"({"player":{"equipped_avatar":{"code":"%1","config":{"url":null,"image_url":"/pictures/%1.png"}}},
                "wallet":{"entries":[{"currency_code":"COIN","balance":%2}]}})"_s.arg(code)
        .arg(coins);
}

class ChangeAvatarPopupTest : public ScreenTest {
protected:
    ChangeAvatarPopupTest() {
        http.ignoresPictures = true;
        RegisterCurrencyIcons();
        NoteEvent<AvatarChangedEvent>(u"avatar changed"_s);
        NoteEvent<WalletChangedEvent>(u"wallet changed"_s);
    }

    ChangeAvatarPopup* Open(const QString& shop = Shop) {
        auto* popup =
            PopupManager::Show<ChangeAvatarPopup>(Json::Parse<std::optional<AvatarShopDto>>(shop), Note(u"changed"_s));
        // Waits for the first row, so a shop without avatars can't be opened through here.
        Await(Popup + u"avatar0"_s);
        return popup;
    }

    QStringList Names() const {
        QStringList names;
        for (QQuickItem* name : FindAll(Popup + u"name"_s)) {
            names.append(name->property("text").toString());
        }
        return names;
    }

    ShopService& shop = Register<ShopService>();
    RecordedAnalytics analytics;
};

TEST_F(ChangeAvatarPopupTest, ListsTheAvatarsThatOnlyThePlayerHasByCodeThenThePacksBySortOrderAndCode) {
    Open();
    // The bear and the zebra come first, by code. The entry with an empty code is dropped, and the
    // lion, owned as "avatar_lion", is listed only with its pack, as codes match in any case.
    // Eagle and lion share sort order 1, where A_EAGLE goes before P_LION; the fox has 2 and comes
    // last.
    EXPECT_THAT(Names(), ElementsAre(u"خرس"_s, u"گورخر"_s, u"عقاب"_s, u"شیر"_s, u"روباه"_s));
    // The three states of a row: the worn bear has a sign and no button, the owned zebra and lion
    // can be selected, and the fox shows its price.
    EXPECT_NE(Find(Popup + u"avatar0/selectedSign"_s), nullptr);
    EXPECT_EQ(Find(Popup + u"avatar0/select"_s), nullptr);
    EXPECT_NE(Find(Popup + u"avatar1/select"_s), nullptr);
    EXPECT_EQ(Find(Popup + u"avatar3/buy"_s), nullptr);
    EXPECT_NE(Find(Popup + u"avatar3/select"_s), nullptr);
    EXPECT_EQ(TextOf(Popup + u"avatar4/buy"_s), u"خرید\n500"_s);
    Screenshot(u"change-avatar"_s);
    Window().resize(384, 860);
    Screenshot(u"change-avatar-860"_s);
}

TEST_F(ChangeAvatarPopupTest, AnEmptyShopSaysSoAndAShopOfNoneToo) {
    // An object without any avatars, and no object at all, which the optional takes as none.
    for (const QString& empty : {u"{}"_s, u"null"_s}) {
        auto* popup =
            PopupManager::Show<ChangeAvatarPopup>(Json::Parse<std::optional<AvatarShopDto>>(empty), Action<>());
        AwaitText(Popup, u"فعلاً آواتاری برای انتخاب نیست"_s);
        popup->Close();
        AwaitGone(Popup);
    }
}

TEST_F(ChangeAvatarPopupTest, WearingAnOwnedAvatarSavesItsPictureTellsTheGameAndCloses) {
    DataManager::Set<AvatarUrl>(u"/pictures/AVATAR_BEAR.png"_s);
    Open();
    Tap(Popup + u"avatar1/select"_s);
    // The avatar's code travels under the name currency_code.
    EXPECT_EQ(http.Last(), SelectPath + uR"( {"currency_code":"AVATAR_ZEBRA"})"_s);
    EXPECT_EQ(TextOf(u"LoadingPopup"_s), u"در حال انتخاب آواتار"_s);
    // The button is off while the request is under way, so that a second tap can't send another.
    EXPECT_FALSE(Find(Popup + u"avatar1/select"_s)->isEnabled());

    http.Answer(uR"({"profile":)"_s + Profile(u"AVATAR_ZEBRA"_s, 900) + u"}"_s);
    AwaitGone(Popup);
    EXPECT_EQ(DataManager::Get<AvatarUrl>(), u"/pictures/AVATAR_ZEBRA.png"_s);
    EXPECT_EQ(DataManager::Get<CoinAmount>(), 900);
    // The popup's callback comes last, when the wallet and the picture are already saved.
    EXPECT_THAT(happened, ElementsAre(u"wallet changed"_s, u"avatar changed"_s, u"changed"_s));
    EXPECT_THAT(analytics.Named(u"avatar_change"_s),
                ElementsAre(u"avatar_change avatar_id=AVATAR_ZEBRA, is_premium=false"_s));
}

TEST_F(ChangeAvatarPopupTest, AnAnswerWithoutAPictureKeepsTheOldOneAndTheWornAvatarAsksForNothing) {
    DataManager::Set<AvatarUrl>(u"/pictures/old.png"_s);
    auto* popup = Open();
    // The worn avatar, though written in small letters, and an empty code: neither may send a
    // request.
    for (const QString& worn : {u"avatar_bear"_s, QString()}) {
        popup->OnSelect(worn);
    }
    EXPECT_TRUE(http.requests.isEmpty());

    Tap(Popup + u"avatar1/select"_s);
    // The answer has neither a config nor a wallet, so the old picture stays and no wallet event
    // is noted below.
    http.Answer(uR"({"profile":{"player":{"equipped_avatar":{"code":"AVATAR_ZEBRA"}}}})"_s);
    AwaitGone(Popup);
    EXPECT_EQ(DataManager::Get<AvatarUrl>(), u"/pictures/old.png"_s);
    EXPECT_THAT(happened, ElementsAre(u"avatar changed"_s, u"changed"_s));
}

TEST_F(ChangeAvatarPopupTest, AnEmptyUrlBesideAnImageUrlCountsAsNone) {
    // A filled url wins over image_url, an empty one gives way to it, and when both are empty the
    // saved picture stays.
    const std::pair<QString, QString> cases[] = {
        {uR"({"url":"","image_url":"/pictures/b.png"})"_s, u"/pictures/b.png"_s},
        {uR"({"url":"/pictures/a.png","image_url":"/pictures/b.png"})"_s, u"/pictures/a.png"_s},
        {uR"({"url":"","image_url":""})"_s, u"/pictures/old.png"_s},
    };
    for (const auto& [config, saved] : cases) {
        DataManager::Set<AvatarUrl>(u"/pictures/old.png"_s);
        // Each round parses the same shop again, in which the bear is worn, so the zebra can be
        // selected every time.
        Open();
        Tap(Popup + u"avatar1/select"_s);
        http.Answer(uR"({"profile":{"player":{"equipped_avatar":{"code":"AVATAR_ZEBRA","config":%1}}}})"_s.arg(config));
        AwaitGone(Popup);
        EXPECT_EQ(DataManager::Get<AvatarUrl>(), saved) << qPrintable(config);
    }
}

TEST_F(ChangeAvatarPopupTest, BuyingAsksFirstThenShowsTheShopAsTheServerAnsweredAndStaysOpen) {
    auto* popup = Open();
    Tap(Popup + u"avatar4/buy"_s);
    EXPECT_EQ(TextOf(u"ConfirmPopup"_s), u"آیا از خرید آواتار روباه با 500 سکه مطمئن هستید؟\nآره\nنه"_s);
    // Declining must leave the server untouched; the request goes out only after the second
    // question is confirmed.
    Tap(u"ConfirmPopup/cancel"_s);
    AwaitGone(u"ConfirmPopup"_s);
    EXPECT_TRUE(http.requests.isEmpty());

    Tap(Popup + u"avatar4/buy"_s);
    Tap(u"ConfirmPopup/confirm"_s);
    // The code is "P FOX", and its space has to be escaped in the path.
    EXPECT_EQ(http.Last(), u"POST /api/v1/player/shop/avatars/P%20FOX/purchase"_s);
    EXPECT_EQ(TextOf(u"LoadingPopup"_s), u"در حال خرید آواتار"_s);
    // With the purchase still unanswered, neither the same pack in small letters nor another
    // avatar gets a request through: the count stays at 1.
    popup->OnBuy(u"p fox"_s);
    popup->OnSelect(u"AVATAR_ZEBRA"_s);
    EXPECT_EQ(http.requests.size(), 1);

    // The shop as it is after the purchase: the fox is worn, and its pack is owned. Only that pack
    // has sort order 2, so the second replacement touches no other.
    QString bought = Shop;
    bought.replace(uR"("equipped_avatar": {"code": "AVATAR_BEAR"})"_s,
                   uR"("equipped_avatar": {"code": "avatar_fox"})"_s);
    bought.replace(uR"("sort_order": 2,)"_s, uR"("sort_order": 2, "owned": true,)"_s);
    http.Answer(uR"({"shop":)"_s + bought + uR"(,"profile":)"_s + Profile(u"AVATAR_FOX"_s, 100) + u"}"_s);
    AwaitGone(u"LoadingPopup"_s);
    // The fox keeps its place, as it is still listed by its pack. It now has the sign, while the
    // bear gets a select button in its stead.
    EXPECT_NE(Find(Popup + u"avatar4/selectedSign"_s), nullptr);
    EXPECT_EQ(Find(Popup + u"avatar4/buy"_s), nullptr);
    EXPECT_NE(Find(Popup + u"avatar0/select"_s), nullptr);
    EXPECT_EQ(DataManager::Get<AvatarUrl>(), u"/pictures/AVATAR_FOX.png"_s);
    EXPECT_THAT(happened, ElementsAre(u"wallet changed"_s, u"avatar changed"_s, u"changed"_s));
    // The fox comes from a pack and is reported as premium; the zebra, which no pack sells, was
    // not.
    EXPECT_THAT(analytics.Named(u"avatar_change"_s),
                ElementsAre(u"avatar_change avatar_id=AVATAR_FOX, is_premium=true"_s));
    Screenshot(u"change-avatar-bought"_s);
}

TEST_F(ChangeAvatarPopupTest, ARefusalShowsTheServersMessageAndLeavesTheListUsable) {
    Open();
    Tap(Popup + u"avatar2/buy"_s);
    Tap(u"ConfirmPopup/confirm"_s);
    // A refusal with a known code gets that code's message. The bare 500 further down has none, so
    // the general message for selecting appears.
    http.Refuse(u"insufficient_funds"_s, 409);
    EXPECT_EQ(TextOf(u"AlertPopup/message"_s), u"موجودی کافی برای انجام این عملیات نیست"_s);
    Tap(u"AlertPopup/okay"_s);
    EXPECT_TRUE(Find(Popup + u"avatar2/buy"_s)->isEnabled());

    Tap(Popup + u"avatar1/select"_s);
    http.Answer(u"{}"_s, 500);
    EXPECT_EQ(TextOf(u"AlertPopup/message"_s), u"خطا در انتخاب آواتار"_s);
    Tap(u"AlertPopup/okay"_s);
    EXPECT_TRUE(Find(Popup + u"avatar1/select"_s)->isEnabled());
    // Neither failure may raise an event or run the callback.
    EXPECT_TRUE(happened.isEmpty());
}

TEST_F(ChangeAvatarPopupTest, APurchaseAnsweredWithoutADocumentIsToldAndTheBalancesComeAgain) {
    NoteEvent<UnknownOutcomeEvent>(u"unknown outcome"_s);
    Open();
    Tap(Popup + u"avatar4/buy"_s);
    Tap(u"ConfirmPopup/confirm"_s);
    // A success without a document leaves open whether the pack was bought. The event makes that
    // known, and the callback runs although no change is certain.
    http.Answer(u"null"_s);
    EXPECT_EQ(TextOf(u"AlertPopup/message"_s), u"نتیجهٔ خرید آواتار معلوم نشد"_s);
    EXPECT_THAT(happened, ElementsAre(u"unknown outcome"_s, u"changed"_s));
    Tap(u"AlertPopup/okay"_s);
    EXPECT_TRUE(Find(Popup + u"avatar4/buy"_s)->isEnabled());
}

TEST_F(ChangeAvatarPopupTest, AnAnswerAfterThePopupHasGoneStillReachesTheGame) {
    auto* popup = Open();
    Tap(Popup + u"avatar1/select"_s);
    // Closes the popup while the request is under way. The answer must still save the picture and
    // raise every event, as the server has already made the change.
    popup->Close();
    http.Answer(uR"({"profile":)"_s + Profile(u"AVATAR_ZEBRA"_s, 900) + u"}"_s);
    AwaitGone(u"LoadingPopup"_s);
    EXPECT_EQ(DataManager::Get<AvatarUrl>(), u"/pictures/AVATAR_ZEBRA.png"_s);
    EXPECT_THAT(happened, ElementsAre(u"wallet changed"_s, u"avatar changed"_s, u"changed"_s));
}

TEST(ChangeAvatarPopupMessageTest, AsksWithThePacksNameAndPriceWhereItHasThem) {
    // An amount of 0 and a missing amount both leave the price out of the question, and a pack
    // without a name is called "this avatar".
    const std::pair<QString, QString> cases[] = {
        {uR"({"name":"روباه","cost":{"currency_code":"gold_cash","amount":2500000}})"_s,
         u"آیا از خرید آواتار روباه با 5.2 میلیون ارز مطمئن هستید؟"_s},
        {uR"({"name":"روباه","cost":{"currency_code":"COIN","amount":0}})"_s,
         u"آیا از خرید آواتار روباه مطمئن هستید؟"_s},
        {uR"({"cost":{"currency_code":"COIN"}})"_s, u"آیا از خرید آواتار این آواتار مطمئن هستید؟"_s},
    };
    for (const auto& [package, message] : cases) {
        EXPECT_EQ(ChangeAvatarPopup::PurchaseMessage(Json::Parse<ShopPackageDto>(package)), message);
    }
}

} // namespace
