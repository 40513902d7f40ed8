/*
 * Reads an ad policy from JSON, writes it back, and works out from it the order in which networks
 * are tried for one show. Text is parsed, checked for repeated member names and then read field by
 * field; a broken rule on that path gives nullopt instead of a half-filled policy. The helpers
 * named Boolean and String come in pairs: those that take an object and a name read a member,
 * those that take a plain value build one. DisplayOrder starts from what Eligible lets through and
 * then arranges it by mode.
 */
#include "shop/ads/AdPolicy.h"

#include "platform/core/Strings.h"

#include <QSet>

#include <limits>

namespace {

using Kind = JsonValue::Kind;

// These spellings stand in the JSON and in _mode alike, so a policy stored with a spelling that is
// later changed here no longer parses.
const QString Priority = u"priority"_s;
const QString RoundRobin = u"round_robin"_s;
const QString WeightedRandom = u"weighted_random"_s;
const QStringList Modes{Priority, RoundRobin, WeightedRandom};
// Compared case-sensitively. An entry with another name makes the whole policy fail, not just that
// entry.
const QStringList ProviderNames{u"tapsell"_s, u"adivery"_s};

// A missing member and one of another kind both give nullopt, so the string "true" or the number 1
// is refused, not converted.
std::optional<bool> Boolean(const JsonValue& object, QAnyStringView name) {
    const JsonValue* member = object.Find(name);
    if (!member || member->GetKind() != Kind::Bool) {
        return std::nullopt;
    }
    return member->Text() == u"true";
}

std::optional<QString> String(const JsonValue& object, QAnyStringView name) {
    const JsonValue* member = object.Find(name);
    if (!member || member->GetKind() != Kind::String) {
        return std::nullopt;
    }
    return member->Text();
}

// Judges the spelling and not the value: 1.0 and 1e1 are whole numbers, yet both count as
// fractional.
bool IsFractional(const QString& number) {
    return std::ranges::any_of(
        number, [](QChar character) { return character == u'.' || character == u'e' || character == u'E'; });
}

/// A JSON integer, written without fraction or exponent, that fits a signed 64-bit number and the range.
std::optional<qint64> Integer(const JsonValue& object, QAnyStringView name, qint64 low, qint64 high) {
    const JsonValue* member = object.Find(name);
    if (!member || member->GetKind() != Kind::Number || IsFractional(member->Text())) {
        return std::nullopt;
    }
    bool isNumber = false;
    // toLongLong clears the flag when the digits overflow 64 bits, so 9223372036854775808 is
    // refused instead of being read as some other number.
    const qint64 value = member->Text().toLongLong(&isNumber);
    if (!isNumber || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

std::optional<AdPolicy::Provider> ReadProvider(const JsonValue& element) {
    if (!element.IsObject()) {
        return std::nullopt;
    }
    const std::optional<QString> name = String(element, "name");
    const std::optional<bool> enabled = Boolean(element, "enabled");
    // The upper bound is what makes the cast to qint32 below lossless. Zero is a valid weight; a
    // negative one is not.
    const std::optional<qint64> weight = Integer(element, "weight", 0, std::numeric_limits<qint32>::max());
    if (!name || !ProviderNames.contains(*name) || !enabled || !weight) {
        return std::nullopt;
    }
    return AdPolicy::Provider{.Name = *name, .Enabled = *enabled, .Weight = static_cast<qint32>(*weight)};
}

// Goes through the whole tree, with a new set of names for each object or array. Only the members
// of one object are compared, so two array elements may each have a "name" of their own.
bool RepeatsAName(const JsonValue& value) {
    QSet<QString> names;
    for (const JsonValue& child : value.Children()) {
        if (value.IsObject() && names.contains(child.Name())) {
            return true;
        }
        names.insert(child.Name());
        if (RepeatsAName(child)) {
            return true;
        }
    }
    return false;
}

JsonValue Boolean(bool value) {
    return JsonValue(Kind::Bool, value ? u"true"_s : u"false"_s);
}

JsonValue Number(qint64 value) {
    return JsonValue(Kind::Number, QString::number(value));
}

JsonValue String(const QString& value) {
    return JsonValue(Kind::String, value);
}

} // namespace

std::optional<AdPolicy> AdPolicy::TryParse(const JsonValue& token) {
    if (!token.IsObject()) {
        return std::nullopt;
    }
    // The range from 1 to 1 admits version 1 alone.
    const std::optional<qint64> schemaVersion = Integer(token, "schema_version", 1, 1);
    const std::optional<bool> enabled = Boolean(token, "enabled");
    const std::optional<QString> mode = String(token, "mode");
    const JsonValue* providers = token.Find("providers");
    const JsonValue* fallback = token.Find("fallback");
    const std::optional<qint64> loadTimeout = Integer(token, "load_timeout_seconds", 1, 60);
    if (!schemaVersion || !enabled || !mode || !Modes.contains(*mode) || !providers ||
        providers->GetKind() != Kind::Array || !fallback || !fallback->IsObject() || !loadTimeout) {
        return std::nullopt;
    }
    const std::optional<bool> onNotReady = Boolean(*fallback, "on_not_ready");
    const std::optional<bool> onLoadFailure = Boolean(*fallback, "on_load_failure");
    const std::optional<bool> onLoadTimeout = Boolean(*fallback, "on_load_timeout");
    const std::optional<bool> onShowFailure = Boolean(*fallback, "on_show_failure");
    if (!onNotReady || !onLoadFailure || !onLoadTimeout || !onShowFailure) {
        return std::nullopt;
    }

    AdPolicy policy;
    for (const JsonValue& element : providers->Children()) {
        const std::optional<Provider> provider = ReadProvider(element);
        // A name may occur once, because DisplayOrder finds the last-shown network by its name. An
        // empty array passes, and such a policy offers no network.
        if (!provider ||
            std::ranges::any_of(policy._providers, [&](const Provider& seen) { return seen.Name == provider->Name; })) {
            return std::nullopt;
        }
        policy._providers.append(*provider);
    }
    const auto isEnabled = [](const Provider& provider) { return provider.Enabled; };
    // Eligible drops networks of weight 0 in this mode, so with enabled weights 0 and 0 a policy
    // that is on could never offer one. A policy that is off, or that has no enabled network, is
    // let through whatever its weights.
    if (*enabled && *mode == WeightedRandom && std::ranges::any_of(policy._providers, isEnabled) &&
        std::ranges::none_of(policy._providers,
                             [](const Provider& provider) { return provider.Enabled && provider.Weight > 0; })) {
        return std::nullopt;
    }
    policy._enabled = *enabled;
    policy._mode = *mode;
    policy._onNotReady = *onNotReady;
    policy._onLoadFailure = *onLoadFailure;
    policy._onLoadTimeout = *onLoadTimeout;
    policy._onShowFailure = *onShowFailure;
    policy._loadTimeoutSeconds = static_cast<qint32>(*loadTimeout);
    return policy;
}

std::optional<AdPolicy> AdPolicy::TryParse(const QString& json) {
    try {
        const JsonValue token = JsonValue::Parse(json);
        // Repeats have to be looked for here, on the whole tree, since Find hands back a single
        // member for a name and the reading below would not notice a second one.
        return RepeatsAName(token) ? std::nullopt : TryParse(token);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

// In priority mode the list order decides, so tapsell comes before adivery and the weights have no
// effect.
AdPolicy AdPolicy::Default() {
    AdPolicy policy;
    policy._enabled = true;
    policy._mode = Priority;
    policy._providers = {{.Name = u"tapsell"_s, .Enabled = true, .Weight = 70},
                         {.Name = u"adivery"_s, .Enabled = true, .Weight = 30}};
    policy._onNotReady = policy._onLoadFailure = policy._onLoadTimeout = policy._onShowFailure = true;
    policy._loadTimeoutSeconds = 10;
    return policy;
}

QString AdPolicy::ToJson() const {
    JsonValue providers(Kind::Array);
    for (const Provider& provider : _providers) {
        JsonValue& element = providers.Append(JsonValue(Kind::Object));
        element.Append(String(provider.Name), u"name"_s);
        element.Append(Boolean(provider.Enabled), u"enabled"_s);
        element.Append(Number(provider.Weight), u"weight"_s);
    }
    JsonValue fallback(Kind::Object);
    fallback.Append(Boolean(_onNotReady), u"on_not_ready"_s);
    fallback.Append(Boolean(_onLoadFailure), u"on_load_failure"_s);
    fallback.Append(Boolean(_onLoadTimeout), u"on_load_timeout"_s);
    fallback.Append(Boolean(_onShowFailure), u"on_show_failure"_s);

    JsonValue policy(Kind::Object);
    // Must stay equal to the version that TryParse admits, or a policy written here is refused
    // when it is read back.
    policy.Append(Number(1), u"schema_version"_s);
    policy.Append(Boolean(_enabled), u"enabled"_s);
    policy.Append(String(_mode), u"mode"_s);
    policy.Append(std::move(providers), u"providers"_s);
    policy.Append(std::move(fallback), u"fallback"_s);
    policy.Append(Number(_loadTimeoutSeconds), u"load_timeout_seconds"_s);
    return policy.ToJson();
}

// Keeps the policy's own order. A policy that is off gives an empty list, and a weight of 0 shuts
// a network out only in weighted mode. `available` is asked last, just for networks that pass the
// other tests.
QList<AdPolicy::Provider> AdPolicy::Eligible(const std::function<bool(const QString& name)>& available) const {
    QList<Provider> eligible;
    for (const Provider& provider : _providers) {
        if (_enabled && provider.Enabled && (_mode != WeightedRandom || provider.Weight > 0) &&
            available(provider.Name)) {
            eligible.append(provider);
        }
    }
    return eligible;
}

QStringList AdPolicy::DisplayOrder(const std::function<bool(const QString& name)>& available, const QString& lastShown,
                                   const std::function<double()>& random) const {
    const QList<Provider> eligible = Eligible(available);
    QStringList names;
    for (const Provider& provider : eligible) {
        names.append(provider.Name);
    }
    // The modulo and the weighted pick below both need at least one name.
    if (names.isEmpty()) {
        return names;
    }
    if (_mode == RoundRobin) {
        // With tapsell and adivery eligible and tapsell shown last, the index is 0 and the list is
        // rotated by 1, so adivery leads. After adivery, (1 + 1) % 2 is 0 and tapsell leads again.
        // A last-shown name that is empty or not eligible gives -1 and leaves the policy's order.
        const qsizetype last = names.indexOf(lastShown);
        std::rotate(names.begin(), names.begin() + (last < 0 ? 0 : (last + 1) % names.size()), names.end());
    } else if (_mode == WeightedRandom) {
        // Summed in 64 bits, because two weights near the 32-bit limit would overflow a qint32.
        qint64 total = 0;
        for (const Provider& provider : eligible) {
            total += provider.Weight;
        }
        // With weights 70 and 30, a random 0.65 gives 65, which is below 70, and picks the first.
        // A random 0.8 gives 80, which passes 70 but is below 100, and picks the second.
        const double target = random() * static_cast<double>(total);
        // Stands when `random` gives exactly 1: the target then equals the total, and no running
        // sum exceeds it.
        qsizetype picked = names.size() - 1;
        qint64 runningSum = 0;
        for (qsizetype index = 0; index < eligible.size(); ++index) {
            runningSum += eligible[index].Weight;
            if (target < static_cast<double>(runningSum)) {
                picked = index;
                break;
            }
        }
        // `names` and `eligible` share their indexes up to here. Only the first place is drawn by
        // chance; the others follow in the policy's order.
        names.move(picked, 0);
    }
    return names;
}
