/*
 * Checks how each server's ad policy text is filed in the preferences. PolicyKey turns a server
 * address into a key, so two spellings of one address must meet in one entry and two servers must
 * not. The store test writes through two stores and reads back through a second Preferences
 * object, which shows what is kept per server and what is shared.
 */
#include "shop/ads/AdPolicyStore.h"

#include "support/PlatformTest.h"

namespace {

using AdPolicyStoreTest = PlatformTest;

TEST(AdPolicyKeyTest, OneServerHasOneKeyHoweverItsAddressIsSpelt) {
    EXPECT_EQ(AdPolicyStore::PolicyKey(u"http://127.0.0.1:8080"_s), u"AdPolicy.v1.http%3A%2F%2F127.0.0.1%3A8080"_s);
    EXPECT_EQ(AdPolicyStore::PolicyKey(QString()), u"AdPolicy.v1."_s);
    EXPECT_EQ(AdPolicyStore::PolicyKey(u" // "_s), u"AdPolicy.v1."_s);
    EXPECT_EQ(AdPolicyStore::PolicyKey(u"not a url/"_s), u"AdPolicy.v1.not%20a%20url"_s);

    // Case is ignored in the scheme, host and user name but kept in the path, so /api and /API in
    // the second table differ. A port is dropped only when it is the default of its own scheme:
    // :443 changes nothing for https but makes another server for http.
    const std::pair<QString, QString> same[] = {
        {u"https://game.example/api"_s, u" https://game.example/api// "_s},
        {u"https://game.example/api"_s, u"HTTPS://Game.EXAMPLE/api"_s},
        {u"https://game.example/api"_s, u"https://game.example:443/api"_s},
        {u"http://game.example"_s, u"http://game.example:80/"_s},
        {u"http://user@game.example:8080/v1"_s, u"http://USER@game.example:8080/v1/"_s},
    };
    for (const auto& [one, other] : same) {
        EXPECT_EQ(AdPolicyStore::PolicyKey(one), AdPolicyStore::PolicyKey(other)) << qPrintable(other);
    }
    const std::pair<QString, QString> different[] = {
        {u"https://game.example/api"_s, u"https://game.example/API"_s},
        {u"https://game.example/api"_s, u"http://game.example/api"_s},
        {u"https://game.example"_s, u"https://game.example:8443"_s},
        {u"http://game.example:443"_s, u"http://game.example"_s},
        {u"http://[fe80::1]:8080"_s, u"http://[fe80::1:8080]"_s},
    };
    for (const auto& [one, other] : different) {
        EXPECT_NE(AdPolicyStore::PolicyKey(one), AdPolicyStore::PolicyKey(other)) << qPrintable(other);
    }
}

TEST_F(AdPolicyStoreTest, EachServerKeepsItsPolicyAndAllShareTheLastShownNetworkOnDisk) {
    AdPolicyStore local(u"http://127.0.0.1:8080"_s);
    AdPolicyStore other(u"https://game.example"_s);
    EXPECT_EQ(local.LoadPolicy(), QString());

    local.SavePolicy(u"{\"a\":1}"_s);
    other.SetLastShown(u"adivery"_s);

    {
        // This object gets its own key from NewKey() and still has to return both texts.
        const Preferences reopened{SecretBox(SecretBox::NewKey())};
        EXPECT_EQ(reopened.GetString(AdPolicyStore::PolicyKey(u"http://127.0.0.1:8080/"_s)), u"{\"a\":1}"_s);
        EXPECT_EQ(reopened.GetString(u"AdPolicy.LastShownProvider"_s), u"adivery"_s);
    }
    EXPECT_EQ(other.LoadPolicy(), QString());
    EXPECT_EQ(local.LastShown(), u"adivery"_s);

    // Every read goes to the store.
    preferences.SetString(AdPolicyStore::PolicyKey(u"http://127.0.0.1:8080"_s), u"changed"_s);
    EXPECT_EQ(local.LoadPolicy(), u"changed"_s);
}

} // namespace
