/*
 * Ties a match report to its clock and to the parts that show it. QML reads the state through
 * properties and calls the invokable click methods; the private handlers answer frames and the
 * engine's signals. Setup must run before the click methods or Close, which need the engine and
 * the viewing that it creates.
 */
#pragma once

#include "platform/time/FrameTicker.h"
#include "team/viewer/LiveMatchFeed.h"
#include "team/viewer/LiveMatchOverlays.h"
#include "team/viewer/LiveMatchPitchView.h"
#include "team/viewer/MatchPlaybackEngine.h"
#include "team/viewer/MatchPlaybackState.h"
#include "team/viewer/MatchViewing.h"
#include "ui/popups/Popup.h"

/// The match viewer: plays a report back minute by minute, from where the player last left it.
class LiveMatchPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QString context MEMBER _context NOTIFY changed)
    Q_PROPERTY(MatchScoreboard scoreboard READ Scoreboard NOTIFY changed)
    Q_PROPERTY(bool isPlaying READ IsPlaying NOTIFY changed)
    Q_PROPERTY(bool isRunning READ IsRunning NOTIFY changed)
    Q_PROPERTY(bool isFast READ IsFast NOTIFY changed)
    Q_PROPERTY(LiveMatchPitchView* pitch READ Pitch CONSTANT)
    Q_PROPERTY(LiveMatchFeed* feed READ Feed CONSTANT)
    Q_PROPERTY(LiveMatchOverlays* overlays READ Overlays CONSTANT)

public:
    ~LiveMatchPopup() override;

    /// Without a `headerContext` the caption is the player's league.
    void Setup(const MatchWatchDto& match, const QString& headerContext, bool isFriendly = false);

    bool CanCloseWithBackground() const override { return false; }
    void Close() override;

    MatchScoreboard Scoreboard() const { return _scoreboard; }
    // QML may read these before Setup, when there is no engine yet: they are false then.
    bool IsPlaying() const { return _engine && _engine->Playing(); }
    bool IsRunning() const { return _engine && _engine->IsRunning(); }
    bool IsFast() const { return _engine && _engine->Speed() != 1; }
    LiveMatchPitchView* Pitch() { return &_pitch; }
    LiveMatchFeed* Feed() { return &_feed; }
    LiveMatchOverlays* Overlays() { return &_overlays; }

    Q_INVOKABLE void OnPlayClicked();
    Q_INVOKABLE void OnSpeedClicked();
    Q_INVOKABLE void OnSkipClicked();
    Q_INVOKABLE void OnStartSecondHalfClicked();
    Q_INVOKABLE void OnReplayClicked();

signals:
    // Sent by Refresh, for caption, scoreboard and play state alike.
    void changed();

private:
    void CreateEngine();
    void OnFrame(double dt);
    // Null for a minute without events.
    void OnMinuteAdvanced(const MatchEventDto* event);
    void OnEventOccurred(const MatchEventDto& event);
    void OnGoalScored(const MatchEventDto& goal);
    void OnHalftimeReached();
    void OnFullTimeReached();
    void OnBackgroundChanged(bool isInBackground);

    // Needed after a change to the engine: it renews the scoreboard and starts the frames if the
    // clock runs.
    void Refresh();
    void RefreshAndSave();
    void RefreshPitch(const MatchEventDto* event);
    void JumpToClock();
    MatchPlaybackState Position() const;

    MatchWatchDto _match;
    QString _context;
    bool _isFriendly = false;
    // Stays set through a replay, so a replay broken off still counts as watched and reopens at
    // full time.
    bool _watchedToEnd = false;
    std::unique_ptr<MatchPlaybackEngine> _engine;
    std::unique_ptr<MatchViewing> _viewing;
    MatchScoreboard _scoreboard;
    LiveMatchPitchView _pitch;
    LiveMatchFeed _feed;
    LiveMatchOverlays _overlays;
    // Declared last, so destroyed first, before the engine and the pitch that its callback uses.
    FrameTicker _frames;
};
