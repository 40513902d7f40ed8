/*
 * Turns single tokens into values and values back into tokens; lists, maps and records are built
 * up from these by the templates. Reading goes by a token's text and not by its kind, so the
 * string "12" reads as the number 12 too. What doesn't fit is rejected with an error that names
 * the member and leaves out its content.
 */
#include "platform/json/Json.h"

#include "platform/core/Strings.h"
#include "platform/values/NumberFormat.h"

#include <cmath>
#include <utility>

namespace Json::Detail {

namespace {

using Kind = JsonValue::Kind;

[[noreturn]] void Reject(const JsonValue& json, const QString& wanted) {
    throw JsonError(u"The value \"%1\" is not %2."_s.arg(json.Name(), wanted));
}

template <class T>
T Require(const std::optional<T>& value, const JsonValue& json, const QString& wanted) {
    if (!value) {
        Reject(json, wanted);
    }
    return *value;
}

template <class Integer>
Integer ReadInteger(const JsonValue& json) {
    bool isPlain = false;
    qint64 whole = json.Text().toLongLong(&isPlain);
    // Lets 2.0 through as 2, while 2.5 differs from any whole number. A text that is no number
    // gives an empty optional, which equals no Decimal, not even the 0 set here.
    if (!isPlain) {
        const std::optional<Decimal> number = Decimal::Parse(json.Text());
        whole = number ? number->ToInt64() : 0;
        isPlain = number == Decimal(whole);
    }
    // 3000000000 fits a qint64 but not an int, and is rejected there instead of wrapping.
    if (!isPlain || !std::in_range<Integer>(whole)) {
        Reject(json, u"a whole number in range"_s);
    }
    return static_cast<Integer>(whole);
}

template <class Real>
Real ReadReal(const JsonValue& json) {
    bool isNumber = false;
    // Narrowed before the check: 1e39 is a finite double but infinite as a float, and is rejected.
    const auto value = static_cast<Real>(json.Text().toDouble(&isNumber));
    if (!isNumber || !std::isfinite(value)) {
        Reject(json, u"a number in range"_s);
    }
    return value;
}

// JSON can write neither infinity nor NaN, so these become null, which OmitNull then leaves out.
JsonValue WriteReal(auto value) {
    return std::isfinite(value) ? JsonValue(Kind::Number, NumberFormat::Shortest(value)) : JsonValue();
}

} // namespace

void Expect(const JsonValue& json, Kind kind) {
    if (!json.IsNull() && json.GetKind() != kind) {
        Reject(json, kind == Kind::Array ? u"a list"_s : u"an object"_s);
    }
}

void Read(const JsonValue& json, QString& value) {
    // The token of an array or object has an empty text and would pass as an empty string. Null
    // does pass, as one.
    if (json.GetKind() == Kind::Array || json.IsObject()) {
        Reject(json, u"a text"_s);
    }
    value = json.Text();
}

void Read(const JsonValue& json, bool& value) {
    value = json.Text().compare(u"true", Qt::CaseInsensitive) == 0;
    if (!value && json.Text().compare(u"false", Qt::CaseInsensitive) != 0) {
        Reject(json, u"true or false"_s);
    }
}

void Read(const JsonValue& json, int& value) {
    value = ReadInteger<int>(json);
}

void Read(const JsonValue& json, qint64& value) {
    value = ReadInteger<qint64>(json);
}

void Read(const JsonValue& json, float& value) {
    value = ReadReal<float>(json);
}

void Read(const JsonValue& json, double& value) {
    value = ReadReal<double>(json);
}

void Read(const JsonValue& json, Decimal& value) {
    value = Require(Decimal::Parse(json.Text()), json, u"a decimal number"_s);
}

void Read(const JsonValue& json, Instant& value) {
    value = Require(Instant::Parse(json.Text()), json, u"a time"_s);
}

JsonValue Write(const JsonValue& value) {
    return value;
}

JsonValue Write(const QString& value) {
    return JsonValue(Kind::String, value);
}

JsonValue Write(bool value) {
    return JsonValue(Kind::Bool, value ? u"true"_s : u"false"_s);
}

JsonValue Write(int value) {
    return JsonValue(Kind::Number, QString::number(value));
}

JsonValue Write(qint64 value) {
    return JsonValue(Kind::Number, QString::number(value));
}

JsonValue Write(float value) {
    return WriteReal(value);
}

JsonValue Write(double value) {
    return WriteReal(value);
}

JsonValue Write(Decimal value) {
    return JsonValue(Kind::Number, value.ToString());
}

JsonValue Write(Instant value) {
    return JsonValue(Kind::String, value.ToString());
}

} // namespace Json::Detail
