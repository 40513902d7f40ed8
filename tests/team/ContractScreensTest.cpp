/*
 * Tests the way from the list of leagues through the teams to a signed contract. A popup is opened
 * directly or by tapping through from the one before, and the scripted server's answers decide
 * what follows. The tests check the visible texts, the requests sent, the tutorial's targets and
 * the analytics events. Labels hold their numbers with the parts around the point swapped, so 72.5
 * is expected as "5.72" and 1.5 as "5.1".
 */
#include "foundation/store/Keys.h"
#include "support/RecordedAnalytics.h"
#include "support/ScreenTest.h"
#include "team/contracts/LeaguesListPopup.h"
#include "team/contracts/TeamDetailPopup.h"
#include "team/contracts/TeamListPopup.h"
#include "team/leagues/LeagueEvents.h"
#include "team/leagues/LeaguesService.h"
#include "ui/tutorial/TutorialIds.h"
#include "ui/tutorial/TutorialService.h"
#include "ui/tutorial/TutorialTarget.h"

using testing::ElementsAre;

namespace {

class ContractScreensTest : public ScreenTest {
protected:
    // Runs before each test, so a test that changes the stored currency doesn't affect the start
    // of the next.
    ContractScreensTest() {
        Register<LeaguesService>();
        Register<TutorialService>();
        // Else the team hub's tutorial would follow a signature and congratulate in place of the alert.
        DataManager::Set<TutorialProgress>({{TutorialIds::TeamHubSequenceId, TutorialProgress::Completed}});
        DataManager::Set<NewLeagueFeeCurrency>(u"COIN"_s);
    }

    // Gives an offer with a fee of 100 and no rewards; tests alter the copy they get.
    static ContractDto Contract(const QString& goal = u"up_to_rank"_s, int targetRank = 4) {
        return {.leagueId = u"league"_s,
                .team = {.id = u"instance"_s, .teamId = u"club"_s, .power = 72.5F, .averageAge = 26.9F},
                .suggestedGoal = goal,
                .targetRank = targetRank,
                .signingCost = 100,
                .contractLenght = 14};
    }

    void ShowOffer(const ContractDto& contract) {
        // Clears the previous offer, so that paths such as "accept" can match the new popup alone.
        popups->CloseAllPopups();
        PopupManager::Show<TeamDetailPopup>(contract);
    }

    RecordedAnalytics analytics;
};

TEST_F(ContractScreensTest, LeaguesAreSortedAndOnlyAnActiveOneCanBeChosen) {
    PopupManager::Show<LeaguesListPopup>();
    // Out of order and with a null entry, which is dropped: the rows become A, B, C by index, and
    // the analytics count 3 leagues.
    http.Answer(uR"([{"id":"c","name":"C","index":3,"is_active":true},{"id":"a","name":"A","index":1},null,
                     {"id":"b","name":"B","index":2,"is_active":true}])"_s);
    Tap(u"league0"_s);
    EXPECT_EQ(TextOf(u"league0"_s), u"A\nبه‌زودی"_s);
    EXPECT_EQ(TextOf(u"league2"_s), u"C"_s);
    // A comes first but isn't active, so the tutorial points at the second row.
    EXPECT_EQ(TutorialTarget::Find(TutorialIds::FirstActiveLeague), Find(u"league1"_s));
    // The tap on the inactive league above must not have sent a request.
    EXPECT_EQ(http.Unanswered(), 0);

    Tap(u"league1"_s);
    EXPECT_EQ(http.Last().trimmed(), u"POST /api/v1/football-domain/leagues/b/select-instance"_s);
    // Null teams are taken as an empty list, with its own message and a count of 0.
    http.Answer(uR"({"league_id":"b","teams":null})"_s);
    AwaitText(u"TeamListPopup"_s, u"تیمی نداره"_s);
    EXPECT_THAT(analytics.All(), ElementsAre(u"league_list_view league_count=3"_s, u"league_select league_id=b"_s,
                                             u"team_list_view league_id=b, team_count=0"_s));
}

TEST_F(ContractScreensTest, NoLeagueListIsAnEmptyOneButAFailureClosesThePopup) {
    PopupManager::Show<LeaguesListPopup>();
    // A null body is a valid answer without leagues, unlike the 502 further down, which raises an
    // alert and leaves no popup open once that is dismissed.
    http.Answer(u"null"_s);
    AwaitText(u"LeaguesListPopup"_s, u"لیگی برای شروع نیست"_s);
    Screenshot(u"leagues-empty"_s);
    Tap(u"close"_s);

    PopupManager::Show<LeaguesListPopup>();
    http.Answer(u"<html>"_s, 502);
    Tap(u"AlertPopup/okay"_s);
    EXPECT_FALSE(popups->HasOpenPopups());
}

