/*
 * Tests the hub, policy, line-up and training services together, because a change made through one
 * has to update or drop what another has cached. Reload is the main probe: it reads all four
 * documents and returns the paths that had to be requested, so an empty list means that every
 * cache held. Callbacks and events are appended to one list, which also proves their order. The
 * hub answer is kept by pointer, so values written into the cached hub can be read from it without
 * another request.
 */
#include "team/management/TeamManagementService.h"

#include "foundation/events/Events.h"
#include "support/BareDocument.h"
#include "support/RecordedAnalytics.h"
#include "support/ServiceTest.h"
#include "team/formation/TeamLineupService.h"
#include "team/management/TeamManagementEvents.h"
#include "team/tactics/TeamPolicyService.h"
#include "team/training/TeamTrainingService.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString Team = u"T"_s;
// The null entry is dropped on reading, so the player "p" is players[0]. His penalty of 25 percent
// turns a real power of 80 into 60.
const QString Hub = uR"({"team_instance_id":"T","power":60,"tactics":"short_pass",
    "players":[null,{"instance_id":"p","position_penalty_percent":25}]})"_s;
const QString WithWallet = uR"({"wallet":{"entries":[{"currency_code":"COIN","balance":80}]}})"_s;

class TeamManagementServiceTest : public ServiceTest {
protected:
    TeamManagementServiceTest() { NoteEvent<WalletChangedEvent>(u"wallet changed"_s); }

    void ReadHub(const QString& team = Team) {
        service.GetTeamManagementPage(
            team,
            [this](const std::shared_ptr<TeamManagementPageDto>& answer) {
                // Keeps the very object the service handed out. Later tests change a setting and
                // look here for the new value, so a copy would go stale.
                page = answer;
                happened.append(u"page of "_s + answer->teamInstanceId);
            },
            NoteError());
    }

    /// Reads all four documents, and answers the paths of those that weren't cached.
    QStringList Reload(const QString& trainingAnswer = BareDocument) {
        // Only requests sent from here on count. They are answered in the order of sending, so no
        // older request may still be unanswered when Reload is called.
        const qsizetype before = http.requests.size();
        ReadHub();
        policy.GetTeamManagementPolicy(Team, {}, {});
        lineUp.GetTeamFormationSetup(Team, {}, {});
        training.GetTeamTraining(Team, {}, {});
        QStringList paths;
        for (const HttpRequest& request : http.requests.mid(before)) {
            paths.append(request.url.section(u'/', -1));
            http.Answer(paths.last() == u"hub" ? Hub : paths.last() == u"training" ? trainingAnswer : BareDocument);
        }
        // Wipes everything noted so far, including notes made before the call, so expectations
        // about earlier events must come before a Reload.
        happened.clear();
        return paths;
    }

    FailureCallback NoteFailure() {
        return [this](const ApiFailure& failure) {
            // A failure with an offer is noted as the offer's JSON, any other as its message,
            // which lets one list tell the two apart.
            happened.append(failure.offer ? Json::Serialize(*failure.offer) : failure.message);
        };
    }

    QString LastRequest() const { return http.Last().remove(u"/api/v1/football-domain/team-instances/T"_s); }

    static void InvalidateAll() {
        ServiceLocator::Find<EventService>().PropagateEvent(TeamManagementChangedEvent(), {});
    }

    TeamManagementService& service = Register<TeamManagementService>();
    TeamPolicyService& policy = Register<TeamPolicyService>();
    TeamLineupService& lineUp = Register<TeamLineupService>();
    TeamTrainingService& training = Register<TeamTrainingService>();
    RecordedAnalytics analytics;
    std::shared_ptr<TeamManagementPageDto> page;
};

TEST_F(TeamManagementServiceTest, HubReadsShareARequestAndTheCacheAnswersOnlyForItsTeam) {
    ReadHub();
    ReadHub();
    http.Answer(Hub);
    ReadHub();
    // Two reads wait for one answer and the third is served from the cache: three callbacks, one
    // request. Another team's id misses the cache.
    EXPECT_EQ(happened, QStringList(3, u"page of T"_s));
    EXPECT_EQ(http.requests.size(), 1);

    ReadHub(u"other"_s);
    EXPECT_EQ(http.Last(), u"GET /api/v1/football-domain/team-instances/other/hub"_s);
}

