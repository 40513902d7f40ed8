/*
 * Checks the match viewer in two ways: the commentary is tried on the events of a whole season,
 * and one match is watched from kick-off to the server's result. Both read match reports through
 * the game's own service, with ReportOf turning its callback into a plain return value. The club
 * is seeded before the launch, so the game starts with a season to read.
 */
#include "devserver/leagues/Contracts.h"
#include "journeys/Journey.h"
#include "platform/device/Device.h"
#include "team/viewer/LiveMatchLauncher.h"
#include "team/viewer/LiveMatchService.h"
#include "team/viewer/MatchCommentary.h"

#include <QSet>

namespace {

class MatchViewerJourney : public Journey {
protected:
    MatchViewerJourney() {
        devserver::SeedClub(server, Device::UniqueId());
        LaunchToMenu();
    }

    // The callback writes to a local variable, so the function must wait for the answer before it
    // returns.
    MatchWatchDto ReportOf(const QString& matchId) {
        std::optional<MatchWatchDto> report;
        ServiceLocator::Find<LiveMatchService>().WatchMatch(matchId,
                                                            [&](const MatchWatchDto& answer) { report = answer; }, {});
        Await(u"the report"_s, [&] { return report.has_value(); });
        return *report;
    }

    // Each check lets 100 ms pass, so the match advances in small steps and stops soon after the
    // item appears.
    void PlayUntil(const QString& path) {
        Await(path, [&] {
            Pass(100ms);
            return Find(path) != nullptr;
        });
    }
};

TEST_F(MatchViewerJourney, UnderstandsEveryLineOfASeason) {
    server.AdvanceClock(33min);
    QSet<QString> types;
    // Loops over a copy, since waiting for a report lets the server run and the season may change
    // meanwhile.
    for (const devserver::Fixture& fixture : QList(Season().fixtures)) {
        for (const MatchEventDto& event : ReportOf(fixture.id).events) {
            types.insert(event.eventType);
            MatchEventDto withoutLog = event;
            // Taking the log away must change the text for goals and discipline, and for no other
            // type.
            withoutLog.logText.clear();
            const QString text = MatchCommentary::FeedText(event, {}, {});
            const bool namesSomebody =
                event.eventType == MatchEventType::Goal || MatchEventType::IsDiscipline(event.eventType);
            EXPECT_FALSE(text.isEmpty()) << event.eventType.toStdString();
            EXPECT_EQ(text != MatchCommentary::FeedText(withoutLog, {}, {}), namesSomebody)
                << event.logText.toStdString();
        }
    }
    // Guards the loop itself: a season lacking some type of event would leave its text untried.
    EXPECT_EQ(types.size(), 10);
}

TEST_F(MatchViewerJourney, WatchesAMatchToTheServersResult) {
    server.AdvanceClock(2min);
    const QList<devserver::Fixture> fixtures = Season().fixtures;
    // The round is compared first, so reports are fetched only for round 1. A goal in minute 34
    // counts and one in minute 35 does not, which puts the goal before half-time.
    const auto hasAnEarlyGoal = [this](const devserver::Fixture& fixture) {
        return fixture.round == 1 && std::ranges::any_of(ReportOf(fixture.id).events, [](const MatchEventDto& event) {
                   return event.eventType == MatchEventType::Goal && event.minute < 35;
               });
    };
    const auto fixture = std::ranges::find_if(fixtures, hasAnEarlyGoal);
    ASSERT_NE(fixture, fixtures.end());

    LiveMatchLauncher::Watch(fixture->id);
    Await(u"LiveMatchPopup"_s);
    Screenshot(u"viewer-kick-off"_s);
    PlayUntil(u"goal"_s);
    Screenshot(u"viewer-goal"_s);
    Pass(5s);
    Screenshot(u"viewer-play"_s);
    PlayUntil(u"halftime"_s);
    Screenshot(u"viewer-halftime"_s);
    Tap(u"startSecondHalf"_s);
    Screenshot(u"viewer-second-half"_s);
    PlayUntil(u"fullTime"_s);
    Screenshot(u"viewer-full-time"_s);

    const MatchResultDto result = *ReportOf(fixture->id).result;
    // The away goals come first: a home side winning 2 to 1 is shown as "1 – 2".
    EXPECT_EQ(TextOf(u"finalScore"_s), u"%1 – %2"_s.arg(result.awayGoals).arg(result.homeGoals));
    Tap(u"continue"_s);
    AwaitGone(u"LiveMatchPopup"_s);
}

} // namespace
