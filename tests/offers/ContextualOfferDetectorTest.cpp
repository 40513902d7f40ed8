/*
 * Drives a ContextualOfferDetector with the team's services against a scripted server, and checks
 * which offers it asks to activate, which popups open and which notifications wait on the device.
 * A test fills documents, active and failing, then Run or Serve plays the flow to its end,
 * answering requests by the last segment of their path. Requests stay recorded, so Sent and
 * ActivatedKeys read them back afterwards, while shown fills through the queue's opened signal.
 * Requests, services and the clock carry over between runs in one test, so tests with several
 * cases clear the requests and replace the detector.
 */
#include "offers/detection/ContextualOfferDetector.h"

#include "foundation/notifications/NotificationService.h"
#include "foundation/notifications/ScheduledOfferNotificationData.h"
#include "foundation/store/Keys.h"
#include "offers/OfferFixtures.h"
#include "offers/notifications/ContextualOfferNotificationScheduler.h"
#include "support/FakeNotificationCenter.h"
#include "team/friendly/FriendlyRecords.h"
#include "team/leagues/LeaguesService.h"
#include "team/management/TeamManagementService.h"
#include "team/tactics/TeamPolicyService.h"
#include "team/training/TeamTrainingService.h"

#include <QUrl>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The thresholds come as a bare JSON fragment such as "min_injured_players":1. The comma before it
// is added only when there is one, so that a campaign without thresholds is still valid JSON. The
// three-argument arg() fills all places in one pass, so nothing inside the fragment is taken for a
// place marker.
QString Campaign(const QString& type, const QString& thresholds = {}, const QString& kind = u"iap"_s) {
    return uR"({"campaign_code":"c","event_key":"%1","kind":"%2"%3})"_s.arg(
        type, kind, thresholds.isEmpty() ? QString() : u',' + thresholds);
}

QString Config(const QStringList& campaigns) {
    return uR"({"campaigns":[%1],"purchase_cooldown_seconds":600,"server_time":"2026-03-01T12:00:00Z"})"_s.arg(
        campaigns.join(u','));
}

// Only the match id varies. Kick-off stays fifteen minutes after the server_time and the opponent
// stays O, so a test makes the match important or not by where its leaderboard places O.
QString Status(const QString& nextMatch = u"M"_s) {
    return uR"({"server_time":"2026-03-01T12:00:00Z","has_team_instance":true,"assignments":[{"team_instance_id":"T",)"
           R"("next_match":{"match_id":"%1","status":"scheduled","scheduled_at":"2026-03-01T12:15:00Z",)"
           R"("opponent_team_instance_id":"O"}}]})"_s.arg(nextMatch);
}

/// A footballer of the hub: who, where, how strong, how fresh, and why he can't play, if he can't.
QString Player(const QString& id, const QString& role, int power, int energy, const QString& reason = {}) {
    // Each single arg() fills the lowest marker left, so power, energy and reason must follow in
    // this order. The reason brings its own quotes because its absence has to be a bare null, not
    // a string.
    return uR"({"instance_id":"%1","name":"n-%1","squad_role":"%2","real_power":%3,"energy":%4,)"
           R"("unavailable_reason":%5})"_s.arg(id, role)
               .arg(power)
               .arg(energy)
               .arg(reason.isEmpty() ? u"null"_s : u'"' + reason + u'"');
}

/// Three injured, the stronger two of equal power; two fit starters of 80 and 60 and an injured one at 10.
const QString Squad = Player(u"p1"_s, u"lineup"_s, 70, 10, u"injured"_s) + u',' +
                      Player(u"p2"_s, u"bench"_s, 82, 90, u"injured"_s) + u',' +
                      Player(u"p3"_s, u"bench"_s, 82, 90, u"injured"_s) + u',' + Player(u"p4"_s, u"lineup"_s, 75, 80) +
                      u',' + Player(u"p5"_s, u"lineup"_s, 75, 60);

std::shared_ptr<TeamManagementPageDto> Hub(const QString& players = Squad, const QString& team = u"T"_s) {
    return std::make_shared<TeamManagementPageDto>(
        Json::Parse<TeamManagementPageDto>(uR"({"team_instance_id":"%1","players":[%2]})"_s.arg(team, players)));
}

