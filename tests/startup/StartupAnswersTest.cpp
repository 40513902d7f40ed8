/*
 * Feeds hand-written JSON answers through the startup readers and checks what comes out. The
 * profile tests run ReadProfile and StoreProfile in one step and then look at the values kept in
 * DataManager, some of which are set beforehand to show what an answer replaces. The game config
 * test looks at the parsed record directly and stores nothing.
 */
#include "startup/splash/StartupAnswers.h"

#include "foundation/store/Keys.h"
#include "support/PlatformTest.h"

namespace {

class StartupAnswersTest : public PlatformTest {
protected:
    static void StoreProfile(const QString& playerMembers, const QString& entries) {
        // The player's members follow "progression", so a non-empty playerMembers has to begin
        // with a comma. The entries stand alone in their array and need none.
        const QString json = uR"({"player":{"id":"p","progression":{}%1},"wallet":{"entries":[%2]}})"_s;
        StartupAnswers::StoreProfile(StartupAnswers::ReadProfile(json.arg(playerMembers, entries)), false);
    }
};

TEST_F(StartupAnswersTest, TakesTheFirstMatchingBalanceAndSkipsNulls) {
    DataManager::Set<CashAmount>(9);
    // An empty wallet says nothing about balances, so the 9 stays.
    StoreProfile({}, {});
    EXPECT_EQ(DataManager::Get<CashAmount>(), 9);

    // The null entry and the null code are passed over. GOLD_COIN and coin both name the coin
    // balance, and the first of them, 12.5, is taken over the later 3.
    StoreProfile({}, uR"(null,{"currency_code":null,"balance":1},{"currency_code":"GOLD_COIN","balance":12.5},
                         {"currency_code":"coin","balance":3})"_s);
    EXPECT_EQ(DataManager::Get<CoinAmount>().ToString(), u"12.5"_s);
    // This wallet has entries but none for cash, so the old 9 becomes 0, unlike with the empty
    // wallet above.
    EXPECT_EQ(DataManager::Get<CashAmount>(), 0);
}

TEST_F(StartupAnswersTest, TheFurtherTutorialProgressHolds) {
    using Progress = QMap<QString, int>;
    // Between two ordinary numbers the larger holds: a goes from 3 to 5, and c stays 5 against 4.
    // A -1 on either side beats any number here: b keeps its own against 2, and e takes the
    // answer's over 3. The unknown d is added.
    DataManager::Set<TutorialProgress>({{u"a"_s, 3}, {u"b"_s, -1}, {u"c"_s, 5}, {u"e"_s, 3}});
    StoreProfile(uR"(,"tutorial_progress":{"a":5,"b":2,"c":4,"d":1,"e":-1})"_s, {});
    EXPECT_EQ(DataManager::Get<TutorialProgress>(),
              Progress({{u"a"_s, 5}, {u"b"_s, -1}, {u"c"_s, 5}, {u"d"_s, 1}, {u"e"_s, -1}}));
}

TEST_F(StartupAnswersTest, ANameLongerThanAnyLabelIsKeptByItsStart) {
    const QString huge = u"سیدحسینی‌نژاد "_s.repeated(100'000);
    // 999 letters and an emoji of two UTF-16 units make 1001 units. A cut at 1000 would keep half
    // of the emoji, so the whole pair has to go and 999 remain.
    const QString pairAtTheCut = u"a"_s.repeated(999) + u"😀"_s;
    const std::pair<QString, QString> cases[] = {
        {u"مربی کسری"_s, u"مربی کسری"_s},
        {huge, huge.first(1000)},
        {pairAtTheCut, pairAtTheCut.first(999)},
    };
    for (const auto& [name, kept] : cases) {
        // The name goes into the JSON unescaped, so a case must not hold a quote or a backslash.
        StoreProfile(uR"(,"display_name":"%1")"_s.arg(name), {});
        EXPECT_EQ(DataManager::Get<ProfileName>(), kept);
    }
}

TEST_F(StartupAnswersTest, TheAvatarsAddressIsItsUrlOrElseItsImageUrlWhenTheUrlIsEmpty) {
    const std::pair<QString, QString> cases[] = {
        {uR"({"url":"/a.png","image_url":"/b.png"})"_s, u"/a.png"_s},
        {uR"({"url":"","image_url":"/b.png"})"_s, u"/b.png"_s},
        {uR"({"url":null,"image_url":"/b.png"})"_s, u"/b.png"_s},
        {u"null"_s, QString()},
    };
    // The cases share one store. The last one follows "/b.png", so it also shows that a null
    // config empties the address kept before.
    for (const auto& [config, address] : cases) {
        StoreProfile(uR"(,"equipped_avatar":{"code":"AVATAR_FOX","config":%1})"_s.arg(config), {});
        EXPECT_EQ(DataManager::Get<AvatarUrl>(), address) << qPrintable(config);
    }
}

TEST_F(StartupAnswersTest, ALaterConfigEntryWinsAndANonObjectHasNoMembers) {
    // The second "update" replaces the first as a whole: lastVersion is 4, and forceVersion falls
    // back to 0 instead of keeping the 9. "Update" doesn't match because the case of the key
    // counts. The fee's value is a string, which still yields a fee, with the amount 0.
    const GameConfig config = StartupAnswers::ReadGameConfig(uR"([null,
        {"key":"update","value":{"last_version":9,"force_version":9}}, {"key":"update","value":{"last_version":4}},
        {"key":"Update","value":{"last_version":7}}, {"key":"contract_signing_fee","value":"free"}])"_s);
    EXPECT_EQ(config.update->lastVersion, 4);
    EXPECT_EQ(config.update->forceVersion, 0);
    EXPECT_EQ(config.signingFee->amount, 0);
}

} // namespace
