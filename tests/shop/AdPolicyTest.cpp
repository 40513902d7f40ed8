/*
 * Checks the rules an ad policy must meet and the order of networks it then gives. Cases are made
 * by changing parts of one valid JSON text, so a refusal can be traced to the change. Parse takes
 * the route of a server value, through JsonValue, while TryParse on a string is the stricter route
 * for stored text. DisplayOrder is asked with a fixed availability test, last shown network and
 * draw, which leaves no chance in the results.
 */
#include "shop/ads/AdPolicy.h"

#include "support/Testing.h"

namespace {

const QString Providers = uR"([{"name":"tapsell","enabled":true,"weight":70},)"
                          uR"({"name":"adivery","enabled":true,"weight":30}])"_s;
const QString Fallback = uR"(,"fallback":{"on_not_ready":true,"on_load_failure":true,"on_load_timeout":true,)"
                         uR"("on_show_failure":true})"_s;
// Initialisation within one source file runs from top to bottom, so Providers and Fallback have to
// stay above this. Spacing and member order matter, because the text is also compared with what
// ToJson gives for the default policy.
const QString Valid = uR"({"schema_version":1,"enabled":true,"mode":"priority","providers":)"_s + Providers + Fallback +
                      uR"(,"load_timeout_seconds":10})"_s;

/// The valid policy with one part of it written otherwise.
QString Changed(const QString& part, const QString& replacement) {
    // Without this check a misspelt part would leave the text valid and unchanged, and a case that
    // expects acceptance would pass untested. The replacement hits every occurrence:
    // "enabled":true stands three times in the text, so callers add the member after it to choose.
    EXPECT_TRUE(Valid.contains(part)) << qPrintable(part);
    return QString(Valid).replace(part, replacement);
}

std::optional<AdPolicy> Parse(const QString& json) {
    return AdPolicy::TryParse(JsonValue::Parse(json));
}

const auto Anything = [](const QString&) { return true; };

TEST(AdPolicyTest, AValueIsTakenOnlyWhenEveryRuleHolds) {
    const QString weighted = Changed(u"\"priority\""_s, u"\"weighted_random\""_s);
    // Both weights become 0, which weighted_random refuses only while the policy is on and a
    // network is enabled. The last variations of this text switch off one or the other and are
    // accepted.
    const QString noWeights =
        QString(weighted).replace(u"\"weight\":70"_s, u"\"weight\":0"_s).replace(u"\"weight\":30"_s, u"\"weight\":0"_s);
    // A time-out of 60 passes while 0 and 61 fail, and a weight of 2147483647 passes while
    // 2147483648 fails. The time-out must also be written as a plain integer, so 10.0 and 1e1 fail
    // although both equal 10.
    const struct {
        const char* what;
        QString json;
        bool isAccepted;
    } cases[] = {
        {"as the server sends it", Valid, true},
        {"with a member of a later version", Changed(u"{\"schema"_s, u"{\"extra\":[1],\"schema"_s), true},
        {"schema version 2", Changed(u"\"schema_version\":1"_s, u"\"schema_version\":2"_s), false},
        {"schema version as text", Changed(u"\"schema_version\":1"_s, u"\"schema_version\":\"1\""_s), false},
        {"a time-out of 0", Changed(u"\"load_timeout_seconds\":10"_s, u"\"load_timeout_seconds\":0"_s), false},
        {"a time-out of 61", Changed(u"\"load_timeout_seconds\":10"_s, u"\"load_timeout_seconds\":61"_s), false},
        {"a time-out of 60", Changed(u"\"load_timeout_seconds\":10"_s, u"\"load_timeout_seconds\":60"_s), true},
        {"a time-out of 10.0", Changed(u"\"load_timeout_seconds\":10"_s, u"\"load_timeout_seconds\":10.0"_s), false},
        {"a time-out of 1e1", Changed(u"\"load_timeout_seconds\":10"_s, u"\"load_timeout_seconds\":1e1"_s), false},
        {"no time-out", Changed(u",\"load_timeout_seconds\":10"_s, QString()), false},
        {"a weight of -1", Changed(u"\"weight\":30"_s, u"\"weight\":-1"_s), false},
        {"the largest weight", Changed(u"\"weight\":30"_s, u"\"weight\":2147483647"_s), true},
        {"a weight beyond 32 bits", Changed(u"\"weight\":30"_s, u"\"weight\":2147483648"_s), false},
        {"a weight beyond 64 bits", Changed(u"\"weight\":30"_s, u"\"weight\":99999999999999999999"_s), false},
        {"a name in capitals", Changed(u"\"tapsell\""_s, u"\"Tapsell\""_s), false},
        {"an unknown network", Changed(u"\"tapsell\""_s, u"\"other\""_s), false},
        {"a name twice", Changed(u"\"adivery\""_s, u"\"tapsell\""_s), false},
        {"a provider that is no object", Changed(u"[{"_s, u"[1,{"_s), false},
        {"a provider without enabled", Changed(u"\"name\":\"adivery\",\"enabled\":true"_s, u"\"name\":\"adivery\""_s),
         false},
        {"no providers", Changed(Providers, u"[]"_s), true},
        {"providers as an object", Changed(Providers, uR"({"name":"tapsell"})"_s), false},
        {"no fallback", Changed(Fallback, QString()), false},
        {"a fallback flag as text", Changed(u"\"on_show_failure\":true"_s, u"\"on_show_failure\":\"true\""_s), false},
        {"a fallback flag missing", Changed(u",\"on_load_timeout\":true"_s, QString()), false},
        {"enabled as a number", Changed(u"\"enabled\":true,\"mode\""_s, u"\"enabled\":1,\"mode\""_s), false},
        {"a mode in capitals", Changed(u"\"priority\""_s, u"\"Priority\""_s), false},
        {"round robin", Changed(u"\"priority\""_s, u"\"round_robin\""_s), true},
        {"weighted random", weighted, true},
        {"weighted random without weights", noWeights, false},
        {"the same, switched off",
         QString(noWeights).replace(u"\"enabled\":true,\"mode\""_s, u"\"enabled\":false,\"mode\""_s), true},
        {"the same, no network enabled",
         QString(noWeights).replace(u"\"enabled\":true,\"weight\""_s, u"\"enabled\":false,\"weight\""_s), true},
        {"an array", u"[1]"_s, false},
        {"null", u"null"_s, false},
    };
    for (const auto& [what, json, isAccepted] : cases) {
        EXPECT_EQ(Parse(json).has_value(), isAccepted) << what << ": " << qPrintable(json);
    }
}

TEST(AdPolicyTest, StoredTextIsRefusedWhenItDoesNotParseOrRepeatsAName) {
    EXPECT_TRUE(AdPolicy::TryParse(Valid));
    // Repeats are refused at the top level, inside a provider and even inside extra, a member that
    // is otherwise ignored. Equal values don't help, as the doubled weight of 70 shows.
    for (const QString& text : {QString(), u"  "_s, u"{\"schema_version\":1"_s, u"not json"_s,
                                Changed(u"{\"schema"_s, u"{\"mode\":\"priority\",\"schema"_s),
                                Changed(u"\"weight\":70"_s, u"\"weight\":70,\"weight\":70"_s),
                                Changed(u"{\"schema"_s, u"{\"extra\":{\"a\":1,\"a\":2},\"schema"_s)}) {
        EXPECT_FALSE(AdPolicy::TryParse(text)) << qPrintable(text);
    }
    // A value from the server keeps its last member of a name.
    EXPECT_TRUE(Parse(Changed(u"{\"schema"_s, u"{\"mode\":\"other\",\"schema"_s)));
}

TEST(AdPolicyTest, EachMemberLandsInItsProperty) {
    // Neighbouring flags get opposite values and the time-out differs from the default 10, so two
    // of these flags swapped, or a time-out left at its default, would show.
    const std::optional<AdPolicy> policy = Parse(
        Changed(u"\"on_not_ready\":true,\"on_load_failure\":true,\"on_load_timeout\":true,\"on_show_failure\":true"_s,
                u"\"on_not_ready\":false,\"on_load_failure\":true,\"on_load_timeout\":false,\"on_show_failure\":true"_s)
            .replace(u"\"adivery\",\"enabled\":true"_s, u"\"adivery\",\"enabled\":false"_s)
            .replace(u"\"load_timeout_seconds\":10"_s, u"\"load_timeout_seconds\":7"_s));
    ASSERT_TRUE(policy);
    EXPECT_TRUE(policy->Enabled());
    EXPECT_EQ(policy->Mode(), u"priority"_s);
    EXPECT_EQ(policy->Providers(), (QList<AdPolicy::Provider>{{u"tapsell"_s, true, 70}, {u"adivery"_s, false, 30}}));
    EXPECT_FALSE(policy->OnNotReady());
    EXPECT_TRUE(policy->OnLoadFailure());
    EXPECT_FALSE(policy->OnLoadTimeout());
    EXPECT_TRUE(policy->OnShowFailure());
    EXPECT_EQ(policy->LoadTimeoutSeconds(), 7);
}

TEST(AdPolicyTest, ItsJsonIsCompactInAFixedOrderAndReadsBackAsTheSamePolicy) {
    EXPECT_EQ(AdPolicy::Default().ToJson(), Valid);
    // An optional without a value never equals a policy, so this also fails when the text is
    // refused.
    EXPECT_EQ(AdPolicy::TryParse(AdPolicy::Default().ToJson()), AdPolicy::Default());

    // The members come in reverse order at each level, and ToJson has to restore its own. A weight
    // of 0 under weighted_random is accepted here because the policy is switched off.
    const std::optional<AdPolicy> shuffled = Parse(
        uR"({"load_timeout_seconds":3,"fallback":{"on_show_failure":false,"on_load_timeout":true,"on_load_failure":false,)"
        uR"("on_not_ready":true},"providers":[{"weight":0,"enabled":false,"name":"adivery"}],"mode":"weighted_random",)"
        uR"("enabled":false,"schema_version":1})"_s);
    ASSERT_TRUE(shuffled);
    EXPECT_EQ(
        shuffled->ToJson(),
        uR"({"schema_version":1,"enabled":false,"mode":"weighted_random",)"
        uR"("providers":[{"name":"adivery","enabled":false,"weight":0}],"fallback":{"on_not_ready":true,)"
        uR"("on_load_failure":false,"on_load_timeout":true,"on_show_failure":false},"load_timeout_seconds":3})"_s);
    EXPECT_EQ(AdPolicy::TryParse(shuffled->ToJson()), shuffled);
}

// The weights are tapsell's left of the bar and adivery's right of it. The result of Parse is used
// without a check, so callers must pass a combination the rules accept; weighted_random with 0|0
// would not be one.
AdPolicy InMode(const QString& mode, const QString& weights = u"70|30"_s) {
    const QStringList weight = weights.split(u'|');
    return *Parse(Changed(u"\"priority\""_s, u'"' + mode + u'"')
                      .replace(u"\"weight\":70"_s, u"\"weight\":"_s + weight[0])
                      .replace(u"\"weight\":30"_s, u"\"weight\":"_s + weight[1]));
}

TEST(AdPolicyTest, PriorityTriesTheAvailableNetworksInTheServersOrder) {
    const AdPolicy policy = InMode(u"priority"_s);
    // The last shown network has no say in this mode: tapsell was shown last and still comes
    // first.
    EXPECT_EQ(policy.DisplayOrder(Anything, u"tapsell"_s, {}), (QStringList{u"tapsell"_s, u"adivery"_s}));
    EXPECT_EQ(policy.DisplayOrder([](const QString& name) { return name == u"adivery"; }, {}, {}),
              QStringList{u"adivery"_s});
    const AdPolicy oneOff = *Parse(Changed(u"\"tapsell\",\"enabled\":true"_s, u"\"tapsell\",\"enabled\":false"_s));
    EXPECT_EQ(oneOff.DisplayOrder(Anything, {}, {}), QStringList{u"adivery"_s});
}

TEST(AdPolicyTest, RoundRobinStartsAfterTheLastShownNetwork) {
    const AdPolicy policy = InMode(u"round_robin"_s);
    const QStringList tapsellFirst{u"tapsell"_s, u"adivery"_s};
    const QStringList adiveryFirst{u"adivery"_s, u"tapsell"_s};
    EXPECT_EQ(policy.DisplayOrder(Anything, {}, {}), tapsellFirst);
    EXPECT_EQ(policy.DisplayOrder(Anything, u"tapsell"_s, {}), adiveryFirst);
    // The list ends with adivery, so the start wraps round to tapsell.
    EXPECT_EQ(policy.DisplayOrder(Anything, u"adivery"_s, {}), tapsellFirst);
    EXPECT_EQ(policy.DisplayOrder(Anything, u"Adivery"_s, {}), tapsellFirst);
    EXPECT_EQ(policy.DisplayOrder([](const QString& name) { return name == u"tapsell"; }, u"adivery"_s, {}),
              QStringList{u"tapsell"_s});
}

TEST(AdPolicyTest, WeightedRandomPutsTheDrawnNetworkFirstAndTheOthersInOrder) {
    const AdPolicy policy = InMode(u"weighted_random"_s);
    const struct {
        double draw;
        QStringList order;
    } cases[] = {
        {0.0, {u"tapsell"_s, u"adivery"_s}}, {0.5, {u"tapsell"_s, u"adivery"_s}}, {0.699, {u"tapsell"_s, u"adivery"_s}},
        {0.7, {u"adivery"_s, u"tapsell"_s}}, {0.8, {u"adivery"_s, u"tapsell"_s}}, {1.0, {u"adivery"_s, u"tapsell"_s}},
    };
    for (const auto& [draw, order] : cases) {
        // Counts the calls: the comma expression raises the counter, then returns the draw. One
        // draw must settle the whole order.
        int draws = 0;
        EXPECT_EQ(policy.DisplayOrder(Anything, {}, [&] { return ++draws, draw; }), order) << draw;
        EXPECT_EQ(draws, 1);
    }
    // A network without weight never serves, even when drawn last.
    EXPECT_EQ(InMode(u"weighted_random"_s, u"0|30"_s).DisplayOrder(Anything, {}, [] { return 0.0; }),
              QStringList{u"adivery"_s});
    // The sum of the weights doesn't overflow.
    EXPECT_EQ(InMode(u"weighted_random"_s, u"2147483647|2147483647"_s).DisplayOrder(Anything, {}, [] { return 0.75; }),
              (QStringList{u"adivery"_s, u"tapsell"_s}));
}

TEST(AdPolicyTest, ADisabledPolicyOffersNoNetworkInAnyMode) {
    for (const QString& mode : {u"priority"_s, u"round_robin"_s, u"weighted_random"_s}) {
        // The change is made on text, so the policy goes through ToJson and back. Only the
        // policy's own flag is followed by mode; the networks stay enabled, so the empty order
        // comes from the policy being off.
        const AdPolicy policy = *Parse(
            QString(InMode(mode).ToJson()).replace(u"\"enabled\":true,\"mode\""_s, u"\"enabled\":false,\"mode\""_s));
        EXPECT_EQ(policy.DisplayOrder(Anything, {}, [] { return 0.5; }), QStringList()) << qPrintable(mode);
    }
}

} // namespace