QString Slot(const QString& category, const QString& startedAt, const QString& endsAt) {
    return uR"({"category":"%1","is_active":true,"started_at":"%2","ends_at":"%3"})"_s.arg(category, startedAt, endsAt);
}

FriendlyWatchDto Watch(const QString& friendly, const QString& team = u"T"_s) {
    FriendlyWatchDto watch;
    watch.friendlyMatchId = friendly;
    watch.myTeam.teamInstanceId = team;
    return watch;
}

/// The detector with the team's services over a server that this test plays: it activates every request as an
/// offer of the type asked for, keyed by its situation, and grants every leave.
class ContextualOfferDetectorTest : public OffersFixture {
protected:
    // The members below are built before this body runs, so the detector already exists when the
    // player id, the notification service and the team status are set. The status lets a run for
    // team T go without asking for team-instance.
    ContextualOfferDetectorTest() {
        DataManager::Set<PlayerId>(u"p1"_s);
        ServiceLocator::Register<INotificationService>(std::make_unique<NotificationService>());
        leagues.SetTeamStatus(Json::Parse<TeamInstanceStatus>(Status()));
        QObject::connect(&queue, &OfferPresentationCoordinator::opened,
                         [this](const LimitedOfferDto& offer) { shown.append(offer.contextualOffer->activationId); });
    }

    /// Plays the server, and closes each popup as it comes, until the flow ends.
    void Serve(Task<> task) { Serve(Ran(std::move(task))); }
    // Steps the flow by hand: each turn answers the requests that wait, closes open popups and
    // lets pending events run, since the flow may be waiting for any of these. The limit of 500
    // turns ends the loop even when the flow does not.
    template <class T>
    void Serve(Task<T> task) {
        const Outcome<T> flow(std::move(task));
        for (int turn = 0; turn < 500 && !flow.IsReady(); ++turn) {
            // The unanswered requests are taken as the tail of the list, which holds because they
            // are answered oldest first. The slice is a copy: an answer may resume the flow and
            // append new requests to http.requests, and those wait for the next turn.
            const QList<HttpRequest> waiting = http.requests.sliced(http.requests.size() - http.Unanswered());
            for (const HttpRequest& request : waiting) {
                const QString path = QUrl(request.url).path();
                const QString endpoint = path.section(u'/', -1);
                if (failing.contains(endpoint)) {
                    http.Refuse(u"server_error"_s, 500);
                } else {
                    http.Answer(AnswerTo(endpoint, QString::fromUtf8(request.body)));
                }
            }
            if (popups->HasOpenPopups()) {
                popups->CloseAllPopups();
            }
            ProcessEvents();
        }
        flow.Get();
    }

    // The default argument is evaluated at each call, so a plain Run() brings a new hub page and
    // isn't held back by the thirty seconds between runs. A test of that gap has to pass nullptr.
    void Run(std::shared_ptr<TeamManagementPageDto> hub = Hub()) { Serve(detector->RefreshAndPresentAsync(hub)); }

    // An endpoint without a document answers an empty object, so such a request succeeds with
    // nothing in it instead of failing.
    QString AnswerTo(const QString& endpoint, const QString& body) const {
        if (endpoint == u"activate") {
            return Activated(Json::Parse<ContextualOfferRequest>(body));
        }
        if (endpoint == u"presentations") {
            return uR"({"allowed":true,"presentation_id":"p","server_time":"2026-03-01T12:00:00Z"})"_s;
        }
        if (endpoint == u"active") {
            return uR"({"offers":[%1],"server_time":"2026-03-01T12:00:00Z"})"_s.arg(active.join(u','));
        }
        return documents.value(endpoint, u"{}"_s);
    }

    // The activation id is derived from the context key: injury:T:p2:M comes back as
    // act-injury:T:p2:M, and asking twice for one situation yields the same activation. Tests can
    // thus name in advance the popup and the notification that they expect.
    static QString Activated(const ContextualOfferRequest& request) {
        auto offer = Json::Parse<ContextualOfferDto>(
            OfferJson(u"act-"_s + request.contextKey, u"pack-"_s + request.eventKey, request.eventKey));
        offer.context->contextKey = request.contextKey;
        offer.context->matchId = request.matchId.value_or(QString());
        offer.context->playerInstanceId = request.playerInstanceId.value_or(QString());
        return Json::Serialize(request.eventKey == u"tactic_important_match_reminder" ? AsReminder(offer) : offer);
    }

