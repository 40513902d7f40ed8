/*
 * Follows a reward claim from its request to the wallet, the profile and the popup. A claim can
 * start from a closed viewer, from the preparation at start-up or from a newly finished match, and
 * callers that overlap share one request. The controller shows a popup only if the answer credits
 * a match, and a prepared claim is kept until it is shown.
 */
#include "foundation/events/Events.h"
#include "foundation/profile/ProfileReload.h"
#include "foundation/store/Keys.h"
#include "support/Outcome.h"
#include "support/RecordedAnalytics.h"
#include "support/ScreenTest.h"
#include "team/leagues/LeaguesService.h"
#include "team/rewards/MatchRewardsController.h"
#include "ui/rating/MatchWatchClosedEvent.h"

using testing::ElementsAre;

namespace {

const QString Popup = u"MatchRewardsPopup"_s;

// Each {} in claims stands for one credited match. The amounts go in as bare JSON numbers, and the
// leading null in the totals has to be skipped by the reader.
QString Claim(const QString& claims, const QString& coin, const QString& cash) {
    return uR"({"claims":[%1],"total_rewards":[null,{"currency_code":"COIN","amount":%2},
        {"currency_code":"CASH","amount":%3}]})"_s.arg(claims, coin, cash);
}

class MatchRewardsTest : public ScreenTest {
protected:
    static void CloseViewer() {
        ServiceLocator::Find<EventService>().PropagateEvent(MatchWatchClosedEvent(u"M"_s, false, false), {});
    }

    // Turns a task without a result into one that yields true, so Outcome has a value to hold. The
    // task is passed as a parameter because a coroutine keeps its parameters in its frame, while
    // captures would die with the temporary lambda.
    Outcome<bool> ShowPrepared() {
        return [](Task<> showing) -> Task<bool> {
            co_await showing;
            co_return true;
        }(controller.ShowPreparedAsync(startup.get_token()));
    }

    MatchRewardsService& rewards = Register<MatchRewardsService>();
    MatchRewardsController controller;
    std::stop_source startup;
};

TEST_F(MatchRewardsTest, CallersShareAClaimWhoseWalletIsAppliedOnce) {
    const RecordedAnalytics analytics;
    // Without a callback no claim is sent, which is why one request in all is expected below.
    rewards.Claim({});
    EXPECT_EQ(http.Unanswered(), 0);

    rewards.Claim(Note(u"first"_s));
    rewards.Claim(Note(u"second"_s));
    EXPECT_EQ(http.Last(), u"POST /api/v1/football-domain/match-rewards/claim"_s);
    // One answer serves both callers, but the balance and the analytics record are written once.
    http.Answer(uR"({"wallet":{"entries":[{"currency_code":"COIN","balance":40}]}})"_s);

    EXPECT_THAT(happened, ElementsAre(u"first"_s, u"second"_s));
    EXPECT_EQ(http.requests.size(), 1);
    EXPECT_EQ(DataManager::Get<CoinAmount>(), Decimal(40));
    EXPECT_THAT(analytics.Named(u"resource_flow"_s).filter(u"item_type=MatchReward"_s), testing::SizeIs(1));

    rewards.Claim(Note(u"third"_s), NoteError());
    http.Answer(QString(), 500);
    EXPECT_EQ(happened.last(), u"خطا در دریافت جوایز مسابقه"_s);

    rewards.Claim(Note(u"fourth"_s), NoteError());
    http.Answer(uR"({"code":"too_rich","message":"حداکثر 1,500 سکه"})"_s, 409);
    // The server's own message is shown here in place of the general one, between the Unicode
    // marks U+2068 and U+2069, which isolate its direction from the text around it.
    EXPECT_EQ(happened.last(), u"\u2068حداکثر 1,500 سکه\u2069"_s);
}

TEST_F(MatchRewardsTest, PaidMatchesBringTheCupsAndTheLevelThatTheyEarned) {
    Register<ProfileReload>();
    NoteEvent<ProgressionChangedEvent>(u"progressed"_s);
    rewards.Claim(Note(u"claimed"_s));
    // Credited matches trigger a profile request straight away. The claim's callback does not wait
    // for it, so "claimed" is noted before "progressed".
    http.Answer(Claim(u"{},{}"_s, u"100"_s, u"0"_s));
    EXPECT_EQ(http.Last(), u"GET /api/v1/player/profile"_s);

    http.Answer(uR"({"player":{"progression":{"level":2,"xp":285,"cups":80,"peak_cups":80}}})"_s);
    EXPECT_THAT(happened, ElementsAre(u"claimed"_s, u"progressed"_s));
    EXPECT_EQ(DataManager::Get<CupsAmount>(), Decimal(80));
    EXPECT_EQ(DataManager::Get<Level>(), 2);
    EXPECT_EQ(DataManager::Get<XP>(), 285);
}

