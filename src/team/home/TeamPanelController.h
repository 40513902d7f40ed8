/*
 * Gives QML the state of the team panel, with the countdown text on a signal of its own, so that a
 * tick doesn't make the other properties be read again. isSeen is the one property that QML
 * writes, and it sets how often the countdown wakes up. The owner fills the panel through Setup;
 * after RefreshFromServer the panel calls Setup itself.
 */
#pragma once

#include "foundation/events/EventSubscription.h"
#include "platform/time/CountdownReload.h"
#include "team/home/NextMatchSide.h"
#include "team/home/TeamStatusReload.h"

struct FriendlyStatusDto;

/// The home page of a coach with a team: the next match, the last result and the ways into the league.
class TeamPanelController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the home page")
    Q_PROPERTY(bool hasNextMatch READ HasNextMatch NOTIFY changed)
    Q_PROPERTY(bool isLive READ IsLive NOTIFY changed)
    Q_PROPERTY(MatchupSide leftTeam READ LeftTeam NOTIFY changed)
    Q_PROPERTY(MatchupSide rightTeam READ RightTeam NOTIFY changed)
    Q_PROPERTY(bool canFinishLeague READ CanFinishLeague NOTIFY changed)
    Q_PROPERTY(QString lastResultLabel READ LastResultLabel NOTIFY changed)
    Q_PROPERTY(bool offersFriendly READ OffersFriendly NOTIFY changed)
    Q_PROPERTY(QString friendlyMatchCost READ FriendlyMatchCost NOTIFY changed)
    Q_PROPERTY(QString friendlyMatchCostIcon READ FriendlyMatchCostIcon NOTIFY changed)
    Q_PROPERTY(QString timeRemainToMatch READ TimeRemainToMatch NOTIFY timeChanged)
    Q_PROPERTY(bool isSeen MEMBER _isSeen NOTIFY seenChanged)

public:
    TeamPanelController();

    void Setup(const TeamInstanceAssignment& team);
    // Does nothing while a request is already running.
    void RefreshFromServer() { _reload.Request(); }

    bool HasNextMatch() const { return _team.nextMatch.has_value(); }
    bool IsLive() const { return _team.nextMatch && _team.nextMatch->IsLive(); }
    // The home team stands on the left, whichever side is the coach's.
    MatchupSide LeftTeam() const { return Side(true); }
    MatchupSide RightTeam() const { return Side(false); }
    // Needs both: no next match, and an assignment that still asks for acknowledgement.
    bool CanFinishLeague() const { return !_team.nextMatch && _team.requiresSeasonAcknowledgement; }
    /// Empty while the strip is hidden.
    QString LastResultLabel() const { return _lastResultLabel; }
    bool OffersFriendly() const { return _offersFriendly; }
    QString FriendlyMatchCost() const { return _friendlyMatchCost; }
    QString FriendlyMatchCostIcon() const { return _friendlyMatchCostIcon; }
    QString TimeRemainToMatch() const { return _timeRemainToMatch; }

    Q_INVOKABLE void OnWatchLiveClicked();
    Q_INVOKABLE void OnLastResultWatchClicked();
    Q_INVOKABLE void OnLastResultDismissClicked();
    Q_INVOKABLE void OnFriendlyMatchClicked();
    Q_INVOKABLE void OpenLeagueLeaderboard();
    Q_INVOKABLE void OpenLeagueCalender();
    Q_INVOKABLE void FinishLeague();

signals:
    void changed();
    void timeChanged();
    void seenChanged();

private:
    MatchupSide Side(bool isHomeSide) const;
    void SetupTime();
    void SetupFriendlyButton();
    void ShowFriendlyStatus(const FriendlyStatusDto& status);
    void HideFriendlyButton();
    // A live league match rules out a friendly, and so does an empty team id.
    bool MayPlayFriendly() const { return !_team.teamInstanceId.isEmpty() && !IsLive(); }
    void BeforeReload();
    void OnReloaded();

    // Holds no team until the first Setup, so the getters must cope with a missing nextMatch.
    TeamInstanceAssignment _team;
    QString _timeRemainToMatch;
    QString _lastResultLabel;
    bool _offersFriendly = false;
    QString _friendlyMatchCost;
    QString _friendlyMatchCostIcon;
    // Written by QML through the MEMBER property, which emits seenChanged when the value changes.
    bool _isSeen = false;
    Timer _clock;
    // The first callback runs after a good answer, the second before the request is sent.
    TeamStatusReload _reload{[this] { OnReloaded(); }, [this] { BeforeReload(); }};
    CountdownReload _kickOff{TeamStatusReload::RetryDelay, [this] { RefreshFromServer(); }};
    // Declared last and so destroyed first, before the members that its handlers use.
    EventSubscription _events;
};
