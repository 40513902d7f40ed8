#pragma once

#include <QList>
#include <QString>

namespace devserver {

enum class EventType { Neutral, Foul, Corner, Chance, Miss, Goal, YellowCard, RedCard, Injury, Substitution };

struct MatchEvent {
    int minute = 0;
    EventType type = EventType::Neutral;
    /// The side that attacks, gets the free kick, or whose footballer is concerned.
    bool isHome = false;
    /// For a substitution, the one who comes on.
    QString footballerId;
    QString text;

    static void Fields(auto& field, auto& self) {
        field("minute", self.minute);
        field("type", self.type);
        field("isHome", self.isHome);
        field("footballerId", self.footballerId);
        field("text", self.text);
    }
};

struct Report {
    /// At the kick-off.
    double homeForm = 0;
    double awayForm = 0;
    int homeGoals = 0;
    int awayGoals = 0;
    /// "home", "away" or "both" when a side could not field eleven; there are no events then.
    QString forfeitedBy;
    QList<MatchEvent> events;

    double FormOf(bool home) const { return home ? homeForm : awayForm; }
    int GoalsOf(bool home) const { return home ? homeGoals : awayGoals; }
    bool ForfeitedBy(bool home) const { return forfeitedBy == u"both" || forfeitedBy == (home ? u"home" : u"away"); }

    static void Fields(auto& field, auto& self) {
        field("homeForm", self.homeForm);
        field("awayForm", self.awayForm);
        field("homeGoals", self.homeGoals);
        field("awayGoals", self.awayGoals);
        field("forfeitedBy", self.forfeitedBy);
        field("events", self.events);
    }
};

} // namespace devserver
