#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/time/FrameTicker.h"
#include "ui/audio/AudioLibrary.h"

#include <vector>

/// One music track at a time, effects on a small pool of players, and the player's volumes and mutes:
///
///     AudioManager::Instance()->PlaySfx(u"goal"_s);
class AudioManager : public ScopedInstance<AudioManager> {
public:
    explicit AudioManager(AudioLibrary library = AudioLibrary::Load());

    /// Cross-fades, in seconds, to a track of the library, unless it is playing already.
    void PlayMusic(const QString& id, float fadeDuration = 0.75f);
    void PlayMusic(const QString& clip, float volume, bool loop, float fadeDuration);
    void StopMusic(float fadeDuration);
    void PauseMusic();
    void ResumeMusic();

    /// The track asked for last; empty after a stop.
    const QString& CurrentMusicId() const { return _currentMusicId; }

    /// The effect is dropped when every player is busy.
    void PlaySfx(const QString& id, float volumeScale = 1);
    void PlaySfx(const QString& clip, float volume, float pitch);

    float MusicVolume() const { return _musicVolume; }
    float SfxVolume() const { return _sfxVolume; }
    bool MusicMuted() const { return _musicMuted; }
    bool SfxMuted() const { return _sfxMuted; }
    float EffectiveMusicVolume() const { return _musicMuted ? 0 : _musicVolume; }

    void SetMusicVolume(float volume);
    void SetSfxVolume(float volume);
    /// Muted music plays on, unheard.
    void SetMusicMuted(bool isMuted);
    void SetSfxMuted(bool isMuted);

private:
    void CrossFade(const QString& clip, float volume, bool loop, float duration);
    void Fade(AudioSource* from, AudioSource* to, float volume, float duration);
    void ApplyMusicVolume();
    AudioSource* FreeSfxSource();

    AudioLibrary _library;
    std::unique_ptr<AudioSource> _activeMusicSource;
    std::unique_ptr<AudioSource> _otherMusicSource;
    std::vector<std::unique_ptr<AudioSource>> _sfxSources;
    FrameTicker _musicFade;
    QString _currentMusicId;
    float _musicVolume;
    float _sfxVolume;
    bool _musicMuted;
    bool _sfxMuted;
};
