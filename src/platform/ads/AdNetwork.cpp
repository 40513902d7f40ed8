#include "platform/ads/AdNetwork.h"

AdNetwork::AdNetwork(QString name) : _name(std::move(name)) {
    const QStringList settings = qEnvironmentVariable("KICKVALE_ADS").split(u',', Qt::SkipEmptyParts);
    for (const QString& setting : settings) {
        const QString behaviour = setting.trimmed();
        if (behaviour == _name + u":fail-load"_s) {
            controls.loadFailure = u"No ad to show right now"_s;
        } else if (behaviour == _name + u":not-ready"_s) {
            controls.neverReady = true;
        } else if (behaviour == _name + u":fail-show"_s) {
            controls.showFailure = u"The video stopped playing"_s;
        }
    }
}

void AdNetwork::Load(Action<QString> onDone) {
    if (controls.neverReady) {
        return;
    }
    const QString failure = controls.loadFailure;
    if (controls.loadTime <= TimeSpan()) {
        onDone(failure);
        return;
    }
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
    _clip = new RewardedClip(_name, std::move(listener), controls.showFailure, this);
    return true;
}

RewardedClip* AdNetwork::PlayingClip() const {
    return _clip && _clip->IsPlaying() ? _clip.data() : nullptr;
}
