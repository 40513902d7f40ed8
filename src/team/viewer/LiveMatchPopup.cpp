/*
 * Runs a viewing from setup to close. Frames tick the engine, the engine's signals come back to
 * the handlers here, and these update scoreboard, pitch, feed, overlays and sound. The scoreboard
 * is a snapshot taken in Refresh, so after a change to the engine Refresh must run before whatever
 * reads the names or the score. The position is saved along the way, and again on closing, so that
 * the next viewing of the match can resume.
 */
#include "team/viewer/LiveMatchPopup.h"

#include "platform/device/Application.h"
#include "team/leagues/LeaguesService.h"
#include "team/viewer/MatchCommentary.h"
#include "team/viewer/MatchSounds.h"
#include "ui/rating/MatchWatchClosedEvent.h"

// The scene or the whole game may go while the viewer is open.
LiveMatchPopup::~LiveMatchPopup() {
    // Created after the engine in Setup, so it also vouches for the engine that Position() reads.
    if (_viewing) {
        Position().Save();
        _viewing->ReportEnd(_watchedToEnd);
    }
}

void LiveMatchPopup::Setup(const MatchWatchDto& match, const QString& headerContext, bool isFriendly) {
    _match = match;
    _isFriendly = isFriendly;
    _context = headerContext.isEmpty() ? ServiceLocator::Find<LeaguesService>().LeagueName() : headerContext;
    // Refresh reads the engine, and JumpToClock the scoreboard that Refresh makes.
    CreateEngine();
    Refresh();
    JumpToClock();

    MatchSounds::PlayMatchMusic();
    // RestorePosition signals nothing, so a break that the match was left in must be shown from
    // here.
    if (_engine->IsFullTime()) {
        _overlays.ShowFullTime(*_engine, _scoreboard);
    } else if (_engine->IsHalftime()) {
        _overlays.ShowHalftime(*_engine);
    } else if (_engine->Minute() == 0) {
        MatchSounds::PlayWhistle();
    }
    _viewing = std::make_unique<MatchViewing>(match, _engine->FinalScore());
    connect(Application::Instance(), &Application::backgroundChanged, this, &LiveMatchPopup::OnBackgroundChanged);
}

void LiveMatchPopup::Close() {
    if (IsClosing()) {
        return;
    }
    // Otherwise the clock could run on past the saved position.
    _frames.Stop();
    MatchSounds::PlayMenuMusic();
    Position().Save();
    _viewing->ReportEnd(_watchedToEnd);
    ServiceLocator::Find<EventService>().PropagateEvent(
        MatchWatchClosedEvent(_match.matchId, _watchedToEnd, _viewing->PlayerWon()), this);
    Popup::Close();
    if (_watchedToEnd && !_isFriendly) {
        _viewing->ReportInjuries();
    }
}

void LiveMatchPopup::OnPlayClicked() {
    _engine->SetPlaying(!_engine->Playing());
    RefreshAndSave();
}

void LiveMatchPopup::OnSpeedClicked() {
    _engine->ToggleSpeed();
    RefreshAndSave();
}

void LiveMatchPopup::OnSkipClicked() {
    // Emits fullTimeReached before it returns, so the scoreboard is fresh by the next line. At
    // full time already, it emits nothing.
    _engine->SkipToEnd();
    JumpToClock();
}

void LiveMatchPopup::OnStartSecondHalfClicked() {
    MatchSounds::PlayWhistle();
    // Must come before RefreshPitch, which then sees minute 45 as a kick-off instead of the end of
    // the first half.
    _engine->StartSecondHalf();
    RefreshPitch(nullptr);
    _pitch.SnapToTarget();
    _feed.ShowKickOff(_engine->Minute());
    _overlays.ShowSecondHalfNotice();
    RefreshAndSave();
}

void LiveMatchPopup::OnReplayClicked() {
    _overlays.HideAll();
    MatchSounds::PlayWhistle();
    _engine->Replay();
    RefreshAndSave();
    JumpToClock();
}

