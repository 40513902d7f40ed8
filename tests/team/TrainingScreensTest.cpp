/*
 * Tests which players a training slot may be offered, then drives the training popup and the
 * animation that follows a finished training. The matcher tests work on plain data. The fixture
 * tests tap named items, play the server by answering requests, and move time with Pass, while the
 * popup's update callback notes into happened.
 */
#include "support/ScreenTest.h"
#include "team/Rosters.h"
#include "team/formation/TeamLineupService.h"
#include "team/management/TeamManagementService.h"
#include "team/training/FinishTrainingAnimationPopup.h"
#include "team/training/TeamTrainingPopup.h"
#include "team/training/TeamTrainingService.h"
#include "team/training/TrainingSlotCategoryMatcher.h"
#include "ui/audio/AudioManager.h"
#include "ui/tutorial/TutorialTarget.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The position is forgiven its case and the spaces around it, so " gk " counts as a goalkeeper,
// but the category must be spelt exactly. Null strings match nothing.
TEST(TrainingSlotCategoryMatcher, MatchesLooseCodesToExactCategories) {
    const std::tuple<QString, QString, bool> cases[] = {
        {u" gk "_s, u"goalkeeper"_s, true}, {u"RWB"_s, u"defender"_s, true}, {u"dm"_s, u"midfielder"_s, true},
        {u"RF"_s, u"forward"_s, true},      {u"ST"_s, u"Forward"_s, false},  {u"CB"_s, u"forward"_s, false},
        {u"SS"_s, u"forward"_s, false},     {QString(), QString(), false},
    };
    for (const auto& [position, category, matches] : cases) {
        EXPECT_EQ(TrainingSlotCategoryMatcher::MatchesCategory(position, category), matches) << qPrintable(position);
    }
}

TEST(TrainingSlotCategoryMatcher, OffersEachIdlePlayerOnceAndTheStrongestFirst) {
    TeamFormationRoster roster = Rosters::Parse(u"g | a busy - striker | b! - a | strong nameless"_s);
    (*roster.pitchSlots)[3].player->position = u"ST"_s;
    // Strong leads with 80, a is in the roster twice but listed once, and busy is held back by his
    // active slot. The second slot names a without being active, so he stays on offer.
    roster.reserves[0]->power = 80;
    // A player without an id is left out, which the loop below relies on when it dereferences the
    // id.
    roster.reserves[1]->instanceId.reset();
    const TeamTrainingDto training{
        .trainingSlots = {{.isActive = true, .playerInstanceId = u"busy"_s}, {.playerInstanceId = u"a"_s}}};

    QStringList ids;
    for (const PitchPlayerView& player : TrainingSlotCategoryMatcher::CollectEligiblePlayers(
             roster, u"defender"_s, TrainingSlotCategoryMatcher::CollectActiveTrainingPlayerIds(training))) {
        ids.append(*player.instanceId);
    }
    EXPECT_EQ(ids.join(u' '), u"strong g a b"_s);
}

class TrainingScreensTest : public ScreenTest {
protected:
    TrainingScreensTest() {
        http.ignoresPictures = true;
        Register<TeamManagementService>();
        Register<TeamLineupService>();
        Register<TeamTrainingService>();
    }

    // The null argument leaves the popup without a roster, so the first tap on a start button has
    // to fetch one.
    void Open(const QList<TrainingSlotView>& trainingSlots) {
        training->trainingSlots = trainingSlots;
        popup = PopupManager::Show<TeamTrainingPopup>(training, nullptr, Note(u"updated"_s));
    }

    void AnswerWithRoster() {
        const TeamFormationSetupDto setup{.roster = Rosters::Parse(u"g | a | b | c"_s)};
        http.Answer(Json::Serialize(setup));
    }

    AudioManager audio;
    std::shared_ptr<TeamTrainingDto> training = std::make_shared<TeamTrainingDto>(u"t"_s);
    QPointer<TeamTrainingPopup> popup;
};

