#pragma once

#include "platform/json/JsonValue.h"
#include "platform/time/Instant.h"
#include "platform/values/Decimal.h"

#include <QList>
#include <QMap>

#include <memory>
#include <optional>

/// The one reader and writer of records. A record names each wire field once:
///
///     static void Fields(auto& field, auto& self) {
///         field("currency_code", self.currencyCode);
///         field("match_id", self.matchId, Json::OmitNull);
///     }
///
/// A field is a text, number, boolean, Decimal, Instant, JsonValue or record, or a QList, QMap, std::optional or
/// std::shared_ptr of these. A null entry of a list or map is skipped, unless the entries can hold it.
namespace Json {

enum NullRule { WriteNull, OmitNull };

namespace Detail {

struct MemberReader;

template <class T>
concept Record = requires(MemberReader& field, T& record) { T::Fields(field, record); };

template <class T>
inline constexpr bool CanBeNull = std::same_as<T, JsonValue>;
template <class T>
inline constexpr bool CanBeNull<std::optional<T>> = true;
template <class T>
inline constexpr bool CanBeNull<std::shared_ptr<T>> = true;

/// Null passes for any kind.
void Expect(const JsonValue& token, JsonValue::Kind kind);

/// A scalar token into a value. An array or object fails.
void Read(const JsonValue& token, QString& value);
void Read(const JsonValue& token, bool& value);
void Read(const JsonValue& token, int& value);
void Read(const JsonValue& token, qint64& value);
void Read(const JsonValue& token, float& value);
void Read(const JsonValue& token, double& value);
void Read(const JsonValue& token, Decimal& value);
void Read(const JsonValue& token, Instant& value);

/// Takes a token into a value; for an array or object, gives the frame that takes its children.
template <class T>
JsonFrame Accept(T& value, JsonValue&& token);
inline JsonFrame Accept(JsonValue& value, JsonValue&& token) {
    return JsonValue::Keep(&value, std::move(token));
}
template <class T>
JsonFrame Accept(std::optional<T>& value, JsonValue&& token);
template <class T>
JsonFrame Accept(std::shared_ptr<T>& value, JsonValue&& token);
template <class T>
JsonFrame Accept(QList<T>& list, JsonValue&& token);
template <class T>
JsonFrame Accept(QMap<QString, T>& map, JsonValue&& token);
template <Record T>
JsonFrame Accept(T& record, JsonValue&& token);

/// The frame that takes a document, or a part of one, into the value.
template <class T>
JsonFrame Into(T& value) {
    return {&value, [](void* target, JsonValue&& token) { return Accept(*static_cast<T*>(target), std::move(token)); }};
}

JsonValue Write(const JsonValue& value);
JsonValue Write(const QString& value);
JsonValue Write(bool value);
JsonValue Write(int value);
JsonValue Write(qint64 value);
JsonValue Write(float value);
JsonValue Write(double value);
JsonValue Write(Decimal value);
JsonValue Write(Instant value);
template <class T>
JsonValue Write(const std::optional<T>& value);
template <class T>
JsonValue Write(const std::shared_ptr<T>& value);
template <class T>
JsonValue Write(const QList<T>& list);
template <class T>
JsonValue Write(const QMap<QString, T>& map);
template <Record T>
JsonValue Write(const T& record);

/// Hands a member to the field of its name. A member that no field names is skipped.
struct MemberReader {
    JsonValue& member;
    JsonFrame frame;
    bool isFound = false;

    void operator()(const char* name, auto& value, NullRule = WriteNull) {
        // Case folding keeps the length, so that most names fail the cheap test.
        const QLatin1StringView field(name);
        if (!isFound && field.size() == member.Name().size() &&
            field.compare(member.Name(), Qt::CaseInsensitive) == 0) {
            isFound = true;
            frame = Accept(value, std::move(member));
        }
    }
};

struct FieldWriter {
    JsonValue object{JsonValue::Kind::Object};

    void operator()(const char* name, const auto& value, NullRule rule = WriteNull) {
        if (JsonValue member = Write(value); rule == WriteNull || !member.IsNull()) {
            object.Append(std::move(member), QString::fromLatin1(name));
        }
    }
};

template <class T>
JsonFrame Accept(T& value, JsonValue&& token) {
    Read(token, value);
    return {};
}

template <class T>
JsonFrame Accept(std::optional<T>& value, JsonValue&& token) {
    if (token.IsNull()) {
        value.reset();
        return {};
    }
    return Accept(value.emplace(), std::move(token));
}

template <class T>
JsonFrame Accept(std::shared_ptr<T>& value, JsonValue&& token) {
    if (token.IsNull()) {
        value.reset();
        return {};
    }
    return Accept(*(value = std::make_shared<T>()), std::move(token));
}

template <class T>
JsonFrame Accept(QList<T>& list, JsonValue&& token) {
    Expect(token, JsonValue::Kind::Array);
    list.clear();
    return {&list, [](void* target, JsonValue&& element) {
                if (!CanBeNull<T> && element.IsNull()) {
                    return JsonFrame();
                }
                return Accept(static_cast<QList<T>*>(target)->emplace_back(), std::move(element));
            }};
}

template <class T>
JsonFrame Accept(QMap<QString, T>& map, JsonValue&& token) {
    Expect(token, JsonValue::Kind::Object);
    map.clear();
    return {&map, [](void* target, JsonValue&& member) {
                if (!CanBeNull<T> && member.IsNull()) {
                    return JsonFrame();
                }
                return Accept((*static_cast<QMap<QString, T>*>(target))[member.Name()], std::move(member));
            }};
}

template <Record T>
JsonFrame Accept(T& record, JsonValue&& token) {
    Expect(token, JsonValue::Kind::Object);
    return {&record, [](void* target, JsonValue&& member) {
                MemberReader reader{member};
                T::Fields(reader, *static_cast<T*>(target));
                return reader.frame;
            }};
}

template <class T>
JsonValue Write(const std::optional<T>& value) {
    return value ? Write(*value) : JsonValue();
}

template <class T>
JsonValue Write(const std::shared_ptr<T>& value) {
    return value ? Write(*value) : JsonValue();
}

template <class T>
JsonValue Write(const QList<T>& list) {
    JsonValue array(JsonValue::Kind::Array);
    for (const T& element : list) {
        array.Append(Write(element));
    }
    return array;
}

template <class T>
JsonValue Write(const QMap<QString, T>& map) {
    JsonValue object(JsonValue::Kind::Object);
    for (const auto& [name, value] : map.asKeyValueRange()) {
        object.Append(Write(value), name);
    }
    return object;
}

template <Record T>
JsonValue Write(const T& record) {
    FieldWriter writer;
    T::Fields(writer, record);
    return std::move(writer.object);
}

} // namespace Detail

/// Reads a part of a token tree; null gives the type's default. Throws JsonError.
template <class T>
T ReadOrDefault(const JsonValue& json) {
    T value{};
    if (!json.IsNull()) {
        json.Stream(Detail::Into(value));
    }
    return value;
}

/// Reads a document as it is parsed: what the record has no field for is passed over, unstored. An empty text or
/// null is "no record", which only a std::optional accepts. Throws JsonError.
template <class T>
T Parse(const QString& text) {
    T value{};
    if (!JsonValue::Stream(text.toUtf8(), Detail::Into(value)) && !requires(T record) { record.has_value(); }) {
        throw JsonError(QStringLiteral("The document is empty."));
    }
    return value;
}

template <class T>
QString Serialize(const T& value) {
    return Detail::Write(value).ToJson();
}

} // namespace Json
