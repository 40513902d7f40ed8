/*
 * Plays football seasons against the development server and checks that its views of them agree.
 * Most tests sign a coach to a club through ClubTest, move the frozen clock past kick-offs and
 * compare match reports, calendar, table and rewards read over HTTP. Where the API does not show
 * enough, they read or change the squad, wallet and progression in the server's own state. The
 * last two tests stand apart: one signs a new coach on a server of its own, the other calls the
 * match engine directly.
 */
#include "ClubTest.h"
#include "devserver/leagues/League.h"
#include "devserver/matches/MatchEngine.h"

#include <QRegularExpression>

using namespace devserver;

namespace {

class DevServerSeasonTest : public ClubTest {
protected:
    // The coach's first assignment, read afresh on each call. It is undefined once the coach has
    // no team.
    QJsonValue Assignment() { return client.Get(Football(u"/me/team-instance"_s))["assignments"][0]; }
    Answer Watch(const QJsonValue& match) {
        return client.Get(Football(u"/matches/%1/watch"_s.arg(match["match_id"].toString())));
    }
    Answer Claim() { return client.Post(Football(u"/match-rewards/claim"_s)); }
    // Moves the clock by the distance from now to a time taken from an answer, so tests need not
    // know how long a match or its live window lasts.
    void AdvanceTo(const QJsonValue& time) {
        server.AdvanceClock(QDateTime::fromString(time.toString(), Qt::ISODateWithMs) - server.Now());
    }
};

TEST_F(DevServerSeasonTest, AMatchFollowsTheClockAndPaysOnceItsLiveWindowHasEnded) {
    // The assignment returns the stored entry, so the reference shows what the server later does
    // to cups and xp.
    const Progression& progression = server.State().progressions[coach.id] = {.cups = 100};
    const QJsonValue match = Assignment()["next_match"];
    EXPECT_EQ(match["scheduled_at"], "2030-03-21T10:02:00.000Z");
    EXPECT_EQ(match["status"], "scheduled");
    EXPECT_EQ(Watch(match).Code(), u"match_not_watchable"_s);

    AdvanceTo(match["scheduled_at"]);
    const QJsonValue live = Assignment()["next_match"];
    EXPECT_EQ(live["status"], "live");
    EXPECT_TRUE(live["my_goals"].isNull());
    EXPECT_EQ(client.Get(TeamPath(u"/leaderboard"_s))["entries"][0]["played_matches"], 0);
    EXPECT_EQ(client.Post(TeamPath(u"/friendly-matches"_s)).Code(), u"friendly_league_match_in_progress"_s);
    EXPECT_EQ(Claim()["claims"], QJsonArray());

    // Kept for the end of the test. The report already holds the final result while the match is
    // live, so the checks that follow make sure that watching pays nothing early.
    const Answer report = Watch(match);
    server.AdvanceClock(10s); // Ten minutes of the match.
    EXPECT_EQ(Claim()["claims"], QJsonArray()) << "the watched match gives its result away";
    EXPECT_EQ(progression.cups, 100);
    EXPECT_EQ(progression.xp, 0);

    AdvanceTo(live["live_until"]);
    EXPECT_EQ(client.Get(TeamPath(u"/leaderboard"_s))["entries"][0]["played_matches"], 1);
    // Cups may go up or down with the result, so the test asks only for a change. Cups and xp
    // arrive when the window ends; the coins wait for a claim.
    EXPECT_NE(progression.cups, 100);
    EXPECT_GT(progression.xp, 0);
    const qint64 coins = wallet.coins;
    const int prize = Claim()["total_rewards"][0]["amount"].toInt();
    EXPECT_GT(prize, 0);
    // A second claim, which must add nothing. With 500 coins and a prize of 40, the first claim
    // makes 540 and this one still shows 540.
    EXPECT_EQ(Claim()["wallet"]["entries"][0]["balance"], coins + prize);
    const QJsonValue after = Assignment();
    EXPECT_EQ(after["next_match"]["day"], 2);
    EXPECT_EQ(after["last_result"]["my_goals"],
              report["result"][match["is_home"].toBool() ? "home_goals" : "away_goals"]);
}

TEST_F(DevServerSeasonTest, ReportsCalendarAndTableAgreeAndANewSeasonFollows) {
    const QString acknowledge = TeamPath(u"/acknowledge-season"_s);
    EXPECT_EQ(client.Get(TeamPath(u"/season-result"_s)).Code(), u"season_result_not_available"_s);
    EXPECT_EQ(client.Post(acknowledge).Code(), u"contract_not_settlement_pending"_s);
    // Long enough for all seven rounds, so every match below has its final report.
    server.AdvanceClock(1h);
    EXPECT_EQ(Assignment()["requires_season_acknowledgment"], true);
    EXPECT_TRUE(Assignment()["next_match"].isNull());

    QHash<QString, int> points;
    QSet<QString> pairings;
    QSet<QString> eventTypes;
    for (const QJsonValue match : client.Get(TeamPath(u"/matches"_s))["matches"].toArray()) {
        const QJsonArray events = Watch(match)["events"].toArray();
        for (const QJsonValue event : events) {
            eventTypes.insert(event["event_type"].toString());
        }
        // The last event carries the final score, which the calendar's result has to match.
        const int homeGoals = events.last()["home_goals"].toInt();
        const int awayGoals = events.last()["away_goals"].toInt();
        EXPECT_EQ(match["result"], QJsonObject({{"home_goals", homeGoals}, {"away_goals", awayGoals}}));
        const QString home = match["home"]["name"].toString();
        const QString away = match["away"]["name"].toString();
        // Three points for a win; for a draw the comparison itself counts as 1, otherwise as 0. A
        // 2:1 gives home 3 and away 0, a 1:1 gives each 1.
        points[home] += homeGoals > awayGoals ? 3 : homeGoals == awayGoals;
        points[away] += awayGoals > homeGoals ? 3 : homeGoals == awayGoals;
        // Ordering the two names makes home and away irrelevant, so a pair that met twice would
        // count once. Eight teams that each meet once make 28 pairs.
        pairings.insert(std::min(home, away) + std::max(home, away));
    }
    EXPECT_EQ(pairings.size(), 8 * 7 / 2);
    // Holds in both directions: each of these kinds must turn up during the season, and no other
    // kind may.
    EXPECT_THAT(eventTypes,
                testing::UnorderedElementsAreArray(
                    u"neutral foul corner chance goal miss yellow_card red_card injury substitution"_s.split(u' ')));

    const Answer result = client.Get(TeamPath(u"/season-result"_s));
    // The most that seven matches can bring, 21, so the first row passes the comparison whatever
    // it has.
    int pointsAbove = 3 * 7;
    for (const QJsonValue row : result["leaderboard"].toArray()) {
        EXPECT_EQ(row["played_matches"], 7);
        EXPECT_EQ(row["points"], points.value(row["team_name"].toString()));
        // The exchange hands back the points of the row above and stores this row's for the next.
        // Rows of 16 and 13 are checked as 16 <= 21 and 13 <= 16, so the table must never rise on
        // its way down.
        EXPECT_LE(row["points"].toInt(), std::exchange(pointsAbove, points.value(row["team_name"].toString())));
        EXPECT_EQ(row["is_player_team"], row["position"] == result["final_rank"]);
    }

    const qint64 coins = wallet.coins;
    client.Post(acknowledge);
    EXPECT_EQ(client.Post(acknowledge).Code(), u"season_already_acknowledged"_s);
    // The final reward is paid by the acknowledgment, once. The match rewards are still unclaimed
    // here; claiming them before this check would change the sum.
    EXPECT_EQ(wallet.coins, coins + result["final_rewards"][0]["amount"].toInt());
    EXPECT_TRUE(Assignment().isUndefined());
    EXPECT_EQ(Claim()["claims"].toArray().size(), 7) << "unclaimed rewards outlive their season";

    // The coach has no team after the acknowledgment, so this signs him again, into a new team
    // instance.
    devserver::SeedClub(server, u"phone"_s);
    EXPECT_NE(Assignment()["team_instance_id"], result["team_instance_id"]);
    EXPECT_EQ(Assignment()["next_match"]["status"], "scheduled");
}

TEST_F(DevServerSeasonTest, TheInjuredAndTheSentOffMissTheNextMatch) {
    QSet<QString> out;
    int absences = 0;
    for (int round = 1; round <= 7; ++round) {
        // Each step has to complete one round, because the loop reads that round's reports right
        // after it.
        server.AdvanceClock(5min);
        // Takes last round's absentees and starts an empty set for this round. A footballer sent
        // off in round 2 is in sittingOut during round 3 and may not appear in any of its events.
        // Longer absences are checked for the next round only.
        const QSet<QString> sittingOut = std::exchange(out, {});
        for (const Fixture& fixture : std::as_const(OwnSeason().fixtures)) {
            // Other rounds give an empty list, so the report of a fixture not yet played is never
            // touched.
            for (const MatchEvent& event : fixture.round == round ? fixture.report->events : QList<MatchEvent>()) {
                EXPECT_FALSE(sittingOut.contains(event.footballerId)) << event.text.toStdString();
                // An injury event can come without a footballer, as when no replacement is
                // available; there is nobody to follow then.
                if ((event.type == EventType::Injury || event.type == EventType::RedCard) &&
                    !event.footballerId.isEmpty()) {
                    out.insert(event.footballerId);
                    const Team& team = OwnSeason().teams[event.isHome ? fixture.home : fixture.away];
                    // Has to be checked before the next round, since an absence runs down as
                    // matches are played.
                    EXPECT_GT(FindById(team.squad, event.footballerId)->MatchesOut(), 0);
                    ++absences;
                }
            }
        }
    }
    // Shows that the checks in the loop had something to work on.
    EXPECT_GT(absences, 5);
    EXPECT_LT(Own().Form(), Own().Power() - 3) << "a season without rest tires a team";
}

TEST_F(DevServerSeasonTest, ATeamWithoutElevenForfeits) {
    for (int place = 0; place < Team::Starters; ++place) {
        // One match out for each of the first Team::Starters places, which leaves too few for a
        // line-up.
        Own().squad[place].injuredFor = 1;
    }
    // Read before the clock moves, as the next match becomes the last result once it is over.
    const QJsonValue match = Assignment()["next_match"];
    server.AdvanceClock(5min);

    EXPECT_EQ(Watch(match)["forfeit"]["side"], match["is_home"].toBool() ? "home" : "away");
    EXPECT_EQ(Assignment()["last_result"]["opponent_goals"], 3);
    // A forfeit still leaves a reward to claim, but it is worth nothing.
    EXPECT_EQ(Claim()["total_rewards"][0]["amount"], 0);
    // The forfeited match counts towards the absence, so an injury of one match is over.
    EXPECT_TRUE(Own().squad[0].CanPlay());
}

TEST_F(DevServerSeasonTest, AFriendlyIsPaidOnceAndMustBeWatchedBeforeTheNext) {
    const QString friendlies = TeamPath(u"/friendly-matches"_s);
    Own().squad[3].energy = 5;
    const Answer blocked = client.Post(friendlies);
    EXPECT_EQ(blocked.Code(), u"friendly_lineup_incomplete"_s);
    EXPECT_EQ(blocked["details"]["blockers"][0]["reason"], "low_energy");
    Own().squad[3].energy = 100;

    // Exactly the price of one friendly, so a balance of 0 afterwards shows that it was charged
    // once and in full.
    wallet.coins = client.Get(friendlies + u"/status"_s)["price"].toInt();
    const QString id = client.Post(friendlies)["friendly_match_id"].toString();
    EXPECT_EQ(wallet.coins, 0);
    EXPECT_LT(Own().squad[3].energy, 100);
    // The wallet is empty too, but the unwatched friendly is the reason given.
    EXPECT_EQ(client.Post(friendlies).Code(), u"friendly_in_progress"_s);
    EXPECT_EQ(client.Get(friendlies + u"/status"_s)["in_flight_friendly_id"], id);

    const Answer report = client.Get(Football(u"/friendly-matches/%1/watch"_s.arg(id)));
    const QJsonValue gain = report["power_gains"][0];
    const Footballer* improved = FindById(Own().squad, gain["player_instance_id"].toString());
    ASSERT_NE(improved, nullptr);
    EXPECT_NEAR(improved->power, gain["power_before"].toDouble() + gain["gain"].toDouble(), 0.001);
    EXPECT_EQ(client.Get(friendlies + u"?limit=20"_s).json[0]["my_goals"], report["my_goals"]);
    // Watching has ended the friendly. Another reason may remain, since the wallet is empty, so
    // the test rules out only this one.
    EXPECT_NE(client.Get(friendlies + u"/status"_s)["unavailable_reason"], "in_progress");
}

TEST(DevServerSigningTest, ACoachNewToTheClubHasTheTimeOfItsTourBeforeTheFirstKickOff) {
    // From a start at 10:00, step -1 leaves two minutes before the first kick-off and step 3
    // leaves five. Each case gets its own server, so no coach or contract carries over.
    for (const auto& [tourStep, firstKickoff] : {std::pair(-1, "10:02:00"), std::pair(3, "10:05:00")}) {
        SCOPED_TRACE(tourStep);
        DevServer server({.startTime = QDateTime({2030, 3, 21}, {10, 0}, Qt::UTC), .freezeClock = true});
        ApiClient client(server.Url());
        client.SignIn();
        client.Post(u"/api/v1/player/tutorial-progress"_s,
                    {{"sequence_id", "onboarding_team_hub"}, {"step_index", tourStep}});
        const QString football = u"/api/v1/football-domain"_s;
        const QJsonValue offer = client.Post(football + u"/leagues/league-1/select-instance"_s)["teams"][0];
        client.Post(football + u"/contracts/accept"_s,
                    {{"league_Id", "league-1"}, {"team_id", offer["team_id"]}, {"team_instance_id", offer["id"]}});
        EXPECT_EQ(client.Get(football + u"/me/team-instance"_s)["assignments"][0]["next_match"]["scheduled_at"],
                  u"2030-03-21T%1.000Z"_s.arg(QLatin1StringView(firstKickoff)));
    }
}

TEST(DevServerMatchTest, TheStrongerTeamWinsMoreOftenAndTheLogNamesTheFootballers) {
    const QList<Club>& clubs = Leagues().first().clubs;
    // Both teams are const and used for all the matches, so no tiredness or injury passes from one
    // match to the next.
    const Team strong = NewTeam(clubs.first(), u"season"_s, 1);
    const Team weak = NewTeam(clubs.last(), u"season"_s, 1);
    const QList<std::pair<EventType, QRegularExpression>> lines{
        {EventType::Goal, QRegularExpression(uR"(^GOAL!\s+(.+?)\s+scores for the (home|away) team$)"_s)},
        {EventType::YellowCard, QRegularExpression(uR"(^Yellow card for\s+(.+)$)"_s)},
        {EventType::RedCard, QRegularExpression(uR"(^RED CARD!\s+(.+?)\s+is sent off)"_s)},
        {EventType::RedCard, QRegularExpression(uR"(^SECOND YELLOW!\s+(.+?)\s+is sent off)"_s)},
        {EventType::Injury, QRegularExpression(uR"(^(.+?)\s+goes down injured)"_s)},
        {EventType::Injury, QRegularExpression(u"^No replacement available"_s)},
        {EventType::Substitution,
         QRegularExpression(uR"(^Substitution for the (?:home|away) team:\s+(.+?)\s+replaces\s+(.+)$)"_s)},
    };

    constexpr int Matches = 200;
    Dice dice(u"matches"_s);
    int wins = 0;
    int losses = 0;
    int goals = 0;
    QSet<QString> linesSeen;
    for (int match = 0; match < Matches; ++match) {
        // The weaker team plays at home, so a win of the stronger one shows as more away goals.
        const Report report = PlayMatch(weak, strong, dice);
        wins += report.awayGoals > report.homeGoals;
        losses += report.awayGoals < report.homeGoals;
        goals += report.homeGoals + report.awayGoals;
        for (const MatchEvent& event : report.events) {
            for (const auto& [type, line] : lines) {
                // A line is tried only on events of its own type; for others the empty match fails
                // the test below.
                if (const auto found = event.type == type ? line.match(event.text) : QRegularExpressionMatch();
                    found.hasMatch()) {
                    linesSeen.insert(line.pattern());
                    const Footballer* named = FindById((event.isHome ? weak : strong).squad, event.footballerId);
                    EXPECT_EQ(found.captured(1), named ? named->name : QString());
                }
            }
        }
    }
    EXPECT_GT(wins, 3 * losses);
    // With 200 matches the bound is 8, so the weaker team must win at least 9.
    EXPECT_GT(losses, Matches / 25) << "upsets happen";
    // Allows from 2.3 to 3.7 goals a match, or 460 to 740 in all.
    EXPECT_NEAR(double(goals) / Matches, 3, 0.7);
    // Every pattern must have matched at least once, or its check of the name would have passed
    // without being run.
    EXPECT_EQ(linesSeen.size(), lines.size());
}

} // namespace