TEST_F(TeamManagementServiceTest, AHubAnswerOvertakenByAnInvalidationIsReadAgain) {
    for (const int status : {200, 500}) {
        // Empties the cache that the previous pass filled, so that the following read really sends
        // a request.
        InvalidateAll();
        ReadHub();
        InvalidateAll();
        ReadHub();
        http.Answer(Hub, status);
        // The answer belongs to a request sent before the second invalidation, so neither reader
        // gets it, be it a success or an error. Both are served by the one request that follows.
        EXPECT_THAT(happened, IsEmpty());

        ASSERT_EQ(http.Unanswered(), 1);
        http.Answer(Hub);
        EXPECT_EQ(std::exchange(happened, {}), QStringList(2, u"page of T"_s));
    }
}

TEST_F(TeamManagementServiceTest, AFailedHubReadLeavesNothingBehind) {
    // An error status with a good body, a JSON null, a body that isn't JSON and no status at all
    // each count as a failure. Four messages from four reads show that no failure was cached.
    for (const auto& [body, status] : {std::pair(Hub, 500), {u"null"_s, 200}, {u"<html>"_s, 200}, {u""_s, 0}}) {
        ReadHub();
        http.Answer(body, status);
    }
    EXPECT_EQ(happened, QStringList(4, u"خطا در دریافت اطلاعات صفحه اصلی تیم"_s));
}

TEST_F(TeamManagementServiceTest, AFreshReadAppliesItsWalletUnlessItIsTheTraining) {
    policy.GetTeamManagementPolicy(Team, Note(u"policy"_s), {});
    http.Answer(WithWallet);
    policy.GetTeamManagementPolicy(Team, Note(u"cached"_s), {});
    training.GetTeamTraining(Team, Note(u"training"_s), {});
    http.Answer(WithWallet);
    // The training is cached by now, so this callback runs without a request. Its exception ends
    // up in the error callback as an ordinary failed read.
    training.GetTeamTraining(Team, [](const auto&) { throw std::runtime_error("a broken screen"); }, NoteError());
    // The reader is called before the wallet event goes out. The cached policy read and the
    // training read raise no second event, though the training answer held a wallet too.
    EXPECT_THAT(happened, ElementsAre(u"policy"_s, u"wallet changed"_s, u"cached"_s, u"training"_s,
                                      u"خطا در دریافت اطلاعات تمرین"_s));
}

TEST_F(TeamManagementServiceTest, EachSettingIsSentUnderItsOwnNameAndWrittenIntoTheHub) {
    Reload();
    policy.UpdateTeamTactics(Team, u"long_ball"_s, true, Note(u"changed"_s), {});
    EXPECT_EQ(LastRequest(), uR"(PUT /tactics {"tactics":"long_ball","spend_paid":true})"_s);
    http.Answer(WithWallet);
    policy.UpdateTeamPlaystyle(Team, u"balanced"_s, false, {}, {});
    EXPECT_EQ(LastRequest(), uR"(PUT /playstyle {"playstyle":"balanced","spend_paid":false})"_s);
    // The answer doesn't name the playstyle, so the value that was sent is the one written into
    // the hub.
    http.Answer(BareDocument);
    policy.UpdateTeamTacklingStyle(Team, u"careful"_s, false, {}, {});
    EXPECT_EQ(LastRequest(), uR"(PUT /tackling {"tackling_style":"careful","spend_paid":false})"_s);
    http.Answer(uR"({"current_tackling":"careful"})"_s);

    EXPECT_THAT(happened, ElementsAre(u"changed"_s, u"wallet changed"_s));
    // Read through the pointer from Reload, without another hub request.
    EXPECT_THAT((QStringList{page->tactics, page->playstyle, page->tackling}),
                ElementsAre(u"long_ball"_s, u"balanced"_s, u"careful"_s));
    EXPECT_EQ(policy.CachedTacklingStyle(Team), u"careful"_s);
    EXPECT_THAT(analytics.Named(u"tactics_updated"_s),
                ElementsAre(u"tactics_updated passing_style=long_ball"_s, u"tactics_updated play_style=balanced"_s,
                            u"tactics_updated tackling_style=careful"_s));
    // The first resource entry belongs to the paid tactics change.
    EXPECT_TRUE(analytics.Named(u"resource_flow"_s).value(0).contains(u"ChangeTactics, item_id=tactics_change"));
}

