/*
 * Checks what FriendlyMatchService holds between calls and which outcomes drop it. The tests fill
 * the held status, and where needed the squad data of the policy and care services, then make a
 * call, answer it and look at what is left. Callbacks note into happened, so its order shows which
 * calls were answered from what was held.
 */
#include "team/friendly/FriendlyMatchService.h"

#include "foundation/store/Keys.h"
#include "support/BareDocument.h"
#include "support/RecordedAnalytics.h"
#include "support/ServiceTest.h"
#include "team/care/PlayerCareService.h"
#include "team/tactics/TeamPolicyService.h"

using testing::ElementsAre;

namespace {

const QString Team = u"T"_s;

class FriendlyMatchServiceTest : public ServiceTest {
protected:
    // Forces the refresh, so a request goes out to be answered even when a status is already held.
    void HoldStatus() {
        friendlies.GetStatus(Team, {}, {}, true);
        http.Answer(BareDocument);
    }

    // Fills both squad services, so a test can see whether a watched report drops what they hold.
    void HoldSquad() {
        policy.GetTeamManagementPolicy(Team, {}, {});
        http.Answer(uR"({"current_tackling":"normal"})"_s);
        care.GetPlayerCareOffer(Team, {}, {});
        http.Answer(BareDocument);
    }

    // Notes the failure's code, where NoteError notes the message shown to the player.
    FailureCallback NoteFailure() {
        return [this](const ApiFailure& failure) { happened.append(failure.code); };
    }