    /// The requests sent to the endpoint, as the game wrote them.
    QList<QByteArray> Sent(const QString& endpoint) const {
        QList<QByteArray> bodies;
        for (const HttpRequest& request : http.requests) {
            if (QUrl(request.url).path().section(u'/', -1) == endpoint) {
                bodies.append(request.body);
            }
        }
        return bodies;
    }

    // The keys stand in the order of sending, over all runs since http.requests was last cleared.
    QStringList ActivatedKeys() const {
        QStringList keys;
        for (const QByteArray& body : Sent(u"activate"_s)) {
            keys.append(Json::Parse<ContextualOfferRequest>(QString::fromUtf8(body)).contextKey);
        }
        return keys;
    }

    FakeNotificationCenter center;
    LeaguesService& leagues = Register<LeaguesService>();
    TeamManagementService& hubs = Register<TeamManagementService>();
    TeamTrainingService& trainings = Register<TeamTrainingService>();
    TeamPolicyService& policies = Register<TeamPolicyService>();
    ContextualOfferNotificationScheduler& scheduler = Register<ContextualOfferNotificationScheduler>();
    // Declared after the services, so it is constructed once they are registered. It sits in an
    // optional so that emplace() can replace it: a new detector has forgotten what was shown and
    // when it last ran, as after a restart of the game, while the services keep their state.
    std::optional<ContextualOfferDetector> detector{std::in_place};

    /// The server's answers by the last segment of their path.
    QHash<QString, QString> documents{{u"config"_s, Config({})}, {u"team-instance"_s, Status()}};
    // Endpoints named here get a 500 in place of their document.
    QSet<QString> failing;
    // The offers already active on the server, as JSON objects in the order in which it lists
    // them.
    QStringList active;
    /// The activations whose popup opened, in order.
    QStringList shown;
};

TEST_F(ContextualOfferDetectorTest, ARunActivatesWhatTheSituationCallsForShowsItAndSchedulesItsNotifications) {
    // Squad has three injured, so the first clinic campaign, which wants five, isn't met. The
    // second would be, but it is not tried, and no clinic key appears among the activations.
    documents[u"config"_s] = Config({
        // Only the first campaign of a type that sells a pack counts.
        Campaign(u"clinic_bundle"_s, uR"("min_injured_players":5)"_s),
        Campaign(u"clinic_bundle"_s, uR"("min_injured_players":1)"_s),
        Campaign(u"clinic_bundle"_s, uR"("min_injured_players":1)"_s, u"reminder"_s),
        Campaign(u"training_near_match"_s, uR"("match_horizon_seconds":3600,"min_training_remaining_seconds":1800)"_s),
        Campaign(u"injury_important_match"_s, uR"("match_horizon_seconds":3600)"_s),
        Campaign(u"energy_important_match"_s, uR"("match_horizon_seconds":3600,"energy_below_percent":70.5)"_s),
        Campaign(u"tactic_important_match_reminder"_s,
                 uR"("match_horizon_seconds":3600,"tactics_unchanged_seconds":86400)"_s, u"reminder"_s),
    });
    // At 12:00, with kick-off at 12:15 and 1800 seconds wanted, strength has 40 minutes left and
    // qualifies. Fitness outlasts the kick-off but has only 20 minutes left, and technique ends at
    // 12:10, before the match.
    documents[u"training"_s] = uR"({"team_instance_id":"T","slots":[%1,%2,%3]})"_s.arg(
        Slot(u"strength"_s, u"2026-03-01T11:10:00Z"_s, u"2026-03-01T12:40:00Z"_s),
        Slot(u"fitness"_s, u"2026-03-01T10:50:00Z"_s, u"2026-03-01T12:20:00Z"_s),
        Slot(u"technique"_s, u"2026-03-01T10:40:00Z"_s, u"2026-03-01T12:10:00Z"_s));
    // Places 5 and 6 are neighbours, which makes the match important, as the injury, energy and
    // tactics offers require.
    documents[u"leaderboard"_s] = uR"({"entries":[{"position":5,"team_instance_id":"T"},)"
                                  R"({"position":6,"team_instance_id":"O"}]})"_s;
    // The last change lies 48 hours back, beyond the 86400 seconds (24 hours) that the tactics
    // campaign asks for.
    documents[u"management-policy"_s] = uR"({"last_tactics_change_at":"2026-02-27T12:00:00Z"})"_s;

    Run();

    // p2 and p3 are both injured at power 82, above p1 at 70, and the tie goes to p2. The energy
    // offer comes from the fit starters: (80 + 60) / 2 = 70, just under 70.5. Times in a key carry
    // seven decimals even though the server sent none.
    EXPECT_THAT(ActivatedKeys(), ElementsAre(u"training:T:strength:2026-03-01T11:10:00.0000000Z"_s, u"injury:T:p2:M"_s,
                                             u"energy:T:M"_s, u"tactics:T:M:2026-02-27T12:00:00.0000000Z"_s));
    const QList<QByteArray> bodies = Sent(u"activate"_s);
    ASSERT_EQ(bodies.size(), 4);
    // Compared as whole text, so the order of the fields counts, and a field without a value, such
    // as player_instance_id here, must be left out instead of sent as null.
    EXPECT_EQ(bodies[0], R"({"event_key":"training_near_match","context_key":"training:T:strength:2026-03-01T11:10:)"
                         R"(00.0000000Z","team_instance_id":"T","match_id":"M","training_category":"strength"})");
    EXPECT_EQ(bodies[1], R"({"event_key":"injury_important_match","context_key":"injury:T:p2:M",)"
                         R"("team_instance_id":"T","player_instance_id":"p2","match_id":"M"})");
    // The page was handed to the run and the constructor set the status, so neither is fetched.
    EXPECT_TRUE(Sent(u"hub"_s).isEmpty());
    EXPECT_TRUE(Sent(u"team-instance"_s).isEmpty());

    // The reminder sells nothing and gets no card, but every one of them gets its notification.
    EXPECT_THAT(shown, ElementsAre(u"act-training:T:strength:2026-03-01T11:10:00.0000000Z"_s, u"act-injury:T:p2:M"_s,
                                   u"act-energy:T:M"_s));
    EXPECT_EQ(center.scheduled.size(), 4);
}

