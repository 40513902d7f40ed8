#pragma once

#include "platform/core/ScopedInstance.h"

#include <QString>

#include <memory>

/// Plays one clip at a time, without a position in space. It must not outlive its device.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    /// Starts from the beginning. A clip is the path of a WAV file as scripts/make-sounds writes them.
    virtual void Play(const QString& clip, bool loop, float pitch) = 0;
    virtual void Stop() = 0;
    virtual void SetPaused(bool isPaused) = 0;
    virtual bool IsPlaying() const = 0;

    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
};

/// The loudspeaker. The game runs on an OpenAlDevice.
class AudioDevice : public ScopedInstance<AudioDevice> {
public:
    virtual ~AudioDevice() = default;
    virtual std::unique_ptr<AudioSource> CreateSource() = 0;
};