TEST_F(MatchRewardsTest, ThePopupShowsOnlyWhatWasEarned) {
    const struct {
        QString name, answer, subtitle, count, amounts;
    } cases[] = {
        {u"rewards-one"_s, Claim(u"{}"_s, u"1500.50"_s, u"2500000000"_s), u"نتیجه‌ی مسابقه‌ات"_s,
         u"1"_s, u"1500.50\n5.2 میلیارد"_s},
        {u"rewards-two"_s, Claim(u"{},{}"_s, u"300"_s, u"0"_s), u"نتایج مسابقاتت"_s, u"2"_s, u"300"_s},
        {u"rewards-none"_s, Claim(u"{}"_s, u"0"_s, u"-5"_s), u"نصیبت نشد"_s, u"1"_s, u""_s},
    };
    for (const auto& each : cases) {
        CloseViewer();
        http.Answer(each.answer);
        Screenshot(each.name);
        EXPECT_TRUE(TextOf(Popup).contains(each.amounts.isEmpty() ? u"نتایج مسابقات\n" : u"جایزه مسابقات\n"));
        EXPECT_TRUE(TextOf(u"subtitle"_s).contains(each.subtitle));
        EXPECT_TRUE(TextOf(u"matchCount"_s).startsWith(each.count));
        EXPECT_EQ(TextOf(u"rewardFrame"_s), each.amounts);
        Tap(u"confirm"_s);
        AwaitGone(Popup);
    }
}

TEST_F(MatchRewardsTest, AClaimThatCreditsNoMatchShowsNothing) {
    // The last answer carries amounts but its only claim is null, so no match is credited and
    // nothing opens. Each round also shows that a failed claim does not block the next.
    for (const QString& answer : {u"null"_s, u"{}"_s, u"<html>"_s, Claim(u"null"_s, u"5"_s, u"5"_s)}) {
        CloseViewer();
        ASSERT_EQ(http.Unanswered(), 1);
        http.Answer(answer);
        EXPECT_FALSE(popups->HasOpenPopups());
    }
}

TEST_F(MatchRewardsTest, ThePreparedClaimIsShownLaterAndAwaitedUntilItsPopupCloses) {
    controller.PreparePendingAsync();
    http.Answer(Claim(u"{}"_s, u"20"_s, u"0"_s));
    EXPECT_FALSE(Find(Popup));

    // The showing is not over when the popup opens, but when it is confirmed.
    const Outcome<bool> confirmed = ShowPrepared();
    EXPECT_FALSE(confirmed.IsReady());
    Tap(u"confirm"_s);
    EXPECT_TRUE(confirmed.Get());

    // The prepared claim can be shown again without a second request. Stopping start-up cancels
    // the waiting, not the popup.
    const Outcome<bool> cancelled = ShowPrepared();
    startup.request_stop();
    EXPECT_THROW(cancelled.Get(), OperationCanceled);
    EXPECT_TRUE(Find(Popup));
    EXPECT_EQ(http.requests.size(), 1);
}

TEST_F(MatchRewardsTest, AFailedPreparedClaimFailsWhoeverShowsIt) {
    controller.PreparePendingAsync();
    // The failure is kept rather than reported here, and is thrown to whoever later awaits the
    // showing.
    http.Refuse(u"internal_error"_s, 500);
    EXPECT_THROW(ShowPrepared().Get(), std::runtime_error);
}

} // namespace

TEST_F(MatchRewardsTest, AMatchThatHasJustFinishedIsClaimedWithoutTheViewer) {
    const auto statusWith = [](const QString& lastMatchId) {
        TeamInstanceAssignment team{.teamInstanceId = u"t"_s};
        if (!lastMatchId.isEmpty()) {
            team.lastResult = LastMatchResultDto{.matchId = lastMatchId};
        }
        return TeamInstanceStatus{.hasTeamInstance = true, .assignments = {team}};
    };
    auto& leagues = Register<LeaguesService>();
    // The first status seen is the start-up's, which claims for itself.
    const std::pair<QString, int> statuses[] = {{u"M1"_s, 0}, {u"M1"_s, 0}, {u"M2"_s, 1},
                                                {u"M2"_s, 0}, {{}, 0},      {u"M3"_s, 1}};
    // A claim is due when the last match id changes to a new one: M2 after M1, and M3 after a
    // status with no result. Repeated ids and the empty one claim nothing.
    for (const auto& [lastMatchId, claims] : statuses) {
        leagues.SetTeamStatus(statusWith(lastMatchId));
        EXPECT_EQ(http.Unanswered(), claims) << qPrintable(lastMatchId);
        if (claims > 0) {
            CloseViewer(); // Its claim joins the one under way, whose answer shows once.
            http.Answer(Claim(u"{}"_s, u"20"_s, u"0"_s));
            Tap(u"confirm"_s);
            AwaitGone(u"MatchRewardsPopup"_s);
        }
    }
}