TEST_F(ContextualOfferDetectorTest, ANotificationIsWithdrawnOnceTheMatchThatItIsAboutIsNoLongerNext) {
    documents[u"config"_s] = Config(
        {Campaign(u"energy_important_match"_s, uR"("match_horizon_seconds":3600,"energy_below_percent":70.5)"_s)});
    documents[u"leaderboard"_s] = uR"({"entries":[{"position":5,"team_instance_id":"T"},)"
                                  R"({"position":4,"team_instance_id":"O"}]})"_s;
    Run();
    const int id = ContextualOfferNotificationScheduler::StableNotificationId(u"act-energy:T:M"_s);
    EXPECT_THAT(center.scheduled.keys(), ElementsAre(id));

    // The server still lists the offer as active, so its notification can go only because the next
    // match is now N and no longer M.
    active = {Activated(ContextualOfferRequest{.eventKey = u"energy_important_match"_s,
                                               .contextKey = u"energy:T:M"_s,
                                               .teamInstanceId = u"T"_s,
                                               .matchId = u"M"_s})};
    leagues.SetTeamStatus(Json::Parse<TeamInstanceStatus>(Status(u"N"_s)));
    // Two places apart, the new match is not important, so the second run activates nothing that
    // would bring a notification of its own.
    documents[u"leaderboard"_s] = uR"({"entries":[{"position":5,"team_instance_id":"T"},)"
                                  R"({"position":7,"team_instance_id":"O"}]})"_s;
    Run();
    EXPECT_THAT(center.scheduled, IsEmpty());
    EXPECT_THAT(DataManager::Get<ScheduledOfferNotificationData>().records, IsEmpty());
}

TEST_F(ContextualOfferDetectorTest, RunsForOneTeamComeThirtySecondsApartUnlessANewHubPageAsks) {
    struct Case {
        QString name;
        TimeSpan after;
        bool newHub;
        bool runsAgain;
    };
    const QList<Case> cases{
        {u"ten seconds later"_s, 10s, false, false},
        {u"31 seconds later"_s, 31s, false, true},
        {u"with a new hub page"_s, 1s, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name.toStdString());
        // A new detector knows of no earlier run, so the gap in each case is counted from that
        // case's own first Run.
        detector.emplace();
        http.requests.clear();
        // Holding the first page until the second run is over ensures that Hub() below returns a
        // different object, not one at a reused address.
        const std::shared_ptr<TeamManagementPageDto> hub = Hub();
        Run(hub);
        clock.Advance(test.after);
        Run(test.newHub ? Hub() : nullptr);
        // A run that goes ahead asks for the active offers once, so these requests count the runs.
        EXPECT_EQ(Sent(u"active"_s).size(), test.runsAgain ? 2 : 1);
    }
}