void LiveMatchPopup::CreateEngine() {
    _engine = std::make_unique<MatchPlaybackEngine>(_match.events);
    connect(_engine.get(), &MatchPlaybackEngine::minuteAdvanced, this, &LiveMatchPopup::OnMinuteAdvanced);
    connect(_engine.get(), &MatchPlaybackEngine::eventOccurred, this, &LiveMatchPopup::OnEventOccurred);
    connect(_engine.get(), &MatchPlaybackEngine::goalScored, this, &LiveMatchPopup::OnGoalScored);
    connect(_engine.get(), &MatchPlaybackEngine::halftimeReached, this, &LiveMatchPopup::OnHalftimeReached);
    connect(_engine.get(), &MatchPlaybackEngine::fullTimeReached, this, &LiveMatchPopup::OnFullTimeReached);
    if (const std::optional<MatchPlaybackState> saved = MatchPlaybackState::LoadFor(_match.matchId)) {
        _engine->RestorePosition(saved->minute, saved->speed, saved->secondHalfStarted, saved->watchedToEnd);
        // Taken over as well, or the next save would lose it.
        _watchedToEnd = saved->watchedToEnd;
    }
}

void LiveMatchPopup::OnFrame(double dt) {
    // Tick first: a minute that passes now sets the target that Move heads for.
    _engine->Tick(dt);
    _pitch.Move(dt);
    // After a pause the ball may still be gliding, so frames go on until it rests. Refresh starts
    // them again.
    if (!_engine->IsRunning() && _pitch.IsAtRest()) {
        _frames.Stop();
    }
}

void LiveMatchPopup::OnMinuteAdvanced(const MatchEventDto* event) {
    // The engine sends this ahead of the minute's events, so OnEventOccurred and OnGoalScored find
    // the new scoreboard.
    Refresh();
    RefreshPitch(event);
    Position().SaveInBackground();
}

void LiveMatchPopup::OnEventOccurred(const MatchEventDto& event) {
    _feed.Add(event, _scoreboard);
    MatchSounds::PlayEvent(event);
}

void LiveMatchPopup::OnGoalScored(const MatchEventDto& goal) {
    _overlays.ShowGoal(goal, _scoreboard);
}

void LiveMatchPopup::OnHalftimeReached() {
    MatchSounds::PlayWhistle();
    RefreshAndSave();
    _overlays.ShowHalftime(*_engine);
}

void LiveMatchPopup::OnFullTimeReached() {
    MatchSounds::PlayWhistle();
    // Position() writes this flag, so it must be set before the save.
    _watchedToEnd = true;
    RefreshAndSave();
    _overlays.ShowFullTime(*_engine, _scoreboard);
}

// Coming back doesn't resume: the player may not be looking yet.
void LiveMatchPopup::OnBackgroundChanged(bool isInBackground) {
    if (isInBackground && !_engine->IsFullTime()) {
        _engine->SetPlaying(false);
        RefreshAndSave();
    }
}

void LiveMatchPopup::Refresh() {
    _scoreboard = MatchScoreboard::Of(_match, *_engine);
    if (_engine->IsRunning() && !_frames.IsRunning()) {
        _frames.Start([this](double dt) { OnFrame(dt); });
    }
    emit changed();
}

void LiveMatchPopup::RefreshAndSave() {
    Refresh();
    Position().Save();
}

void LiveMatchPopup::RefreshPitch(const MatchEventDto* event) {
    const QString side =
        event ? MatchCommentary::AttackerTeamName(*event, _scoreboard.home.name, _scoreboard.away.name) : QString();
    _pitch.ShowMinute(_engine->Minute(), event, _engine->SecondHalfStarted(), side);
}

/// Brings feed and pitch to a minute that wasn't reached by playing.
void LiveMatchPopup::JumpToClock() {
    _feed.Rebuild(*_engine, _scoreboard);
    // Null at minute 0, which puts the ball on the centre.
    RefreshPitch(_engine->EventAt(_engine->Minute()));
    _pitch.SnapToTarget();
}

MatchPlaybackState LiveMatchPopup::Position() const {
    return {.matchId = _match.matchId,
            .minute = _engine->Minute(),
            .speed = _engine->Speed(),
            .secondHalfStarted = _engine->SecondHalfStarted(),
            .watchedToEnd = _watchedToEnd};
}
