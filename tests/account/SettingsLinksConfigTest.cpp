/*
 * Checks how the links of the settings screen are read from the server's list of configurations.
 * Reading takes the first entry with the right key, picks an address for each pair of section and
 * channel, and leaves an address empty when it is missing or not acceptable. Apply puts such a
 * result in force, and Current hands it out until the next Apply.
 */
#include "account/settings/SettingsLinksConfig.h"

#include "support/PlatformTest.h"

namespace {

using SettingsLinksConfigTest = PlatformTest;

QList<GameConfigDto> Configs(const QString& json) {
    return Json::Parse<QList<GameConfigDto>>(json);
}

/// A configuration whose support link on Telegram is written so.
SettingsLinks WithTelegram(const QString& written) {
    // The text is inserted as raw JSON, so a caller supplies the quotation marks itself. That is
    // what allows numbers, null, arrays and objects to be tried in place of an address.
    return SettingsLinksConfig::Read(
        Configs(uR"([{"key":"settings_links","value":{"support":{"telegram":%1}}}])"_s.arg(written)));
}

TEST_F(SettingsLinksConfigTest, TakesWebAddressesWithAHostAndMailWithADomainTrimmedButAsWritten) {
    // The left side is JSON, the right side the address taken, empty when refused. The line break
    // in the second row is an escape that JSON decodes, so it is trimmed with the spaces. Capitals
    // and %7E stay as they are, because the address is checked but not rewritten.
    // "http:kickvale.example" fails for lack of a host, although its scheme is accepted.
    const std::initializer_list<std::pair<const char*, const char*>> cases{
        {R"("https://t.me/kickvale_support")", "https://t.me/kickvale_support"},
        {R"("  http://bale.ai/kickvale \n")", "http://bale.ai/kickvale"},
        {R"("HTTPS://Rubika.IR/Kickvale/%7Esupport?x=1")", "HTTPS://Rubika.IR/Kickvale/%7Esupport?x=1"},
        {R"("mailto:support@kickvale.example")", "mailto:support@kickvale.example"},
        {R"("mailto:support@")", ""},
        {R"("mailto:support")", ""},
        {R"("https:///path")", ""},
        {R"("https://")", ""},
        {R"("http:kickvale.example")", ""},
        {R"("ftp://files.kickvale.example/")", ""},
        {R"("file:///etc/passwd")", ""},
        {R"("javascript:void")", ""},
        {R"("/support")", ""},
        {R"("t.me/kickvale")", ""},
        {R"("https://t.me/a b")", ""},
        {R"("")", ""},
        {"42", ""},
        {"true", ""},
        {"null", ""},
        {R"(["https://t.me/x"])", ""},
        {R"({"url":"https://t.me/x"})", ""},
    };
    for (const auto& [written, taken] : cases) {
        EXPECT_EQ(WithTelegram(QString::fromUtf8(written)).Of(SettingsLink::SupportTelegram), QString::fromUtf8(taken))
            << written;
    }
}

TEST_F(SettingsLinksConfigTest, ReadsEachOfTheSevenFromItsOwnSectionAndChannel) {
    // Several entries must not be picked up: a channel that the support section does not have, a
    // key in the wrong case, an unknown section and a second entry with the same key.
    const SettingsLinks links = SettingsLinksConfig::Read(Configs(uR"([
        {"key":"ad_policy","value":{}},
        {"key":"settings_links","value":{
            "support":{"telegram":"https://t.me/help","bale":"https://ble.ir/help","rubika":"https://rubika.ir/help",
                       "instagram":"https://instagram.com/not-here","Telegram":"https://t.me/wrong-case"},
            "social":{"instagram":"https://instagram.com/kv","rubika":"https://rubika.ir/kv",
                      "telegram":"https://t.me/help","bale":"mailto:team@kickvale.example"},
            "extra":{"telegram":"https://t.me/extra"}}},
        {"key":"settings_links","value":{"support":{"telegram":"https://t.me/second"}}}
    ])"_s));
    // The array holds support first, as Telegram, Bale and Rubika, then social, as Instagram,
    // Rubika, Telegram and Bale. The same address may stand in both sections.
    EXPECT_EQ(links.addresses,
              (std::array<QString, 7>{u"https://t.me/help"_s, u"https://ble.ir/help"_s, u"https://rubika.ir/help"_s,
                                      u"https://instagram.com/kv"_s, u"https://rubika.ir/kv"_s, u"https://t.me/help"_s,
                                      u"mailto:team@kickvale.example"_s}));
}

TEST_F(SettingsLinksConfigTest, WithoutAnObjectUnderTheFirstEntryOfTheKeyThereAreNoLinks) {
    // The strings here are null, and a null QString equals an empty one, so the comparison holds
    // for either.
    const std::array<QString, 7> none;
    // The key has to match in case as well. In the fourth list the first entry has a string as its
    // value, and the good second entry is still not used: the first match decides, even when it is
    // useless.
    for (const char* configs : {
             R"([])",
             R"([{"key":"ad_policy","value":{"support":{"telegram":"https://t.me/x"}}}])",
             R"([{"key":"Settings_Links","value":{"support":{"telegram":"https://t.me/x"}}}])",
             R"([{"key":"settings_links","value":"https://t.me/x"},
                 {"key":"settings_links","value":{"support":{"telegram":"https://t.me/x"}}}])",
             R"([{"key":"settings_links","value":null}])",
             R"([{"key":"settings_links","value":{"support":"https://t.me/x","social":[]}}])",
         }) {
        EXPECT_EQ(SettingsLinksConfig::Read(Configs(QString::fromUtf8(configs))).addresses, none) << configs;
    }
}

TEST_F(SettingsLinksConfigTest, EachApplyReplacesTheLinksInForceAsAWhole) {
    // Registered under the interface, through which Apply is called below. Before the first Apply
    // the links are simply empty.
    ServiceLocator::Register<SettingsLinksConfig, ISettingsLinks>(std::make_unique<SettingsLinksConfig>());
    EXPECT_TRUE(SettingsLinksConfig::Current().Of(SettingsLink::SocialBale).isEmpty());
    auto& links = ServiceLocator::Find<ISettingsLinks>();
    links.Apply(Configs(uR"([{"key":"settings_links","value":{"social":{"bale":"https://ble.ir/kv"}}}])"_s));
    EXPECT_EQ(SettingsLinksConfig::Current().Of(SettingsLink::SocialBale), u"https://ble.ir/kv"_s);
    // An empty list clears the earlier address instead of leaving it in force.
    links.Apply({});
    EXPECT_TRUE(SettingsLinksConfig::Current().Of(SettingsLink::SocialBale).isEmpty());
}

} // namespace