TEST_F(ContextualOfferDetectorTest, ARunWithoutGroundWithdrawsEveryOfferNotificationAndActivatesNothing) {
    struct Case {
        QString name;
        QString config;
        QString failing;
        QString status;
    };
    // One injured player is enough and Squad has three, so this campaign could bring an offer.
    // That nothing is activated is then due to what each case takes away.
    const QString clinic = Config({Campaign(u"clinic_bundle"_s, uR"("min_injured_players":1)"_s)});
    const QList<Case> cases{
        {u"the campaigns unread"_s, clinic, u"config"_s, Status()},
        {u"no campaigns"_s, uR"({"server_time":"2026-03-01T12:00:00Z"})"_s, {}, Status()},
        {u"the active offers unread"_s, clinic, u"active"_s, Status()},
        {u"no team"_s, clinic, {}, uR"({"has_team_instance":false,"assignments":[]})"_s},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name.toStdString());
        detector.emplace();
        http.requests.clear();
        clock.Advance(10min);
        // Plants a notification due in an hour both in the stored records and on the device, under
        // one id, so that the checks below notice a withdrawal that reached only one of the two.
        DataManager::Set<ScheduledOfferNotificationData>({{{.activationId = u"A"_s,
                                                            .fireAt = Clock::UtcNow() + 1h,
                                                            .notificationId = 900'000'001,
                                                            .scheduled = true}}});
        center.scheduled[900'000'001] = {};
        documents[u"config"_s] = test.config;
        documents[u"team-instance"_s] = test.status;
        failing = {test.failing};
        Run(Hub(Squad, u"another"_s));
        EXPECT_THAT(Sent(u"activate"_s), IsEmpty());
        EXPECT_THAT(DataManager::Get<ScheduledOfferNotificationData>().records, IsEmpty());
        EXPECT_THAT(center.scheduled, IsEmpty());
    }
}

TEST_F(ContextualOfferDetectorTest, AnOfferShowsOnceInARunOfTheGameMostPressingFirstAndAgainAfterARestart) {
    // The server lists A1 before A2, yet A2 shows first: the type of an offer weighs more than its
    // place in the list.
    active = {OfferJson(u"A1"_s, u"p1"_s, u"energy_after_friendly"_s), OfferJson(u"A2"_s, u"p2"_s),
              OfferJson(u"A3"_s, u"p3"_s, u"clinic_bundle"_s)};
    documents[u"config"_s] = Config({Campaign(u"energy_after_friendly"_s)});
    // Shown by another way: it counts as shown all the same.
    Serve(queue.ShowAsync(ContextualCard(u"A3"_s, u"p3"_s, u"clinic_bundle"_s), false, false));
    shown.clear();

    Run();
    EXPECT_THAT(shown, ElementsAre(u"A2"_s, u"A1"_s));
    clock.Advance(31s);
    Run();
    EXPECT_THAT(shown, ElementsAre(u"A2"_s, u"A1"_s));

    // The memory of what was shown lives in the detector, so the new one shows all three, A3
    // included, and needs no wait after the run before it.
    detector.emplace();
    Run();
    EXPECT_THAT(shown, ElementsAre(u"A2"_s, u"A1"_s, u"A2"_s, u"A1"_s, u"A3"_s));
}

TEST_F(ContextualOfferDetectorTest, AnOfferThatTheRunActivatesAgainComesAfterTheOthersOfItsRank) {
    documents[u"config"_s] = Config({Campaign(u"clinic_bundle"_s, uR"("min_injured_players":1)"_s)});
    // Made by the same helper that answers the activation, so the active offer and the activated
    // one share an activation id. It is listed first, yet it shows last and only once, because
    // activating it again moves it behind A2.
    const QString clinic = Activated(ContextualOfferRequest::Create(u"clinic_bundle"_s, u"T"_s));
    active = {clinic, OfferJson(u"A2"_s, u"p2"_s, u"energy_after_friendly"_s)};
    Run();
    EXPECT_THAT(ActivatedKeys(), ElementsAre(u"clinic_bundle:T:current"_s));
    EXPECT_THAT(shown, ElementsAre(u"A2"_s, u"act-clinic_bundle:T:current"_s));
}

