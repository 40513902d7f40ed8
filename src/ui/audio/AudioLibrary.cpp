/*
 * Reads the music and effect entries from a JSON resource and indexes them by id. Both the index
 * and the lookup fold the case of an id, which is what makes "Goal" and "goal" the same sound.
 */
#include "ui/audio/AudioLibrary.h"

#include "platform/core/Log.h"
#include "platform/json/Json.h"

#include <QFile>

namespace {

template <class Entry>
QHash<QString, Entry> IndexById(const QList<Entry>& entries) {
    QHash<QString, Entry> index;
    for (const Entry& entry : entries) {
        // The first entry wins: a "goal" after a "Goal" is dropped with a warning. An entry
        // without an id is dropped silently.
        if (index.contains(entry.id.toCaseFolded())) {
            Log::Warning(u"AudioLibrary: duplicate id '%1' ignored."_s.arg(entry.id));
        } else if (!entry.id.isEmpty()) {
            index.insert(entry.id.toCaseFolded(), entry);
        }
    }
    return index;
}

template <class Entry>
std::optional<Entry> Find(const QHash<QString, Entry>& index, const QString& id) {
    // Has to fold just as IndexById does, or an id with capitals would miss its key.
    const auto entry = index.find(id.toCaseFolded());
    // Returns a copy, so the caller holds nothing that points into the index.
    return entry == index.end() ? std::nullopt : std::optional(*entry);
}

} // namespace

AudioLibrary AudioLibrary::Load() {
    QFile file(u":/Kickvale/Ui/AudioLibrary.json"_s);
    if (!file.open(QIODevice::ReadOnly)) {
        Log::Warning(u"AudioManager: the AudioLibrary is missing; playback by id will do nothing."_s);
        return {{}, {}};
    }
    const JsonValue json = JsonValue::Parse(QString::fromUtf8(file.readAll()));
    return {Json::ReadOrDefault<QList<MusicEntry>>(json["music"]), Json::ReadOrDefault<QList<SfxEntry>>(json["sfx"])};
}

AudioLibrary::AudioLibrary(const QList<MusicEntry>& music, const QList<SfxEntry>& sfx)
    : _musicById(IndexById(music)), _sfxById(IndexById(sfx)) {}

std::optional<MusicEntry> AudioLibrary::GetMusic(const QString& id) const {
    return Find(_musicById, id);
}

std::optional<SfxEntry> AudioLibrary::GetSfx(const QString& id) const {
    return Find(_sfxById, id);
}
