#pragma once

#include "platform/audio/AudioDevice.h"

#include <QHash>
#include <QObject>

#include <thread>

/// Opens at the first sound and on another thread, as a sound server may be slow to answer; what was asked for in the
/// meantime starts then. Without a device the game is silent.
class OpenAlDevice final : public QObject, public AudioDevice {
    Q_OBJECT

public:
    ~OpenAlDevice() override;

    std::unique_ptr<AudioSource> CreateSource() override;

signals:
    void opened();

private:
    class Source;
    enum class State { Closed, Opening, Open, Absent };

    void Open();
    void FinishOpening();
    unsigned BufferOf(const QString& clip);

    State _state = State::Closed;
    std::thread _opener;
    QHash<QString, unsigned> _buffers;
};