TEST_F(TeamManagementServiceTest, ARefusalKeepsTheCachesButAnUnreadableSuccessDropsThem) {
    Reload();
    policy.UpdateTeamPlaystyle(Team, u"balanced"_s, true, {}, {});
    http.Refuse(u"insufficient_funds"_s);
    // A refusal means the server changed nothing, so all four documents stay cached.
    EXPECT_THAT(Reload(), IsEmpty());

    training.CompleteTeamTraining(Team, u"forward"_s, true, {}, NoteFailure());
    // The status says success but the body can't be read, so the new state is unknown and all four
    // documents have to be fetched again.
    http.Answer(u"<html>"_s);
    EXPECT_THAT(happened, ElementsAre(u"خطا در تکمیل تمرین"_s));
    EXPECT_EQ(Reload().size(), 4);
}

TEST_F(TeamManagementServiceTest, OnlyRefusedPaymentsCarryAnOfferContext) {
    // The start time has an offset of +03:30, so 13:30:00.25 becomes 10:00:00.25 UTC in the
    // context key, with seven decimals. The category is written "Defender" here and must still
    // match "defender".
    Reload(uR"({"slots":[{"category":"Defender","started_at":"2026-03-01T13:30:00.25+03:30"}]})"_s);
    for (const bool isPaid : {false, true}) {
        policy.UpdateTeamTactics(Team, u"long_ball"_s, isPaid, {}, NoteFailure());
        training.CompleteTeamTraining(Team, u"defender"_s, isPaid, {}, NoteFailure());
    }
    lineUp.UnlockTeamFormation(Team, u"f"_s, {}, NoteFailure());
    training.CompleteTeamTraining(Team, u"forward"_s, true, {}, NoteError());
    // All six requests are under way together and are refused in the order of sending, which fixes
    // the order of the notes: two unpaid, two paid, the unlock and the forward's training.
    while (http.Unanswered() > 0) {
        http.Refuse(u"unheard_of"_s);
    }
    EXPECT_THAT(happened, ElementsAre(u"خطا در بروزرسانی تاکتیک"_s, u"خطا در تکمیل تمرین"_s,
                                      uR"({"event_key":"tactic_shortfall","context_key":"tactic_shortfall:T:current",)"
                                      R"("team_instance_id":"T"})"_s,
                                      uR"({"event_key":"training_shortfall",)"
                                      R"("context_key":"training_shortfall:T:defender:2026-03-01T10:00:00.2500000Z",)"
                                      R"("team_instance_id":"T","training_category":"defender"})"_s,
                                      uR"({"event_key":"formation_shortfall","context_key":"formation_shortfall:T:f",)"
                                      R"("team_instance_id":"T","formation_id":"f"})"_s,
                                      u"خطا در اتمام فوری تمرین"_s));
}

