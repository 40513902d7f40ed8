/*
 * Builds the JSON of one footballer for other routes. Both public documents start from Identity; a
 * scouting one adds only id and power, while a squad one adds availability and the condition at
 * his current place.
 */
#include "devserver/team/FootballerDocuments.h"

#include "devserver/http/Wire.h"
#include "devserver/pictures/PictureUrls.h"

namespace devserver {
namespace {

QJsonObject Identity(const Team& team, const Footballer& footballer) {
    return {
        {"name", footballer.name},
        {"image_url", PortraitFolder(team.kit, LineOf(footballer.position) == Line::Goal)},
        {"position", footballer.position},
        {"age", footballer.age},
        {"number", footballer.number},
    };
}

// The two nulls are decided apart: the reason by MatchesOut, the severity by injuredFor.
QJsonObject Availability(const Footballer& footballer) {
    const bool isInjured = footballer.injuredFor > 0;
    const int matches = footballer.MatchesOut();
    return {
        {"unavailable_reason", matches > 0 ? footballer.ReasonNotToPlay() : QJsonValue()},
        {"unavailable_matches", matches},
        {"injury_severity", isInjured ? SeverityOf(footballer) : QJsonValue()},
        {"yellow_cards", footballer.yellowCards},
        {"red_cards", footballer.redCards},
        {"accumulated_yellows", footballer.accumulatedYellows},
        {"yellows_for_suspension", Footballer::YellowsForSuspension},
    };
}

} // namespace

QJsonObject ScoutingDocument(const Team& team, const Footballer& footballer) {
    return Merged(Identity(team, footballer), {{"id", footballer.id}, {"power", WirePower(footballer.power)}});
}

// `place` must be an index of team.squad. It decides the position played, so power can differ from
// real_power, which is the footballer's own power wherever he stands.
QJsonObject SquadDocument(const Team& team, int place) {
    const Footballer& footballer = team.squad[place];
    const QString position = team.PositionAt(place);
    const QJsonObject condition{
        {"instance_id", footballer.id},
        {"power", WirePower(footballer.PowerAt(position))},
        {"real_power", WirePower(footballer.power)},
        {"position_penalty_percent", footballer.PenaltyPercentAt(position)},
        {"energy", footballer.energy},
    };
    return Merged(Merged(Identity(team, footballer), Availability(footballer)), condition);
}

// Means something only for an injured footballer: the flag is read without looking at injuredFor,
// so the caller tests that first, as Availability does.
QString SeverityOf(const Footballer& injured) {
    return injured.isInjuryMajor ? u"major"_s : u"minor"_s;
}

} // namespace devserver
