/*
 * Carries a match to QML as plain values, with one scoreboard holding the two sides. It doesn't
 * follow the engine, so Of has to build a new one whenever the minute moves on.
 */
#pragma once

#include "team/leagues/CoachView.h"
#include "team/viewer/MatchWatchDto.h"

class MatchPlaybackEngine;

struct MatchSideView {
    Q_GADGET
    QML_VALUE_TYPE(matchSideView)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString logoUrl MEMBER logoUrl)
    Q_PROPERTY(CoachView coach MEMBER coach)
    Q_PROPERTY(int shots MEMBER shots)
    Q_PROPERTY(int corners MEMBER corners)
    Q_PROPERTY(int fouls MEMBER fouls)

public:
    // The scoreboard's home and away are MEMBER properties, whose generated setters compare old
    // and new values, so this operator has to stay.
    bool operator==(const MatchSideView&) const = default;

    QString name;
    QString logoUrl;
    CoachView coach;
    int shots = 0;
    int corners = 0;
    int fouls = 0;
};

/// A match as it stands at one minute.
struct MatchScoreboard {
    Q_GADGET
    QML_VALUE_TYPE(matchScoreboard)
    Q_PROPERTY(MatchSideView home MEMBER home)
    Q_PROPERTY(MatchSideView away MEMBER away)
    Q_PROPERTY(bool isHomeOnRight MEMBER isHomeOnRight)
    Q_PROPERTY(QString score MEMBER score)
    Q_PROPERTY(QString minute MEMBER minute)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(double progress MEMBER progress)

public:
    // Takes just the two teams from the match; the minute, goals and statistics come from the
    // engine.
    static MatchScoreboard Of(const MatchWatchDto& match, const MatchPlaybackEngine& engine);
    static QString FormatMinute(int minute);

    /// The first number is drawn on the right, so each stays beside its side when they change ends.
    QString FormatScore(int homeGoals, int awayGoals) const;

    MatchSideView home;
    MatchSideView away;
    // The change of ends flips this flag alone; home and away keep their members.
    bool isHomeOnRight = true;
    QString score;
    QString minute;
    QString status;
    double progress = 0;
};
