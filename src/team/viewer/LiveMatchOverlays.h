#pragma once

#include "platform/time/Timer.h"
#include "team/viewer/MatchScoreboard.h"
#include "ui/kit/lists/RowModel.h"

struct MatchScorerRow {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString minute MEMBER minute)
    Q_PROPERTY(bool isOnRight MEMBER isOnRight)

public:
    /// Outside text: the name elides, the minute never.
    QString name;
    QString minute;
    bool isOnRight = false;
};

/// What lies over the match: the celebration of a goal, the notice of the second half, and the two breaks' panels.
class LiveMatchOverlays : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the LiveMatchPopup")
    Q_PROPERTY(bool isGoalShown READ IsGoalShown NOTIFY changed)
    Q_PROPERTY(QString goalScorer MEMBER _goalScorer NOTIFY changed)
    Q_PROPERTY(QString goalTeamLine MEMBER _goalTeamLine NOTIFY changed)
    Q_PROPERTY(QString goalScore MEMBER _goalScore NOTIFY changed)
    Q_PROPERTY(bool isSecondHalfNoticeShown READ IsSecondHalfNoticeShown NOTIFY changed)
    Q_PROPERTY(bool isHalftimeShown MEMBER _isHalftimeShown NOTIFY changed)
    Q_PROPERTY(QString halftimeStats MEMBER _halftimeStats NOTIFY changed)
    Q_PROPERTY(bool isFullTimeShown MEMBER _isFullTimeShown NOTIFY changed)
    Q_PROPERTY(QString result MEMBER _result NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* scorers READ Scorers CONSTANT)

public:
    bool IsGoalShown() const { return _goalOverlayTimer.IsRunning(); }
    bool IsSecondHalfNoticeShown() const { return _secondHalfNoticeTimer.IsRunning(); }
    QAbstractItemModel* Scorers() { return &_scorers; }

    void ShowGoal(const MatchEventDto& goal, const MatchScoreboard& board);
    void ShowHalftime(const MatchPlaybackEngine& engine);
    void ShowSecondHalfNotice();
    void ShowFullTime(const MatchPlaybackEngine& engine, const MatchScoreboard& board);
    void HideAll();

signals:
    void changed();
    /// Also for a goal that falls while the last one is still shown.
    void goalScored();

private:
    Timer _goalOverlayTimer;
    Timer _secondHalfNoticeTimer;
    QString _goalScorer;
    QString _goalTeamLine;
    QString _goalScore;
    QString _halftimeStats;
    QString _result;
    RowModel<MatchScorerRow> _scorers;
    bool _isHalftimeShown = false;
    bool _isFullTimeShown = false;
};