TEST_F(ContextualOfferDetectorTest, AFriendlyThatTiredTheLineupBringsItsOfferOnce) {
    documents[u"config"_s] = Config({Campaign(u"energy_after_friendly"_s, uR"("energy_below_percent":85)"_s)});
    documents[u"hub"_s] = uR"({"team_instance_id":"T","players":[%1]})"_s.arg(Player(u"p4"_s, u"lineup"_s, 70, 50));
    // Leaves the service with a page from before the friendly, with p4 at energy 100. The server's
    // document now says 50, so an offer for energy under 85 can come only if the detector reads
    // the hub again.
    hubs.GetTeamManagementPage(u"T"_s, {}, {});
    http.Answer(uR"({"team_instance_id":"T","players":[%1]})"_s.arg(Player(u"p4"_s, u"lineup"_s, 70, 100)));

    Serve(detector->OnFriendlyResultAsync(Watch(u"F1"_s)));
    EXPECT_THAT(ActivatedKeys(), ElementsAre(u"friendly:T:F1"_s));
    EXPECT_THAT(Sent(u"activate"_s).first().toStdString(), testing::HasSubstr(R"("friendly_match_id":"F1")"));
    EXPECT_THAT(shown, ElementsAre(u"act-friendly:T:F1"_s));
    EXPECT_THAT(center.scheduled.keys(),
                ElementsAre(ContextualOfferNotificationScheduler::StableNotificationId(u"act-friendly:T:F1"_s)));

    // The same friendly a second time sends nothing at all, not even a read of the campaigns.
    http.requests.clear();
    Serve(detector->OnFriendlyResultAsync(Watch(u"F1"_s)));
    EXPECT_THAT(http.requests, IsEmpty());
}

TEST_F(ContextualOfferDetectorTest, AResultIsWeighedOnceEvenWhenItsFirstWeighingFoundNoCampaign) {
    // The default config has no campaigns, so there is nothing to weigh against and the hub isn't
    // read. F1 and L1 count as weighed all the same.
    Serve(detector->OnFriendlyResultAsync(Watch(u"F1"_s)));
    Serve(detector->OnLeagueInjuryAsync(u"T"_s, u"L1"_s, {u"p2"_s}));
    EXPECT_THAT(Sent(u"hub"_s), IsEmpty());

    // By these campaigns both results would qualify, as the mean energy of 70 is under 100 and p2
    // is injured. Repeating F1 and L1 must still bring nothing.
    documents[u"config"_s] =
        Config({Campaign(u"energy_after_friendly"_s, uR"("energy_below_percent":100)"_s), Campaign(u"injury_new"_s)});
    documents[u"hub"_s] = uR"({"team_instance_id":"T","players":[%1]})"_s.arg(Squad);
    clock.Advance(10min);
    http.requests.clear();
    Serve(detector->OnFriendlyResultAsync(Watch(u"F1"_s)));
    Serve(detector->OnLeagueInjuryAsync(u"T"_s, u"L1"_s, {u"p2"_s}));
    // p4 is fit and x is not in the squad, so nobody is left to make an offer for.
    Serve(detector->OnLeagueInjuryAsync(u"T"_s, u"L2"_s, {u"p4"_s, u"x"_s}));
    // p4 drops out as fit. p3 and p2 tie at power 82, and p2 wins although p3 is named first, so
    // the order of the ids passed in does not decide.
    Serve(detector->OnLeagueInjuryAsync(u"T"_s, u"L3"_s, {u"p4"_s, u"p3"_s, u"p2"_s}));
    // The hub page and the status are those of team T, so a result for U brings nothing.
    Serve(detector->OnLeagueInjuryAsync(u"U"_s, u"L3"_s, {u"p2"_s}));
    EXPECT_THAT(ActivatedKeys(), ElementsAre(u"injury:T:L3:p2"_s));
    EXPECT_THAT(Sent(u"activate"_s).first().toStdString(),
                testing::HasSubstr(R"("player_instance_id":"p2","match_id":"L3")"));
    EXPECT_THAT(shown, ElementsAre(u"act-injury:T:L3:p2"_s));
}

} // namespace
