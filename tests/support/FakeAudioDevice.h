#pragma once

#include "platform/audio/AudioDevice.h"

#include <QStringList>

/// A loudspeaker that only takes notes. A clip plays until it is stopped.
class FakeAudioDevice final : public AudioDevice {
public:
    struct Voice {
        /// The clip's file name without its extension, which is the sound's id; empty once stopped.
        QString name;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool isPaused = false;
    };

    std::unique_ptr<AudioSource> CreateSource() override;

    /// The voices that are playing now, by name.
    QList<Voice> Playing() const;

    /// Lets everything that doesn't loop reach its end.
    void FinishEffects();

    /// The name of every clip that was started, oldest first.
    QStringList played;

private:
    QList<std::shared_ptr<Voice>> _voices;
};
