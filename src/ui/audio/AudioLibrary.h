#pragma once

#include <QHash>
#include <QStringList>

#include <optional>

struct MusicEntry {
    QString id;
    QString clip;
    float volume = 1;
    bool loop = true;

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("clip", self.clip);
        field("volume", self.volume);
        field("loop", self.loop);
    }
};

struct SfxEntry {
    QString id;
    /// One is picked at random for each play.
    QStringList clips;
    float volume = 1;
    float pitchVariance = 0;

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("clips", self.clips);
        field("volume", self.volume);
        field("pitchVariance", self.pitchVariance);
    }
};

/// The game's sounds by id. Ids match ignoring case.
class AudioLibrary {
public:
    /// The library that comes with the build; an empty one, and a warning, when that is missing.
    static AudioLibrary Load();

    AudioLibrary(const QList<MusicEntry>& music, const QList<SfxEntry>& sfx);

    std::optional<MusicEntry> GetMusic(const QString& id) const;
    std::optional<SfxEntry> GetSfx(const QString& id) const;

private:
    QHash<QString, MusicEntry> _musicById;
    QHash<QString, SfxEntry> _sfxById;
};
