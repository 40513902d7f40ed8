#pragma once

#include <QByteArrayView>
#include <QString>

#include <stdexcept>
#include <vector>

/// A text that isn't JSON, or JSON that doesn't fit the record it is read into.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

class JsonValue;

/// Where a reader hands the values of a document, one token at a time: a scalar whole, an array or object as a token
/// without children. For an array or object the frame returns the frame that takes its children; by default a frame
/// passes over whatever comes, unstored.
struct JsonFrame {
    using Child = JsonFrame (*)(void* target, JsonValue&& token);

    static JsonFrame Skip(void*, JsonValue&&) { return {}; }

    void* target = nullptr;
    Child child = &Skip;
};

/// A JSON token tree that keeps the order of members and each number's own text. As a token, it has no children.
class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    JsonValue() = default;
    explicit JsonValue(Kind kind, QString text = {}, QString name = {})
        : _kind(kind), _name(std::move(name)), _text(std::move(text)) {}

    /// An empty or blank text is null. Throws JsonError, whose message never quotes the text: it may hold a secret.
    static JsonValue Parse(const QString& json);

    /// Reads a UTF-8 text token by token into the frame, in one pass that stores nothing itself. False for an empty
    /// or blank text, and for null. Throws JsonError, as Parse does.
    static bool Stream(QByteArrayView json, JsonFrame root);

    /// A frame's child that keeps whatever comes as the JsonValue target, children and all.
    static JsonFrame Keep(void* target, JsonValue&& token);

    /// Hands this value, token by token, to the frame.
    void Stream(JsonFrame frame) const;

    /// Compact JSON.
    QString ToJson() const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsObject() const { return _kind == Kind::Object; }
    bool IsContainer() const { return _kind == Kind::Array || IsObject(); }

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
