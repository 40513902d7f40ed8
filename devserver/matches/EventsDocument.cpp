/*
 * Turns a report's events into JSON, keeping a running score as it goes, so the events must be in
 * the order of play.
 */
#include "devserver/matches/EventsDocument.h"

#include "devserver/http/Wire.h"

namespace devserver {

QJsonArray EventsDocument(const Report& report) {
    // Indexed by the event's type, so the names must stay in the order of EventType.
    static constexpr const char* TypeNames[]{"neutral", "foul",        "corner",   "chance", "miss",
                                             "goal",    "yellow_card", "red_card", "injury", "substitution"};
    int homeGoals = 0;
    int awayGoals = 0;
    return ArrayOf(report.events, [&](const MatchEvent& event) {
        // Counted before the object is built, so a goal already shows the score it made: the first
        // home goal reads 1 to 0.
        const bool isGoal = event.type == EventType::Goal;
        (event.isHome ? homeGoals : awayGoals) += isGoal;
        return QJsonObject{
            {"minute", event.minute},
            {"event_type", TypeNames[int(event.type)]},
            {"attacker", event.isHome ? "home" : "away"},
            {"scorer_instance_id", isGoal ? event.footballerId : QJsonValue()},
            {"player_instance_id", WireText(event.footballerId)},
            {"home_goals", homeGoals},
            {"away_goals", awayGoals},
            {"log_text", event.text},
        };
    });
}

} // namespace devserver
