#pragma once

#include "foundation/store/PrefsData.h"
#include "platform/json/Json.h"
#include "platform/storage/Preferences.h"

/// How a key's text lies on disk: as it is, or encrypted, for one that holds secrets.
enum class AtRest { Plain, Sealed };

/// Keeps the first unreadable text of a key for diagnosis, as the key itself lies.
void RetainCorruptData(const QString& key, const QString& text, AtRest rest);

/// A record, list or map stored as one JSON text.
template <class T, AtRest Rest = AtRest::Plain>
class JsonData : public PrefsData<T> {
public:
    void Save() const override {
        const QString text = Json::Serialize(this->Value);
        if constexpr (Rest == AtRest::Sealed) {
            Preferences::Instance()->SetSecret(this->Key(), text);
        } else {
            Preferences::Instance()->SetString(this->Key(), text);
        }
    }

    void Load() override {
        const QString text = Rest == AtRest::Sealed ? Preferences::Instance()->GetSecret(this->Key())
                                                    : Preferences::Instance()->GetString(this->Key());
        try {
            this->Value = Json::Parse<std::optional<T>>(text).value_or(this->DefaultValue());
        } catch (const JsonError&) {
            this->Value = this->DefaultValue();
            RetainCorruptData(this->Key(), text, Rest);
        }
    }
};
