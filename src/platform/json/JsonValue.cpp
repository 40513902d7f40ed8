/*
 * Reads and writes JSON around one tree type. The parser's events go through a stack of frames:
 * each value is handed to the frame on top, and an array or object pushes the frame that it gets
 * in return, until its end pops it. A finished tree can be replayed to a frame in the same order,
 * so a record reads alike from a text or a tree. An error throws midway and can leave the target
 * partly filled.
 */
#include "platform/json/JsonValue.h"

#include "platform/core/Strings.h"

#include <QStringList>

#include <nlohmann/json.hpp>

namespace {

using Kind = JsonValue::Kind;

// The 65th open array or object throws, in skipped parts too. The limit bounds the recursion of
// ToJson, Stream and the destructor over a parsed tree.
constexpr std::size_t MaxDepth = 64;

/// Hands each token to the frame of the array or object that holds it. Inside what a frame skips, no token is built.
class TokenReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit TokenReader(JsonFrame root) : _open{root} {}

    bool IsNull() const { return _isNull; }

    bool null() override {
        return Scalar(Kind::Null, [] { return QString(); });
    }
    bool boolean(bool value) override {
        return Scalar(Kind::Bool, [value] { return value ? u"true"_s : u"false"_s; });
    }
    bool number_integer(number_integer_t value) override {
        return Scalar(Kind::Number, [value] { return QString::number(value); });
    }
    bool number_unsigned(number_unsigned_t value) override {
        return Scalar(Kind::Number, [value] { return QString::number(value); });
    }
    // The parser's own text is kept, not the double, so 0.10 stays 0.10. A whole number past 64
    // bits comes here too and keeps its digits.
    bool number_float(number_float_t, const string_t& text) override {
        return Scalar(Kind::Number, [&text] {
            // The parser swaps the point for the C locale's decimal mark.
            static const QString mark = QString::fromLocal8Bit(std::localeconv()->decimal_point, 1);
            return QString::fromLocal8Bit(text.c_str()).replace(mark, u"."_s);
        });
    }
    bool string(string_t& text) override {
        return Scalar(Kind::String, [&text] { return QString::fromStdString(text); });
    }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Kind::Object); }
    bool start_array(std::size_t) override { return Open(Kind::Array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        if (!IsSkipping()) {
            _name = QString::fromStdString(name);
        }
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw JsonError(u"Malformed JSON near byte %1."_s.arg(position));
    }

private:
    // What is inside a skipped array or object gets a default frame, which skips as well, so one
    // skip covers everything below.
    bool IsSkipping() const { return _open.back().child == &JsonFrame::Skip; }

    JsonFrame Deliver(Kind kind, auto text) {
        if (IsSkipping()) {
            return {};
        }
        // Only the document's own value counts; a null further down doesn't.
        if (_open.size() == 1) {
            _isNull = kind == Kind::Null;
        }
        const JsonFrame frame = _open.back();
        // Taking the name empties it, so the elements of a named array don't inherit it.
        return frame.child(frame.target, JsonValue(kind, text(), std::exchange(_name, {})));
    }

    bool Scalar(Kind kind, auto text) {
        Deliver(kind, text);
        return true;
    }

    bool Open(Kind kind) {
        if (_open.size() > MaxDepth) {
            throw JsonError(u"JSON nested too deeply."_s);
        }
        // Pushed even for a frame that skips, as each end pops one.
        _open.push_back(Deliver(kind, [] { return QString(); }));
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    /// The document's frame, then one for each array or object that is open.
    std::vector<JsonFrame> _open;
    QString _name;
    bool _isNull = false;
};

JsonFrame KeepChild(void* target, JsonValue&& token) {
    // Copied first, since the token is moved from in the same call.
    const QString name = token.Name();
    // This address holds until a next sibling makes the vector grow. By then the child is
    // complete, as values come depth first.
    JsonValue& child = static_cast<JsonValue*>(target)->Append(std::move(token), name);
    return child.IsContainer() ? JsonFrame{&child, &KeepChild} : JsonFrame{};
}

QString Quote(const QString& text) {
    return QString::fromStdString(nlohmann::json(text.toStdString()).dump());
}

} // namespace

JsonValue JsonValue::Parse(const QString& json) {
    JsonValue root;
    Stream(json.toUtf8(), {&root, &Keep});
    return root;
}

bool JsonValue::Stream(QByteArrayView json, JsonFrame root) {
    // The parser would take an empty text for an error.
    if (json.trimmed().isEmpty()) {
        return false;
    }
    TokenReader reader(root);
    nlohmann::json::sax_parse(json.begin(), json.end(), &reader);
    return !reader.IsNull();
}

JsonFrame JsonValue::Keep(void* target, JsonValue&& token) {
    JsonValue& value = *static_cast<JsonValue*>(target);
    value = std::move(token);
    return value.IsContainer() ? JsonFrame{&value, &KeepChild} : JsonFrame{};
}

void JsonValue::Stream(JsonFrame frame) const {
    const JsonFrame inner = frame.child(frame.target, JsonValue(_kind, _text, _name));
    for (const JsonValue& child : _children) {
        child.Stream(inner);
    }
}

QString JsonValue::ToJson() const {
    if (IsNull()) {
        return u"null"_s;
    }
    if (_kind == Kind::Bool || _kind == Kind::Number) {
        return _text;
    }
    if (_kind == Kind::String) {
        return Quote(_text);
    }
    QStringList parts;
    for (const JsonValue& child : _children) {
        parts.append(IsObject() ? Quote(child._name) + u':' + child.ToJson() : child.ToJson());
    }
    return IsObject() ? u'{' + parts.join(u',') + u'}' : u'[' + parts.join(u',') + u']';
}

const JsonValue* JsonValue::Find(QAnyStringView name, Qt::CaseSensitivity sensitivity) const {
    if (!IsObject()) {
        return nullptr;
    }
    const auto member = std::find_if(_children.rbegin(), _children.rend(), [&](const JsonValue& child) {
        return QAnyStringView::compare(child._name, name, sensitivity) == 0;
    });
    return member == _children.rend() ? nullptr : &*member;
}

const JsonValue& JsonValue::operator[](QAnyStringView name) const {
    // Static, so the reference outlives the call; a chain of lookups past a missing member stays
    // null.
    static const JsonValue missing;
    const JsonValue* member = Find(name);
    return member ? *member : missing;
}

// The reference holds until the next Append to the same value.
JsonValue& JsonValue::Append(JsonValue element, QString name) {
    element._name = std::move(name);
    return _children.emplace_back(std::move(element));
}
