/*
 * Plays a made-up tutorial over the menu, step by step, with a picture of each. It ends on a step
 * that points at a real menu button, and the test checks that the button's page opened and that
 * the server has learned of the tour.
 */
#include "foundation/store/Keys.h"
#include "journeys/Journey.h"
#include "ui/tutorial/TutorialIds.h"
#include "ui/tutorial/TutorialService.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

using TutorialOverlayJourney = Journey;

TEST_F(TutorialOverlayJourney, GuidesOverTheMenuAndTellsTheServer) {
    // Marks the onboarding as done, so that it doesn't start over the menu and get in the way of
    // the tour.
    DataManager::Set<TutorialProgress>({{TutorialIds::OnboardingSequenceId, TutorialProgress::Completed}});
    LaunchToMenu();
    Window().resize(500, 900); // The hole must also fit on a scaled canvas.
    const auto say = [](AssistantMood mood, const QString& message) {
        return TutorialStep{.message = message, .mood = mood, .completion = StepCompletion::TapAnywhere};
    };
    const TutorialSequence tour{
        u"tour"_s,
        {say(AssistantMood::Smile,
             u"سلام مربی! به کیک‌ویل خوش اومدی. من دستیارتم و قدم به قدم کنارت هستم."_s),
         say(AssistantMood::Worry, u"دو تا از بازیکن‌ها خسته‌ان!"_s),
         say(AssistantMood::Sad, u"این بازی رو باختیم."_s),
         say(AssistantMood::LittleSmile, u"ولی بعدی مال ماست."_s),
         {.message = u"روی «مربیگری» بزن تا تیمت رو ببینیم."_s, .targetId = TutorialIds::NavCoachingButton}}};

    ServiceLocator::Find<TutorialService>().Play(tour);
    for (int step = 0; step < tour.steps.size(); ++step) {
        Screenshot(u"tutorial-overlay-%1"_s.arg(step));
        // The same catcher takes the tap at each step; on the last one, the tap must also reach
        // the button beneath, which the navTeam check proves.
        Tap(u"TutorialOverlay/catcher"_s);
    }

    AwaitGone(u"TutorialOverlay"_s);
    EXPECT_TRUE(Await(u"navTeam"_s).property("isActive").toBool());
    Await(u"the server to know"_s, [this] { return Tutorials().contains(u"tour"_s); });
}

} // namespace
