#include "platform/ads/RewardedClip.h"

namespace {

constexpr TimeSpan FailureDelay = 1s;

} // namespace

RewardedClip::RewardedClip(QString network, Listener listener, const QString& failure, QObject* parent)
    : QObject(parent), _network(std::move(network)), _listener(std::move(listener)) {
    _countdown.Every(1s, [this] { CountDown(); });
    if (!failure.isEmpty()) {
        _failure.Once(FailureDelay, [this, failure] {
            End();
            _listener.onFailed(failure);
        });
    }
    _listener.onStarted();
}

RewardedClip::~RewardedClip() {
    End();
}

void RewardedClip::close() {
    if (_isPlaying) {
        End();
        _listener.onEnded(false);
    }
}

void RewardedClip::click() {
    if (_isPlaying) {
        _listener.onClicked();
    }
}

void RewardedClip::CountDown() {
    if (--_secondsLeft > 0) {
        emit changed();
        return;
    }
    End();
    _listener.onEnded(true);
}

void RewardedClip::End() {
    _isPlaying = false;
    _countdown.Stop();
    _failure.Stop();
}
