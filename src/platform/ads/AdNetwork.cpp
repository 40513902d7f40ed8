/*
 * Simulates an ad network: loads answer after a set time and clips are played by RewardedClip,
 * with failures chosen through the controls. Loading and playing are independent here, so keeping
 * track of which ad is loaded is left to the caller.
 */
#include "platform/ads/AdNetwork.h"

AdNetwork::AdNetwork(QString name) : _name(std::move(name)) {
    const QStringList settings = qEnvironmentVariable("KICKVALE_ADS").split(u',', Qt::SkipEmptyParts);
    for (const QString& setting : settings) {
        const QString behaviour = setting.trimmed();
        // For a network named "adivery", the setting "tapsell:twice, adivery:not-ready" skips the
        // first entry and, once the space is trimmed, sets neverReady by the second.
        if (behaviour == _name + u":fail-load"_s) {
            controls.loadFailure = u"No ad to show right now"_s;
        } else if (behaviour == _name + u":not-ready"_s) {
            controls.neverReady = true;
        } else if (behaviour == _name + u":fail-show"_s) {
            controls.showFailure = u"The video stopped playing"_s;
        } else if (behaviour == _name + u":twice"_s) {
            controls.showNoticeRepeats = 2;
        }
    }
}

void AdNetwork::Load(Action<QString> onDone) {
    if (controls.neverReady) {
        return;
    }
    // Read as the load begins, so changing the control meanwhile affects only later loads.
    const QString failure = controls.loadFailure;
    if (controls.loadTime <= TimeSpan()) {
        onDone(failure);
        return;
    }
    // Each load has its own id and timer, so overlapping loads don't replace one another.
    const int id = ++_lastLoad;
    _loads[id].Once(controls.loadTime, [this, id, failure, onDone = std::move(onDone)] {
        _loads.erase(id);
        onDone(failure);
    });
}

bool AdNetwork::Play(RewardedClip::Listener listener) {
    if (PlayingClip()) {
        return false;
    }
    if (_clip) {
        _clip->deleteLater(); // It may be ending the call that got here.
    }
    const int times = controls.showNoticeRepeats;
    // Wraps a notice so that one call from the clip becomes several; the arguments are passed by
    // const reference because each repeat needs them intact.
    const auto repeated = [times]<class... Args>(Action<Args...> notice) {
        return Action<Args...>([times, notice](const Args&... args) {
            for (int time = 0; time < times; ++time) {
                notice(args...);
            }
        });
    };
    _clip = new RewardedClip(_name,
                             {.onStarted = repeated(std::move(listener.onStarted)),
                              .onClicked = repeated(std::move(listener.onClicked)),
                              .onEnded = repeated(std::move(listener.onEnded)),
                              .onFailed = repeated(std::move(listener.onFailed))},
                             controls.showFailure, this);
    return true;
}

RewardedClip* AdNetwork::PlayingClip() const {
    return _clip && _clip->IsPlaying() ? _clip.data() : nullptr;
}
