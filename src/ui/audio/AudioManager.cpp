/*
 * Plays music on two sources that swap roles and effects on a pool that grows on demand. Both ways
 * of starting music end in CrossFade, which hands the volumes to Fade and its frame ticker.
 * Settings are read from the DataManager at construction and written back by the setters. While a
 * fade runs it alone sets the music volume; otherwise ApplyMusicVolume does.
 */
#include "ui/audio/AudioManager.h"

#include "foundation/store/Keys.h"
#include "platform/core/Log.h"
#include "platform/device/Random.h"

#include <QFileInfo>

namespace {

constexpr std::size_t MaxSfxSources = 12;

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

} // namespace

// The AudioDevice has to exist by now, as both music sources are created here.
AudioManager::AudioManager(AudioLibrary library)
    : _library(std::move(library)),
      _activeMusicSource(AudioDevice::Instance()->CreateSource()),
      _otherMusicSource(AudioDevice::Instance()->CreateSource()),
      _musicVolume(DataManager::Get<::MusicVolume>()),
      _sfxVolume(DataManager::Get<::SfxVolume>()),
      _musicMuted(DataManager::Get<::MusicMuted>()),
      _sfxMuted(DataManager::Get<::SfxMuted>()) {}

void AudioManager::PlayMusic(const QString& id, float fadeDuration) {
    const std::optional<MusicEntry> entry = _library.GetMusic(id);
    if (!entry || entry->clip.isEmpty()) {
        Log::Warning(u"AudioManager: music '%1' not found in AudioLibrary."_s.arg(id));
    } else if (_currentMusicId != id || !_activeMusicSource->IsPlaying()) {
        // Also reached for the current track once its source has stopped, so a track that doesn't
        // loop can be played again.
        _currentMusicId = id;
        CrossFade(entry->clip, entry->volume, entry->loop, fadeDuration);
    }
}

void AudioManager::PlayMusic(const QString& clip, float volume, bool loop, float fadeDuration) {
    if (!clip.isEmpty()) {
        // The file's name stands in for an id: "music/derby.final.ogg" gives "derby.final".
        _currentMusicId = QFileInfo(clip).completeBaseName();
        CrossFade(clip, volume, loop, fadeDuration);
    }
}

void AudioManager::StopMusic(float fadeDuration) {
    // Cleared before the fade ends, so asking for the same track during the fade-out starts it
    // again.
    _currentMusicId.clear();
    _otherMusicSource->Stop(); // It may be halfway through the cross-fade that ends here.
    Fade(_activeMusicSource.get(), nullptr, 0, fadeDuration);
}

void AudioManager::PauseMusic() {
    _activeMusicSource->SetPaused(true);
    _otherMusicSource->SetPaused(true);
}

void AudioManager::ResumeMusic() {
    _activeMusicSource->SetPaused(false);
    _otherMusicSource->SetPaused(false);
}

void AudioManager::PlaySfx(const QString& id, float volumeScale) {
    const std::optional<SfxEntry> entry = _library.GetSfx(id);
    if (!entry || entry->clips.isEmpty()) {
        Log::Warning(u"AudioManager: sfx '%1' not found in AudioLibrary."_s.arg(id));
        return;
    }
    // Range has to leave out its upper bound here, or the index could equal the size.
    const QString& clip = entry->clips[Random::Range(0, static_cast<int>(entry->clips.size()))];
    // A variance of 0.1 gives a pitch between 0.9 and 1.1.
    const double pitch = 1 + Random::Range(-entry->pitchVariance, entry->pitchVariance);
    PlaySfx(clip, entry->volume * volumeScale, static_cast<float>(pitch));
}

void AudioManager::PlaySfx(const QString& clip, float volume, float pitch) {
    if (clip.isEmpty() || _sfxMuted) {
        return;
    }
    if (AudioSource* source = FreeSfxSource()) {
        // Clamped before the player's volume applies: 0.8 scaled by 1.5 is 1.2, cut to 1, so a
        // setting of 0.5 plays it at 0.5 and not 0.6.
        source->SetVolume(Clamp01(volume) * _sfxVolume);
        source->Play(clip, false, pitch);
    }
}

void AudioManager::SetMusicVolume(float volume) {
    _musicVolume = Clamp01(volume);
    DataManager::Set<::MusicVolume>(_musicVolume);
    ApplyMusicVolume();
}

void AudioManager::SetSfxVolume(float volume) {
    // Effects that are already playing keep the volume they started with.
    _sfxVolume = Clamp01(volume);
    DataManager::Set<::SfxVolume>(_sfxVolume);
}

void AudioManager::SetMusicMuted(bool isMuted) {
    _musicMuted = isMuted;
    DataManager::Set<::MusicMuted>(isMuted);
    ApplyMusicVolume();
}

void AudioManager::SetSfxMuted(bool isMuted) {
    _sfxMuted = isMuted;
    DataManager::Set<::SfxMuted>(isMuted);
}

void AudioManager::CrossFade(const QString& clip, float volume, bool loop, float duration) {
    // The idle source becomes the active one. If a cross-fade is still running, that source is the
    // one fading out, and its tail is cut short by the new clip.
    std::swap(_activeMusicSource, _otherMusicSource);
    _activeMusicSource->SetVolume(0);
    _activeMusicSource->Play(clip, loop, 1);
    Fade(_otherMusicSource.get(), _activeMusicSource.get(), volume, duration);
}

void AudioManager::Fade(AudioSource* from, AudioSource* to, float volume, float duration) {
    // The fade starts from the present volume, so interrupting another fade makes no jump. The
    // time is shared because the ticker holds one copy of this lambda and the call below uses
    // another.
    auto step = [=, this, startVolume = from->Volume(), elapsed = std::make_shared<float>()](double seconds) {
        *elapsed += static_cast<float>(seconds);
        // A duration of 0 goes straight to 1 without dividing. After 0.25 of 1 second, a track
        // that began at 0.8 is down to 0.6.
        const float progress = *elapsed >= duration ? 1 : *elapsed / duration;
        from->SetVolume(startVolume * (1 - progress));
        if (to) {
            // The player's volume is read anew at each step, so a change or a mute during the fade
            // is heard at once.
            to->SetVolume(progress * volume * EffectiveMusicVolume());
        }
        if (progress == 1) {
            from->Stop();
            _musicFade.Stop();
        }
    };
    _musicFade.Start(step);
    // Has to follow Start: with no duration this call finishes the fade, and its Stop would
    // otherwise come before the ticker starts.
    step(0);
}

void AudioManager::ApplyMusicVolume() {
    // Setting the volume during a fade would make the incoming track jump to full; the next step
    // picks up the new setting anyway.
    if (!_musicFade.IsRunning()) {
        const std::optional<MusicEntry> entry = _library.GetMusic(_currentMusicId);
        _activeMusicSource->SetVolume((entry ? entry->volume : 1) * EffectiveMusicVolume());
    }
}

AudioSource* AudioManager::FreeSfxSource() {
    // Reuses the first source that isn't playing; a new one is created just when all are busy and
    // the pool is below its limit.
    const auto idle = std::ranges::find(_sfxSources, false, &AudioSource::IsPlaying);
    if (idle != _sfxSources.end()) {
        return idle->get();
    }
    if (_sfxSources.size() == MaxSfxSources) {
        return nullptr;
    }
    return _sfxSources.emplace_back(AudioDevice::Instance()->CreateSource()).get();
}