TEST_F(TrainingScreensTest, ATrainingTurnsClaimableWhenItsCountdownEnds) {
    // 35 s gone and 65 s left make 100 s, so after 64 s more the bar stands at 99 / 100 = 99%. The
    // forward has no end time and therefore no timer.
    Open({{.category = u"Goalkeeper"_s,
           .isActive = true,
           .playerPower = 70,
           .startedAt = Clock::UtcNow() - 35s,
           .endsAt = Clock::UtcNow() + 65s,
           .progressPercent = 35,
           .pendingPowerGain = 1.5f},
          {.category = u"forward"_s, .isActive = true, .playerPower = 72.5f}});
    // Expected decimals have their parts swapped around the point: a gain of 1.5 reads 5.1 and a
    // power of 72.5 reads 5.72.
    EXPECT_EQ(TextOf(u"goalkeeper/power"_s), u"70 (+5.1)"_s);
    EXPECT_EQ(TextOf(u"forward/power"_s), u"5.72"_s);
    EXPECT_EQ(Find(u"forward/timer"_s), nullptr);
    EXPECT_EQ(TutorialTarget::Find(u"training_slot_start"_s), Find(u"defender/start"_s));

    Pass(64s);
    EXPECT_EQ(TextOf(u"goalkeeper/timer"_s), u"01:00:00"_s);
    EXPECT_EQ(TextOf(u"goalkeeper/progress"_s), u"99%"_s);
    EXPECT_EQ(Find(u"claim"_s), nullptr);

    Pass(1s);
    EXPECT_EQ(TextOf(u"goalkeeper/progress"_s), u"100%"_s);
    EXPECT_EQ(Find(u"goalkeeper/instantFinish"_s), nullptr);
    DoubleTap(u"goalkeeper/claim"_s);
    EXPECT_EQ(http.Unanswered(), 1);
    EXPECT_TRUE(http.Last().endsWith(uR"(/t/training/goalkeeper/complete {"instant_finish":false})"));

    // A gain of zero skips the animation, yet the sound, the freed slot and the update still
    // follow.
    http.Answer(uR"({"claimed_player":{"player_power":70,"power_gain":0}})"_s);
    Await(u"goalkeeper/start"_s);
    EXPECT_THAT(speaker.played, Contains(u"trainfinish"_s));
    EXPECT_EQ(Find(u"FinishTrainingAnimationPopup"_s), nullptr);
    EXPECT_THAT(happened, ElementsAre(u"updated"_s));
}

TEST_F(TrainingScreensTest, LoadsAMissingRosterUntilItHasOneAndKeepsThePickerAfterAFailedStart) {
    Open({});
    Tap(u"forward/start"_s);
    AwaitText(u"LoadingPopup"_s, u"در حال دریافت بازیکنان"_s);
    // An unreadable answer must not be kept as the roster, or the next tap would send no request
    // to answer. Once loaded, the roster also serves the defender's picker.
    http.Answer(u"<html>"_s);
    Tap(u"AlertPopup/okay"_s);

    Tap(u"forward/start"_s);
    AnswerWithRoster();
    AwaitText(u"AlertPopup"_s, u"بازیکن مناسبی برای این تمرین پیدا نشد"_s);
    Tap(u"AlertPopup/okay"_s);

    Tap(u"defender/start"_s);
    AwaitText(u"TrainingPlayerPickerPopup"_s, u"انتخاب بازیکن (مدافع)"_s);
    EXPECT_EQ(TutorialTarget::Find(u"training_picker_first_player"_s), &Await(u"player2"_s))
        << "The tutorial trains the first who doesn't start, b";
    DoubleTap(u"player1"_s);
    EXPECT_EQ(http.Unanswered(), 1);
    http.Refuse(u"training_slot_busy"_s);
    Tap(u"AlertPopup/okay"_s);
    EXPECT_THAT(happened, IsEmpty());

    Tap(u"player2"_s);
    EXPECT_TRUE(http.Last().endsWith(uR"(/t/training/defender/start {"player_instance_id":"b"})"));
}

TEST_F(TrainingScreensTest, ShowsTheGainOfACompletionThatOutlivesThePopup) {
    Open({{.category = u"forward"_s, .isActive = true, .playerName = u"کاوه فر"_s}});
    Tap(u"forward/instantFinish"_s);
    popup->Close();
    // The answer must come after the popup is destroyed, or the test would not show that the
    // completion can do without it.
    Await(u"the popup to go"_s, [this] { return !popup; });

    http.Answer(uR"({"claimed_player":{"player_power":71,"power_gain":1}})"_s);
    AwaitText(u"FinishTrainingAnimationPopup"_s, u"کاوه فر"_s);
    EXPECT_EQ(Find(u"LoadingPopup"_s), nullptr);
    EXPECT_THAT(happened, ElementsAre(u"updated"_s));
}

TEST_F(TrainingScreensTest, CountsThePowerUpPulsesAtTheWholeNumberAndCloses) {
    // Whole number and fraction are shown apart, so 71.8 reads 71 and 80%. At 1150 ms the count is
    // still below 72. By 2050 ms it has reached 72.2, with one pulse for the one whole number
    // passed. Closing starts between 3350 and 3450 ms.
    auto* animation = PopupManager::Show<FinishTrainingAnimationPopup>(u"a"_s, 71.8f, 72.2f, QString());
    int punches = 0;
    QObject::connect(animation, &FinishTrainingAnimationPopup::punched, [&punches] { ++punches; });
    const auto shown = [this] { return TextOf(u"power"_s) + u' ' + TextOf(u"percent"_s); };

    Pass(400ms);
    EXPECT_EQ(shown(), u"71 80%"_s);
    Pass(750ms);
    EXPECT_EQ(TextOf(u"power"_s), u"71"_s);
    EXPECT_EQ(punches, 0);
    Pass(900ms);
    EXPECT_EQ(shown(), u"72 20%"_s);
    EXPECT_EQ(punches, 1);

    Pass(1300ms);
    EXPECT_FALSE(animation->IsClosing());
    Pass(100ms);
    EXPECT_TRUE(animation->IsClosing());
    EXPECT_FALSE(animation->IsClosed());
    AwaitGone(u"FinishTrainingAnimationPopup"_s);
}

} // namespace
