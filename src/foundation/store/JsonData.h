#pragma once

#include "foundation/store/PrefsData.h"
#include "platform/json/Json.h"
#include "platform/storage/Preferences.h"

/// Keeps the first unreadable text of a key for diagnosis.
void RetainCorruptData(const QString& key, const QString& text);

/// A record, list or map stored as one JSON text.
template <class T>
class JsonData : public PrefsData<T> {
public:
    void Save() const override { Preferences::Instance()->SetString(this->Key(), Json::Serialize(this->Value)); }

    void Load() override {
        const QString text = Preferences::Instance()->GetString(this->Key());
        try {
            this->Value = Json::Parse<std::optional<T>>(text).value_or(this->DefaultValue());
        } catch (const JsonError&) {
            this->Value = this->DefaultValue();
            RetainCorruptData(this->Key(), text);
        }
    }
};