TEST_F(ContractScreensTest, TheFirstFreeTeamIsTaggedEvenFarDownTheList) {
    LeagueInstanceDto league{.leagueId = u"league"_s};
    for (int index = 0; index < 20; ++index) {
        // Teams 0 to 16 are taken, which makes 17 the first free one, well below the top of the
        // list.
        league.teams.append({.teamId = QString::number(index), .isOccupied = index < 17});
    }
    PopupManager::Show<TeamListPopup>(league);
    Tap(u"team17/openContract"_s);
    // The tag must sit on the button of the very row that was tapped.
    EXPECT_EQ(TutorialTarget::Find(TutorialIds::FirstFreeTeam), Find(u"team17/openContract"_s));
    EXPECT_TRUE(Find(u"team16/occupiedSign"_s) && !Find(u"team16/openContract"_s));
    EXPECT_EQ(http.Last().trimmed(), u"GET /api/v1/football-domain/leagues/league/teams/17/contract-preview"_s);

    // An answer that succeeds but has no team can't be shown as an offer; it ends in an alert, and
    // the wait popup must go too.
    http.Answer(uR"({"team":null})"_s);
    AwaitText(u"AlertPopup"_s, u"خطا در دریافت اطلاعات قرارداد"_s);
    EXPECT_FALSE(Find(u"TeamDetailPopup"_s) || Find(u"LoadingPopup"_s));
}

TEST_F(ContractScreensTest, TheOfferShowsItsFiguresAndAFeeOnlyWhenOneIsDue) {
    ContractDto contract = Contract();
    ShowOffer(contract);
    AwaitText(u"power"_s, u"5.72"_s);
    // The age of 26.9 is cut off to 26, not rounded to 27.
    EXPECT_EQ(TextOf(u"averageAge/figure"_s), u"26"_s);
    EXPECT_EQ(TextOf(u"length/figure"_s), u"14 روز"_s);
    EXPECT_EQ(TextOf(u"accept"_s), u"امضای قرارداد\n100"_s);
    Tap(u"rewards"_s);
    // This contract has no season rewards, so the tap opens nothing.
    EXPECT_FALSE(Find(u"TeamDetailRewardPopup"_s));

    // With free acceptance the fee of 100 disappears from the button, although the contract still
    // carries it.
    contract.canAcceptFree = true;
    ShowOffer(contract);
    EXPECT_EQ(TextOf(u"accept"_s), u"امضای قرارداد"_s);
}

TEST_F(ContractScreensTest, TheGoalDecidesTheWordsAndTheRewardRows) {
    // Rank 1 makes a champion's goal only together with "exact_rank"; "up_to_rank" with 1 is still
    // a goal to reach at least.
    const std::tuple<QString, int, QString, bool> cases[] = {
        {u"exact_rank"_s, 1, u"قهرمان لیگ شو"_s, true},
        {u"up_to_rank"_s, 1, u"حداقل در 1 تیم برتر"_s, false},
        {u"exact_rank"_s, 2, u"بهترین رتبه ممکن"_s, false},
    };
    for (const auto& [goal, rank, words, isChampion] : cases) {
        ContractDto contract = Contract(goal, rank);
        // Holds cash and no coins, so the coins must show as 0 instead of leaving their row out.
        // The 1500 are shortened to thousands.
        contract.seasonRewards = {.metTarget = {{u"CASH"_s, 1500}}};
        ShowOffer(contract);
        AwaitText(u"goal"_s, words);
        Tap(u"rewards"_s);
        EXPECT_EQ(TextOf(u"MetTarget/coins"_s), u"0"_s);
        EXPECT_EQ(TextOf(u"MetTarget/cash"_s), u"5.1 هزار"_s);
        EXPECT_EQ(Find(u"Champion"_s) != nullptr, isChampion);
        // A champion's goal has no rank above it to exceed, and its rows differ accordingly.
        EXPECT_EQ(Find(u"Unachieved"_s) != nullptr, !isChampion);
        EXPECT_EQ(Find(u"ExceedPerRank"_s) != nullptr, !isChampion);
    }
}

TEST_F(ContractScreensTest, AShortfallNamesTheCurrencyAndKeepsTheOffer) {
    ShowOffer(Contract());
    // One offer serves both rounds: the second tap on "accept" works only if the first refusal
    // left the popup open. The currency is changed under the open offer, and the words must follow
    // it.
    for (const auto& [code, start] : {std::pair(u"CASH"_s, u"موجودی ارز شما"_s), {u"gem"_s, u"موجودی شما"_s}}) {
        DataManager::Set<NewLeagueFeeCurrency>(code);
        Tap(u"accept"_s);
        http.Refuse(u"insufficient_funds"_s);
        AwaitText(u"AlertPopup"_s, start + u" برای امضای این قرارداد کافی نیست."_s);
        Tap(u"okay"_s);
    }
}

TEST_F(ContractScreensTest, ASignatureCountsAlsoWhenTheOfferHasGone) {
    NoteEvent<ContractAcceptedEvent>(u"accepted"_s);
    ShowOffer(Contract());
    DoubleTap(u"accept"_s);
    // Two quick clicks must sign once.
    EXPECT_EQ(http.Unanswered(), 1);
    popups->ClosePopup<TeamDetailPopup>();
    // Carries out the popup's deferred deletion, so that the answer arrives when the offer is
    // really gone and not merely hidden.
    ProcessEvents();

    // A null body is enough for success; the event, the alert and the analytics must not depend on
    // the popup.
    http.Answer(u"null"_s);
    AwaitText(u"AlertPopup"_s, u"قرارداد با موفقیت امضا شد."_s);
    EXPECT_FALSE(Find(u"LoadingPopup"_s));
    EXPECT_THAT(happened, ElementsAre(u"accepted"_s));
    EXPECT_THAT(analytics.Named(u"contract_signed"_s), testing::SizeIs(1));
}

} // namespace
