/*
 * Plays WAV clips through OpenAL and opens the device on its own thread at the first Play. A
 * source keeps its latest request pending until the device is open and the source is not paused.
 * FinishOpening comes back through the event loop, settles the state as Open or Absent, and emits
 * opened so that waiting sources start. The device keeps one buffer for each clip path, shared by
 * its sources.
 */
#include "platform/audio/OpenAlDevice.h"

#include "platform/core/Log.h"
#include "platform/device/Application.h"

#include <QFile>
#include <QtEndian>

#define AL_ALEXT_PROTOTYPES
#include <al.h>
#include <alext.h>
#include <efx.h>

#include <array>

namespace {

constexpr qsizetype WavRateOffset = 24;
constexpr qsizetype WavHeaderSize = 44;

/// Without a sound card, OpenAL and ALSA would fill the terminal with complaints.
void QuietenDrivers() {
    // A value that is already in the environment wins.
    if (!qEnvironmentVariableIsSet("ALSOFT_LOGLEVEL")) {
        qputenv("ALSOFT_LOGLEVEL", "0");
    }
    if (!qEnvironmentVariableIsSet("ALSOFT_DRIVERS") && !QFile::exists(u"/dev/snd"_s)) {
        qputenv("ALSOFT_DRIVERS", "pulse");
    }
}

void OpenContext() {
    // The game plays no effects, and each of the library's voices would keep room for their sends.
    constexpr std::array<ALCint, 3> attributes{ALC_MAX_AUXILIARY_SENDS, 0, 0};
    if (ALCdevice* device = alcOpenDevice(nullptr)) {
        if (ALCcontext* context = alcCreateContext(device, attributes.data())) {
            // The current context is shared by the whole process, so the main thread can use it,
            // and FinishOpening tells success by its presence.
            alcMakeContextCurrent(context);
        } else {
            alcCloseDevice(device);
        }
    }
}

// Pauses the device rather than its sources, so each source keeps its own play state.
void PauseOutput(bool isPaused) {
    (isPaused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(alcGetContextsDevice(alcGetCurrentContext()));
}

} // namespace

class OpenAlDevice::Source final : public QObject, public AudioSource {
public:
    explicit Source(OpenAlDevice& device) : _device(device) {
        connect(&device, &OpenAlDevice::opened, this, &Source::StartPending);
    }

    ~Source() override {
        if (_id) {
            alDeleteSources(1, &_id);
        }
    }

    void Play(const QString& clip, bool loop, float pitch) override {
        // OpenAL refuses a new buffer on a playing source, so the old clip stops first.
        Stop();
        _pending = {clip, loop, pitch};
        _isPaused = false;
        _device.Open();
        StartPending();
    }

    void Stop() override {
        _pending.reset();
        if (_id) {
            alSourceStop(_id);
        }
    }

    void SetPaused(bool isPaused) override {
        _isPaused = isPaused;
        // Switches only from the opposite state: alSourcePlay would restart a clip that is playing
        // or has ended. Without a source the state is AL_STOPPED, so an _id of 0 is never used
        // here.
        if (PlayState() == (isPaused ? AL_PLAYING : AL_PAUSED)) {
            (isPaused ? alSourcePause : alSourcePlay)(_id);
        }
        StartPending();
    }

    bool IsPlaying() const override {
        // While the device opens, a waiting request counts as playing, though nothing sounds yet.
        return _device._state == State::Opening ? _pending && !_isPaused : PlayState() == AL_PLAYING;
    }

    float Volume() const override { return _volume; }

    void SetVolume(float volume) override {
        _volume = volume;
        if (_id) {
            alSourcef(_id, AL_GAIN, volume);
        }
    }

private:
    struct Playback {
        QString clip;
        bool loop;
        float pitch;
    };

    void StartPending() {
        if (!_pending || _isPaused || _device._state != State::Open) {
            return;
        }
        // Made only now, as a source needs an open context.
        if (!_id) {
            alGenSources(1, &_id);
        }
        alSourcei(_id, AL_BUFFER, static_cast<ALint>(_device.BufferOf(_pending->clip)));
        alSourcei(_id, AL_LOOPING, _pending->loop);
        alSourcef(_id, AL_PITCH, _pending->pitch);
        alSourcef(_id, AL_GAIN, _volume);
        alSourcePlay(_id);
        // Cleared so that a later unpause does not start the clip again.
        _pending.reset();
    }

    ALint PlayState() const {
        ALint state = AL_STOPPED;
        if (_id) {
            alGetSourcei(_id, AL_SOURCE_STATE, &state);
        }
        return state;
    }

    OpenAlDevice& _device;
    ALuint _id = 0;
    std::optional<Playback> _pending;
    bool _isPaused = false;
    float _volume = 1;
};

OpenAlDevice::~OpenAlDevice() {
    if (_state == State::Closed) {
        return;
    }
    // The opening thread uses this object and sets the context, so it has to end before either
    // goes.
    _opener.join();
    if (ALCcontext* context = alcGetCurrentContext()) {
        for (const ALuint buffer : std::as_const(_buffers)) {
            alDeleteBuffers(1, &buffer);
        }
        // The device is found through the context, so it is fetched before the context is
        // destroyed.
        ALCdevice* device = alcGetContextsDevice(context);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }
}

std::unique_ptr<AudioSource> OpenAlDevice::CreateSource() {
    return std::make_unique<Source>(*this);
}

void OpenAlDevice::Open() {
    if (_state != State::Closed) {
        return;
    }
    // Set before the thread starts, so that further calls return at once.
    _state = State::Opening;
    QuietenDrivers();
    _opener = std::thread([this] {
        OpenContext();
        QMetaObject::invokeMethod(this, &OpenAlDevice::FinishOpening, Qt::QueuedConnection);
    });
}

void OpenAlDevice::FinishOpening() {
    if (!alcGetCurrentContext()) {
        _state = State::Absent;
        Log::Warning(u"[Audio] There is no sound device; the game runs silently."_s);
        return;
    }
    _state = State::Open;
    // Applied once by hand, as the game may have gone to the background while the device opened.
    PauseOutput(Application::Instance()->IsInBackground());
    connect(Application::Instance(), &Application::backgroundChanged, this, &PauseOutput);
    emit opened();
}

unsigned OpenAlDevice::BufferOf(const QString& clip) {
    if (!_buffers.contains(clip)) {
        // Inserts 0, OpenAL's "no buffer". An unreadable clip keeps it, so it is logged once and
        // stays silent.
        ALuint& buffer = _buffers[clip];
        QFile file(clip);
        const uchar* wav = file.open(QIODevice::ReadOnly) ? file.map(0, file.size()) : nullptr;
        // The samples follow the 44-byte header: a file of 1044 bytes gives 1000 bytes, or 500
        // samples of 16 bits.
        if (wav && file.size() > WavHeaderSize) {
            alGenBuffers(1, &buffer);
            alBufferData(buffer, AL_FORMAT_MONO16, wav + WavHeaderSize,
                         static_cast<ALsizei>(file.size() - WavHeaderSize),
                         qFromLittleEndian<qint32>(wav + WavRateOffset));
        } else {
            Log::Error(u"[Audio] Can't read "_s + clip);
        }
    }
    return _buffers[clip];
}
