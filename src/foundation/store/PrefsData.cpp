#include "foundation/store/PrefsData.h"

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/storage/Preferences.h"

namespace {

Preferences& Store() {
    return *Preferences::Instance();
}

} // namespace

QString PrefsKeyOf(const IPrefsData& data) {
    return ShortTypeName(typeid(data));
}

template <>
void IntData::Save() const {
    Store().SetInt(Key(), Value);
}

template <>
void IntData::Load() {
    Value = Store().GetInt(Key(), DefaultValue());
}

template <>
void BoolData::Save() const {
    Store().SetInt(Key(), Value ? 1 : 0);
}

template <>
void BoolData::Load() {
    Value = Store().GetInt(Key(), DefaultValue() ? 1 : 0) == 1;
}

template <>
void FloatData::Save() const {
    Store().SetFloat(Key(), Value);
}

template <>
void FloatData::Load() {
    Value = Store().GetFloat(Key(), DefaultValue());
}

template <>
void StringData::Save() const {
    Store().SetString(Key(), Value);
}

template <>
void StringData::Load() {
    Value = Store().GetString(Key(), DefaultValue());
}

template <>
void LongData::Save() const {
    Store().SetString(Key(), QString::number(Value));
}

template <>
void LongData::Load() {
    const QString text = Store().GetString(Key(), QString::number(DefaultValue()));
    bool isNumber = false;
    Value = text.toLongLong(&isNumber);
    if (!isNumber) {
        Value = DefaultValue();
        Log::Warning(u"[LongData] Can't parse string %1 in field %2"_s.arg(text, Key()));
    }
}

template <>
void DecimalData::Save() const {
    Store().SetString(Key(), Value.ToString());
}

template <>
void DecimalData::Load() {
    Value = Decimal::Parse(Store().GetString(Key())).value_or(DefaultValue());
}

void SecretData::Save() const {
    Store().SetSecret(Key(), Value);
}

void SecretData::Load() {
    Value = Store().GetSecret(Key(), DefaultValue());
}
