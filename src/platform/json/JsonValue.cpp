#include "platform/json/JsonValue.h"

#include "platform/core/Strings.h"

#include <QStringList>

#include <nlohmann/json.hpp>

namespace {

using Kind = JsonValue::Kind;

constexpr std::size_t MaxDepth = 64;

class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    JsonValue root;

    bool null() override { return Add(JsonValue()); }
    bool boolean(bool value) override { return Add(JsonValue(Kind::Bool, value ? u"true"_s : u"false"_s)); }
    bool number_integer(number_integer_t value) override { return AddNumber(QString::number(value)); }
    bool number_unsigned(number_unsigned_t value) override { return AddNumber(QString::number(value)); }
    bool number_float(number_float_t, const string_t& text) override {
        // The parser swaps the point for the C locale's decimal mark.
        static const QString mark = QString::fromLocal8Bit(std::localeconv()->decimal_point, 1);
        return AddNumber(QString::fromLocal8Bit(text.c_str()).replace(mark, u"."_s));
    }
    bool string(string_t& text) override { return Add(JsonValue(Kind::String, QString::fromStdString(text))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Add(JsonValue(Kind::Object)); }
    bool start_array(std::size_t) override { return Add(JsonValue(Kind::Array)); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        _name = QString::fromStdString(name);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw JsonError(u"Malformed JSON near byte %1."_s.arg(position));
    }

private:
    bool AddNumber(QString text) { return Add(JsonValue(Kind::Number, std::move(text))); }

    bool Add(JsonValue value) {
        JsonValue& added =
            _open.empty() ? root = std::move(value) : _open.back()->Append(std::move(value), std::exchange(_name, {}));
        if (added.GetKind() == Kind::Array || added.IsObject()) {
            if (_open.size() == MaxDepth) {
                throw JsonError(u"JSON nested too deeply."_s);
            }
            _open.push_back(&added);
        }
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    std::vector<JsonValue*> _open;
    QString _name;
};

QString Quote(const QString& text) {
    return QString::fromStdString(nlohmann::json(text.toStdString()).dump());
}

} // namespace

JsonValue JsonValue::Parse(const QString& json) {
    TreeBuilder builder;
    if (!QStringView(json).trimmed().isEmpty()) {
        nlohmann::json::sax_parse(json.toStdString(), &builder);
    }
    return std::move(builder.root);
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
    static const JsonValue missing;
    const JsonValue* member = Find(name);
    return member ? *member : missing;
}

JsonValue& JsonValue::Append(JsonValue element, QString name) {
    element._name = std::move(name);
    return _children.emplace_back(std::move(element));
}
