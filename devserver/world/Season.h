#pragma once

#include "devserver/world/Report.h"
#include "devserver/world/Team.h"

#include <QDateTime>
#include <QMap>

namespace devserver {

struct Fixture {
    QString id;
    /// From 1.
    int round = 0;
    /// Places in Season::teams.
    int home = 0;
    int away = 0;
    QDateTime kickoff;
    QDateTime liveUntil;
    /// There from the kick-off on.
    std::optional<Report> report;
    /// The coach's own match from its kick-off until the end of its live window, when it pays its rewards and moves
    /// the cups.
    bool isUnsettled = false;

    bool Involves(int team) const { return home == team || away == team; }
    int OpponentOf(int team) const { return home == team ? away : home; }
    bool IsFinished(const QDateTime& now) const { return report && liveUntil <= now; }

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("round", self.round);
        field("home", self.home);
        field("away", self.away);
        field("kickoff", self.kickoff);
        field("liveUntil", self.liveUntil);
        field("report", self.report);
        field("isUnsettled", self.isUnsettled);
    }
};

struct Training {
    QString footballerId;
    /// Who took his place in the line-up, if he had one.
    QString standInId;
    QDateTime startedAt;
    double gain = 0;

    static void Fields(auto& field, auto& self) {
        field("footballerId", self.footballerId);
        field("standInId", self.standInId);
        field("startedAt", self.startedAt);
        field("gain", self.gain);
    }
};

struct Friendly {
    QString id;
    int opponent = 0;
    QDateTime playedAt;
    qint64 price = 0;
    Report report;
    /// Of those who improved, by id.
    QMap<QString, double> gains;
    /// The squad as it left the pitch.
    QList<Footballer> squad;
    bool isWatched = false;

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("opponent", self.opponent);
        field("playedAt", self.playedAt);
        field("price", self.price);
        field("report", self.report);
        field("gains", self.gains);
        field("squad", self.squad);
        field("isWatched", self.isWatched);
    }
};

/// One coach's contract and the league that goes with it. The server runs the other teams.
struct Season {
    QString id;
    QString leagueId;
    QList<Team> teams;
    /// The place of the coach's team in `teams`.
    int own = 0;
    int targetRank = 0;
    /// In the order of their kick-offs.
    QList<Fixture> fixtures;
    /// By setting: "formation", "tactics", "playstyle", "tackling".
    QMap<QString, QDateTime> nextFreeChange;
    QStringList unlockedFormations;
    /// By category.
    QMap<QString, Training> trainings;
    QList<QDateTime> energyDrinks;
    QList<Friendly> friendlies;
    /// The signing, or the last change of tactics since. Invalid in a world kept before it was noted.
    QDateTime tacticsChangedAt;

    Team& Own() { return teams[own]; }
    const Team& Own() const { return teams[own]; }

    /// The coach's match that is live or comes next, or null.
    const Fixture* NextFixture(const QDateTime& now) const;
    /// The coach's latest finished match, or null.
    const Fixture* LastFixture(const QDateTime& now) const;
    bool IsOver(const QDateTime& now) const { return NextFixture(now) == nullptr; }
    QString Status(const QDateTime& now) const { return IsOver(now) ? u"finished"_s : u"running"_s; }
    QString ContractId() const { return id + u"-contract"_s; }
    QString ContractStatus(const QDateTime& now) const { return IsOver(now) ? u"settlement_pending"_s : u"active"_s; }

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("leagueId", self.leagueId);
        field("teams", self.teams);
        field("own", self.own);
        field("targetRank", self.targetRank);
        field("fixtures", self.fixtures);
        field("nextFreeChange", self.nextFreeChange);
        field("unlockedFormations", self.unlockedFormations);
        field("trainings", self.trainings);
        field("energyDrinks", self.energyDrinks);
        field("friendlies", self.friendlies);
        field("tacticsChangedAt", self.tacticsChangedAt);
    }
};

} // namespace devserver
