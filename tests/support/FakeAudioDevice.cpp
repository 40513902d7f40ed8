/*
 * Plays no sound but keeps notes of what would be heard. Each source shares one Voice with the
 * device: the source writes to it, and the device reads it to tell what is playing or to end it.
 * Sources also append to the device's list of started clips by reference, so the device must
 * outlive them.
 */
#include "support/FakeAudioDevice.h"

#include <QFileInfo>

namespace {

using Voice = FakeAudioDevice::Voice;

bool IsSounding(const Voice& voice) {
    return !voice.name.isEmpty() && !voice.isPaused;
}

class FakeSource final : public AudioSource {
public:
    FakeSource(std::shared_ptr<Voice> voice, QStringList& played) : _voice(std::move(voice)), _played(played) {}

    // Starting a clip replaces the whole voice except its volume, so a pause left from before is
    // lifted.
    void Play(const QString& clip, bool loop, float pitch) override {
        *_voice = {QFileInfo(clip).baseName(), _voice->volume, pitch, loop};
        _played.append(_voice->name);
    }

    // Only the name goes, which is what marks a voice as stopped. Its volume stays for the next
    // clip.
    void Stop() override { _voice->name.clear(); }
    void SetPaused(bool isPaused) override { _voice->isPaused = isPaused; }
    bool IsPlaying() const override { return IsSounding(*_voice); }
    float Volume() const override { return _voice->volume; }
    void SetVolume(float volume) override { _voice->volume = volume; }

private:
    std::shared_ptr<Voice> _voice;
    QStringList& _played;
};

} // namespace

std::unique_ptr<AudioSource> FakeAudioDevice::CreateSource() {
    // The device keeps its share of the voice, so a source destroyed without Stop() still counts
    // as playing.
    return std::make_unique<FakeSource>(_voices.emplace_back(std::make_shared<Voice>()), played);
}

QList<Voice> FakeAudioDevice::Playing() const {
    QList<Voice> playing;
    for (const auto& voice : _voices) {
        if (IsSounding(*voice)) {
            playing.append(*voice);
        }
    }
    // Voices with the same clip stay in the order in which their sources were created.
    std::ranges::stable_sort(playing, {}, &Voice::name);
    return playing;
}

void FakeAudioDevice::FinishEffects() {
    for (const auto& voice : std::as_const(_voices)) {
        // A paused effect ends too, as only the loop flag is looked at.
        if (!voice->loop) {
            voice->name.clear();
        }
    }
}