    TeamPolicyService& policy = Register<TeamPolicyService>();
    PlayerCareService& care = Register<PlayerCareService>();
    FriendlyMatchService& friendlies = Register<FriendlyMatchService>();
};

TEST_F(FriendlyMatchServiceTest, TheStatusIsHeldForItsTeamUnlessARefreshIsForced) {
    HoldStatus();
    EXPECT_EQ(http.Last(), u"GET /api/v1/football-domain/team-instances/T/friendly-matches/status"_s);
    // No answer follows this call, yet "held" is noted, so it was served without a request. The
    // forced call does ask, and its null answer counts as an error.
    friendlies.GetStatus(Team, Note(u"held"_s), NoteError());
    friendlies.GetStatus(Team, Note(u"forced"_s), NoteError(), true);
    http.Answer(u"null"_s);
    friendlies.GetStatus(u"other"_s, Note(u"other"_s), NoteError());
    http.Answer(BareDocument);
    EXPECT_THAT(happened, ElementsAre(u"held"_s, u"خطا در دریافت اطلاعات بازی دوستانه"_s, u"other"_s));
}

TEST_F(FriendlyMatchServiceTest, AStartChargesItsCurrencyAndDropsTheStatus) {
    const RecordedAnalytics analytics;
    // The currency code picks the wallet: soft_cash takes 250 from the cash, 900 - 250 = 650, and
    // the 100 coins stay as they were.
    DataManager::Set<CoinAmount>(100);
    DataManager::Set<CashAmount>(900);
    HoldStatus();
    friendlies.StartFriendly(Team, Note(u"started"_s), NoteFailure());
    EXPECT_EQ(http.Last(), u"POST /api/v1/football-domain/team-instances/T/friendly-matches"_s);
    http.Answer(uR"({"price_paid":250,"currency_code":"soft_cash"})"_s);

    EXPECT_THAT(happened, ElementsAre(u"started"_s));
    EXPECT_FALSE(friendlies.CachedStatus(Team));
    EXPECT_EQ(DataManager::Get<CoinAmount>(), Decimal(100));
    EXPECT_EQ(DataManager::Get<CashAmount>(), Decimal(650));
    EXPECT_THAT(analytics.All().filter(u"item_type=PlayerCare, item_id=friendly_match"_s), testing::SizeIs(1));
}

TEST_F(FriendlyMatchServiceTest, AnIncompleteLineupKeepsTheStatusAndNamesItsBlockers) {
    const auto noteBlockers = [this](const ApiFailure& failure) {
        happened.append(failure.code);
        happened.append(QString::number(FriendlyMatchService::ParseBlockers(failure.refusal.value()).size()));
    };
    HoldStatus();
    // Details that are null or not an object give no blockers instead of an error, and a null
    // entry in the list is skipped, so the counts are 1, 0 and 0.
    for (const QString& details : {uR"({"blockers":[null,{"reason":"injured"}]})"_s, u"null"_s, u"[1]"_s}) {
        friendlies.StartFriendly(Team, {}, noteBlockers);
        http.Answer(uR"({"code":"friendly_lineup_incomplete","details":%1})"_s.arg(details), 409);
    }
    EXPECT_TRUE(friendlies.CachedStatus(Team));

    // Any of the three refusals above leaves the status held, while a lack of funds drops it.
    friendlies.StartFriendly(Team, {}, NoteFailure());
    http.Refuse(u"insufficient_funds"_s);
    EXPECT_FALSE(friendlies.CachedStatus(Team));
    const QString incomplete = u"friendly_lineup_incomplete"_s;
    EXPECT_THAT(happened,
                ElementsAre(incomplete, u"1"_s, incomplete, u"0"_s, incomplete, u"0"_s, u"insufficient_funds"_s));
}

TEST_F(FriendlyMatchServiceTest, AFetchedReportDropsTheSquadAndIsHeldOnceItIsFinished) {
    // Both reports drop the status and the squad data, but a simulating one is not held. That is
    // why the second round must send a watch request again, which the assertion checks before
    // answering it.
    for (const QString& status : {u"simulating"_s, u"finished"_s}) {
        HoldSquad();
        HoldStatus();
        friendlies.WatchFriendly(u"F"_s, Note(status), NoteFailure());
        ASSERT_EQ(http.Last(), u"GET /api/v1/football-domain/friendly-matches/F/watch"_s);
        http.Answer(uR"({"status":"%1"})"_s.arg(status));
        EXPECT_FALSE(friendlies.CachedStatus(Team) || care.CachedOffer(Team) ||
                     !policy.CachedTacklingStyle(Team).isEmpty());
    }

    HoldSquad();
    // The finished report is now held, so this call sends nothing and the squad data refilled just
    // before stays in place.
    friendlies.WatchFriendly(u"F"_s, Note(u"held"_s), NoteFailure());
    EXPECT_THAT(happened, ElementsAre(u"simulating"_s, u"finished"_s, u"held"_s));
    EXPECT_TRUE(care.CachedOffer(Team));
}

TEST_F(FriendlyMatchServiceTest, OnlyAFailedSimulationDropsTheStatus) {
    HoldStatus();
    friendlies.WatchFriendly(u"F"_s, {}, {});
    // A pending simulation keeps the status, as the friendly may still finish; the failed one
    // below drops it.
    http.Refuse(u"friendly_simulation_pending"_s);
    EXPECT_TRUE(friendlies.CachedStatus(Team));

    friendlies.WatchFriendly(u"F"_s, {}, {});
    http.Refuse(u"friendly_simulation_failed"_s);
    EXPECT_FALSE(friendlies.CachedStatus(Team));
}

TEST_F(FriendlyMatchServiceTest, AnAbsentHistoryIsEmpty) {
    const auto noteWatched = [this](const QList<FriendlyHistoryItemDto>& history) {
        happened.append(
            u"%1 of %2"_s.arg(std::ranges::count_if(history, &FriendlyHistoryItemDto::IsWatched)).arg(history.size()));
    };
    // Null becomes an empty list, and a null entry is dropped, leaving two. A 0-0 counts as
    // watched because both scores are present; the entry with one score does not, hence "1 of 2".
    for (const QString& answer : {u"null"_s, uR"([{"my_goals":0,"opponent_goals":0},null,{"my_goals":1}])"_s}) {
        friendlies.GetHistory(Team, noteWatched, NoteError());
        http.Answer(answer);
    }
    EXPECT_EQ(http.Last(), u"GET /api/v1/football-domain/team-instances/T/friendly-matches?limit=20"_s);
    EXPECT_THAT(happened, ElementsAre(u"0 of 0"_s, u"1 of 2"_s));
}

} // namespace
