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

struct FieldReader;

template <class T>
concept Record = requires(FieldReader& field, T& record) { T::Fields(field, record); };

template <class T>
inline constexpr bool CanBeNull = std::same_as<T, JsonValue>;
template <class T>
inline constexpr bool CanBeNull<std::optional<T>> = true;
template <class T>
inline constexpr bool CanBeNull<std::shared_ptr<T>> = true;

/// Null passes for any kind.
void Expect(const JsonValue& json, JsonValue::Kind kind);

void Read(const JsonValue& json, JsonValue& value);
void Read(const JsonValue& json, QString& value);
void Read(const JsonValue& json, bool& value);
void Read(const JsonValue& json, int& value);
void Read(const JsonValue& json, qint64& value);
void Read(const JsonValue& json, float& value);
void Read(const JsonValue& json, double& value);
void Read(const JsonValue& json, Decimal& value);
void Read(const JsonValue& json, Instant& value);
template <class T>
void Read(const JsonValue& json, std::optional<T>& value);
template <class T>
void Read(const JsonValue& json, std::shared_ptr<T>& value);
template <class T>
void Read(const JsonValue& json, QList<T>& list);
template <class T>
void Read(const JsonValue& json, QMap<QString, T>& map);
template <Record T>
void Read(const JsonValue& json, T& record);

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

struct FieldReader {
    const JsonValue& object;

    void operator()(const char* name, auto& value, NullRule = WriteNull) const {
        if (const JsonValue* member = object.Find(QLatin1StringView(name), Qt::CaseInsensitive)) {
            Read(*member, value);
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
void Read(const JsonValue& json, std::optional<T>& value) {
    json.IsNull() ? value.reset() : Read(json, value.emplace());
}

template <class T>
void Read(const JsonValue& json, std::shared_ptr<T>& value) {
    json.IsNull() ? value.reset() : Read(json, *(value = std::make_shared<T>()));
}

template <class T>
void Read(const JsonValue& json, QList<T>& list) {
    Expect(json, JsonValue::Kind::Array);
    list.clear();
    for (const JsonValue& element : json.Children()) {
        if (CanBeNull<T> || !element.IsNull()) {
            Read(element, list.emplace_back());
        }
    }
}

template <class T>
void Read(const JsonValue& json, QMap<QString, T>& map) {
    Expect(json, JsonValue::Kind::Object);
    map.clear();
    for (const JsonValue& member : json.Children()) {
        if (CanBeNull<T> || !member.IsNull()) {
            Read(member, map[member.Name()]);
        }
    }
}

template <Record T>
void Read(const JsonValue& json, T& record) {
    Expect(json, JsonValue::Kind::Object);
    FieldReader reader{json};
    T::Fields(reader, record);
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
        Detail::Read(json, value);
    }
    return value;
}

/// Reads a document. An empty text or null is "no record", which only a std::optional accepts. Throws JsonError.
template <class T>
T Parse(const QString& text) {
    const JsonValue json = JsonValue::Parse(text);
    if (json.IsNull() && !requires(T value) { value.has_value(); }) {
        throw JsonError(QStringLiteral("The document is empty."));
    }
    return ReadOrDefault<T>(json);
}

template <class T>
QString Serialize(const T& value) {
    return Detail::Write(value).ToJson();
}

} // namespace Json
