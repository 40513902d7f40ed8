#pragma once

#include "platform/ads/RewardedClip.h"

#include <QPointer>

#include <map>

/// What a test, or a developer trying a flow out, makes an ad network do.
struct AdNetworkControls {
    /// Zero answers within the call.
    TimeSpan loadTime = 1s;
    /// Loads never end, so no ad is ever ready.
    bool neverReady = false;
    /// Not empty: every load fails with this text.
    QString loadFailure;
    /// Not empty: every show fails with this text a moment after it started.
    QString showFailure;
    /// Each thing that a shown ad tells comes this many times, as a network may repeat itself.
    int showNoticeRepeats = 1;
};

/// What both ad networks do alike: loads that take their time, and one clip at a time over the window.
class AdNetwork final : public QObject {
public:
    /// Takes the controls that the environment's KICKVALE_ADS sets for this network, such as
    /// "tapsell:fail-load,adivery:not-ready", "adivery:fail-show" or "tapsell:twice", so that a player can try each
    /// failure.
    explicit AdNetwork(QString name);

    AdNetworkControls controls;

    /// `onDone` gets an empty text for an ad, else the failure. It never comes while loads never end.
    void Load(Action<QString> onDone);

    /// Starts a clip, or answers false while one plays.
    bool Play(RewardedClip::Listener listener);

    /// The clip that plays now; null when none does.
    RewardedClip* PlayingClip() const;

private:
    QString _name;
    std::map<int, Timer> _loads;
    int _lastLoad = 0;
    QPointer<RewardedClip> _clip;
};
