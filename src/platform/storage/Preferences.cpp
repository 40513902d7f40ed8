/*
 * Holds all values in memory as strings and writes the whole map to one JSON file. Numbers and
 * secrets pass through SetString, which marks the store dirty. Flush writes on the calling thread,
 * FlushInBackground gives a copy to a worker. Both collect the previous background result first,
 * so two writes never overlap and a failed one makes the store dirty again.
 */
#include "platform/storage/Preferences.h"

#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/storage/DataFolder.h"
#include "platform/values/NumberFormat.h"

#include <QFile>

namespace {

const QString FileName = u"preferences.json"_s;

void SetAside(const QString& path) {
    QString aside = path + u".unreadable"_s;
    // Earlier copies are kept: after "preferences.json.unreadable" comes
    // "preferences.json.unreadable-2", then "-3".
    for (int copy = 2; QFile::exists(aside); ++copy) {
        aside = path + u".unreadable-"_s + QString::number(copy);
    }
    if (QFile::rename(path, aside)) {
        Log::Warning(u"[Preferences] The store is unreadable; starting anew. It is kept as "_s + aside);
    } else {
        Log::Error(u"[Preferences] The store is unreadable and can't be moved to "_s + aside);
    }
}

bool Write(const QMap<QString, QString>& values) {
    return DataFolder::WriteFile(FileName, Json::Serialize(values).toUtf8());
}

} // namespace

Preferences::Preferences(SecretBox secrets) : _secrets(std::move(secrets)) {
    if (!QFile::exists(DataFolder::FilePath(FileName))) {
        return;
    }
    try {
        _values = Json::Parse<QMap<QString, QString>>(QString::fromUtf8(DataFolder::ReadFile(FileName)));
    } catch (const JsonError&) {
        SetAside(DataFolder::FilePath(FileName));
    }
}

bool Preferences::HasKey(const QString& key) const {
    return _values.contains(key);
}

int Preferences::GetInt(const QString& key, int fallback) const {
    bool isInt = false;
    // A missing key reads as an empty text, which is no number, so it gives the fallback just as
    // "abc" does.
    const int value = GetString(key).toInt(&isInt);
    return isInt ? value : fallback;
}

float Preferences::GetFloat(const QString& key, float fallback) const {
    bool isFloat = false;
    const float value = GetString(key).toFloat(&isFloat);
    return isFloat ? value : fallback;
}

QString Preferences::GetString(const QString& key, const QString& fallback) const {
    return _values.value(key, fallback);
}

QString Preferences::GetSecret(const QString& key, const QString& fallback) const {
    return _secrets.Open(GetString(key)).value_or(fallback);
}

void Preferences::SetInt(const QString& key, int value) {
    SetString(key, QString::number(value));
}

void Preferences::SetFloat(const QString& key, float value) {
    SetString(key, NumberFormat::Shortest(value));
}

void Preferences::SetString(const QString& key, const QString& value) {
    // Without HasKey, storing an empty text under a new key would look like no change and be lost.
    if (!HasKey(key) || GetString(key) != value) {
        _values.insert(key, value);
        _isDirty = true;
    }
}

void Preferences::SetSecret(const QString& key, const QString& value) {
    // Each sealing draws a new nonce, so even an unchanged secret marks the store dirty.
    SetString(key, _secrets.Seal(value));
}

void Preferences::Flush() {
    AwaitBackgroundWrite();
    if (_isDirty) {
        _isDirty = !Write(_values);
    }
}

void Preferences::FlushInBackground() {
    if (_backgroundWrite.valid() && _backgroundWrite.wait_for(0s) != std::future_status::ready) {
        return;
    }
    AwaitBackgroundWrite();
    // Cleared before the write starts, so a change made during it marks the store dirty anew.
    if (std::exchange(_isDirty, false)) {
        _backgroundWrite = std::async(std::launch::async, Write, _values);
    }
}

void Preferences::AwaitBackgroundWrite() {
    // `get` leaves the future invalid, so each result is counted once.
    if (_backgroundWrite.valid() && !_backgroundWrite.get()) {
        _isDirty = true;
    }
}
