#pragma once

#include <QString>

#include <stdexcept>
#include <vector>

/// A text that isn't JSON, or JSON that doesn't fit the record it is read into.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// A JSON token tree that keeps the order of members and each number's own text.
class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    JsonValue() = default;
    explicit JsonValue(Kind kind, QString text = {}) : _kind(kind), _text(std::move(text)) {}

    /// An empty or blank text is null. Throws JsonError, whose message never quotes the text: it may hold a secret.
    static JsonValue Parse(const QString& json);

    /// Compact JSON.
    QString ToJson() const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsObject() const { return _kind == Kind::Object; }

    /// The content of a string, or a number or boolean as it is written.
    const QString& Text() const { return _text; }

    /// The elements of an array or the members of an object.
    const std::vector<JsonValue>& Children() const { return _children; }

    /// The name that this value has as a member of an object.
    const QString& Name() const { return _name; }

    /// The last member of that name. Anything but an object has no members.
    const JsonValue* Find(QAnyStringView name, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) const;

    /// As Find, with null for a missing member.
    const JsonValue& operator[](QAnyStringView name) const;

    JsonValue& Append(JsonValue element, QString name = {});

private:
    Kind _kind = Kind::Null;
    QString _name;
    QString _text;
    std::vector<JsonValue> _children;
};