TEST_F(TeamManagementServiceTest, TheRosterGoesBackWholeAndDropsTheHubWhichAnUnlockKeeps) {
    // Holds nulls, an empty string and empty lists on purpose. The request is compared as text, so
    // a field lost, renamed or reordered between parsing and sending fails the test.
    const QString roster =
        uR"({"goalkeeper":{"field_x":0.5,"field_y":0.05,"player":{"unavailable_reason":"","unavailable_matches":1,)"
        R"("injury_severity":null,"yellow_cards":2,"red_cards":3,"accumulated_yellows":4,"yellows_for_suspension":5,)"
        R"("instance_id":"p","name":"علی","image_url":null,"position":"","power":70.1,"real_power":72.5,)"
        R"("position_penalty_percent":3.3,"age":20,"number":1,"energy":90}},)"
        R"("slots":[{"slot_id":1,"position":null,"field_x":0.35,"field_y":0.2,"player":null}],)"
        R"("bench":[null],"reserves":[]})"_s;
    Reload();
    lineUp.UnlockTeamFormation(Team, u"f"_s, {}, {});
    EXPECT_EQ(LastRequest(), u"POST /formations/f/unlock"_s);
    http.Answer(BareDocument);
    EXPECT_THAT(Reload(), IsEmpty());

    lineUp.ApplyTeamFormationSetup(Team, u"f"_s, false, Json::Parse<TeamFormationRoster>(roster), {}, {});
    EXPECT_EQ(LastRequest(),
              uR"(PUT /formation-setup {"formation_id":"f","spend_paid":false,"roster":%1})"_s.arg(roster));
    http.Answer(BareDocument);
    // The line-up is still cached after the change, while the hub has to be read again.
    EXPECT_THAT(Reload(), ElementsAre(u"hub"_s));
    EXPECT_THAT(analytics.All(), ElementsAre(u"lineup_changed formation=f"_s));
}

TEST_F(TeamManagementServiceTest, AStartedTrainingDropsTheLineUpOnlyWhenItChangedIt) {
    Reload();
    training.StartTeamTraining(Team, u"forward"_s, u"p"_s, {}, {});
    EXPECT_EQ(LastRequest(), uR"(POST /training/forward/start {"player_instance_id":"p"})"_s);
    // This answer names no arrangement, so the line-up stays cached. It names no player either, so
    // analytics falls back to the category as position and 0 as power.
    http.Answer(WithWallet);
    EXPECT_THAT(Reload(), IsEmpty());

    training.StartTeamTraining(Team, u"forward"_s, u"p"_s, {}, {});
    // Even an empty arrangement object tells that the line-up changed, and only that document is
    // dropped.
    http.Answer(uR"({"current_arrangement":{},
        "slots":[{"player_instance_id":"p","player_position":"ST","player_power":71.5}]})"_s);
    EXPECT_THAT(Reload(), ElementsAre(u"formation-setup"_s));
    EXPECT_THAT(
        analytics.All(),
        ElementsAre(
            u"player_train_start player_id=p, player_position=forward, training_slot=forward, current_power=0"_s,
            u"player_train_start player_id=p, player_position=ST, training_slot=forward, current_power=71.5"_s));
}

TEST_F(TeamManagementServiceTest, ACompletedTrainingIsWrittenIntoTheHub) {
    Reload();
    training.CompleteTeamTraining(Team, u"forward"_s, true, {}, {});
    EXPECT_EQ(LastRequest(), uR"(POST /training/forward/complete {"instant_finish":true})"_s);
    http.Answer(uR"({"team_power":61,"claimed_player":{"player_instance_id":"p","player_power":80,"power_gain":1.5},
        "slots":[{"category":"coach"},{"category":"FORWARD"},{"category":"goalkeeper","can_claim":true}]})"_s);

    EXPECT_EQ(page->power, 61);
    EXPECT_EQ(page->players[0].realPower, 80);
    // The answer gives the real power of 80; the power in use is worked out again as 80 less 25
    // percent.
    EXPECT_EQ(page->players[0].power, 60);
    ASSERT_EQ(page->training.size(), 3);
    // The answer lists coach, forward, goalkeeper; the hub holds them with the goalkeeper first
    // and the coach last.
    EXPECT_TRUE(page->training[0].canClaim);
    EXPECT_EQ(page->training[2].category, u"coach"_s);
    EXPECT_THAT(Reload(), ElementsAre(u"formation-setup"_s));
    EXPECT_THAT(
        analytics.All(),
        ElementsAre(u"player_train_complete player_id=p, power_gained=1.5, new_power=80, skipped_with_premium=true"_s));
}

} // namespace
