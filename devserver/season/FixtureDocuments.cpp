/*
 * Builds the JSON documents for a season's fixtures. A fixture's state is worked out from its
 * report and the time passed in, so the same fixture can read differently from one call to the
 * next. OwnFixtureDocument extends ScheduleDocument with the season's own team's view of the
 * opponent.
 */
#include "devserver/season/FixtureDocuments.h"

#include "devserver/account/CoachDocuments.h"
#include "devserver/http/Wire.h"
#include "devserver/pictures/PictureUrls.h"

namespace devserver {

QString StatusOf(const Fixture& fixture, const QDateTime& now) {
    // The report is there while the match is still live, so having one does not mean the match is
    // over.
    if (!fixture.report) {
        return u"scheduled"_s;
    }
    return fixture.IsFinished(now) ? u"finished"_s : u"live"_s;
}

QJsonObject ScheduleDocument(const Season& season, const Fixture& fixture, const QDateTime& now) {
    // The match number comes from the fixture's place in memory, so the reference must be to an
    // element of season.fixtures and not to a copy. The first element is number 1.
    return {
        {"match_id", fixture.id},
        {"scheduled_at", WireTime(fixture.kickoff)},
        {"day", fixture.round},
        {"match_num", int(&fixture - season.fixtures.data()) + 1},
        {"round", QString::number(fixture.round)},
        {"status", StatusOf(fixture, now)},
        {"live_until", fixture.report ? WireTime(fixture.liveUntil) : QJsonValue()},
    };
}

QJsonObject OwnFixtureDocument(const Season& season, const Fixture& fixture, const QDateTime& now) {
    const Team& opponent = season.teams[fixture.OpponentOf(season.own)];
    const bool isHome = fixture.home == season.own;
    const auto goals = [&](bool home) {
        // The report already knows the goals during a live match; they stay null until the finish
        // so as not to give the result away.
        return fixture.IsFinished(now) ? fixture.report->GoalsOf(home) : QJsonValue();
    };
    // With a report, both powers are the ones it recorded; before that they follow the teams'
    // present form. For an own team that lost 2:1 away, my_goals is 1 and opponent_goals 2.
    const QJsonObject sides{
        {"is_home", isHome},
        {"team_effective_power", WirePower(fixture.report ? fixture.report->FormOf(isHome) : season.Own().Form())},
        {"opponent_effective_power", WirePower(fixture.report ? fixture.report->FormOf(!isHome) : opponent.Form())},
        {"opponent_team_instance_id", opponent.id},
        {"opponent_name", opponent.name},
        {"opponent_logo_url", CrestUrl(opponent.kit)},
        {"opponent_coach_name", WireText(opponent.coachName)},
        {"opponent_coach", CoachDocument(opponent)},
        {"my_goals", goals(isHome)},
        {"opponent_goals", goals(!isHome)},
    };
    return Merged(ScheduleDocument(season, fixture, now), sides);
}

QJsonObject SideDocument(const Team& team) {
    return {{"team_instance_id", team.id}, {"name", team.name}, {"logo_url", CrestUrl(team.kit)}};
}

QJsonObject ResultDocument(const Report& report) {
    // Nothing is held back here, so the caller decides when the score may be told.
    return {{"home_goals", report.homeGoals}, {"away_goals", report.awayGoals}};
}

} // namespace devserver
