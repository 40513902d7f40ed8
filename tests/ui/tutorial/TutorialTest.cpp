/*
 * Tests TutorialService, the overlay on which it shows its steps, and the TutorialTarget tags by
 * which steps find their controls. The fixture puts a small QML screen and a layer for the overlay
 * into one window. A test plays a sequence, taps, and checks which taps reached the screen and
 * what was saved, sent and logged. Saved progress is the index of the next step, or -1 once the
 * sequence is over.
 */
#include "foundation/store/Keys.h"
#include "support/RecordedAnalytics.h"
#include "support/ScreenTest.h"
#include "ui/popups/AlertPopup.h"
#include "ui/tutorial/TutorialOverlay.h"
#include "ui/tutorial/TutorialService.h"
#include "ui/tutorial/TutorialTarget.h"

#include <QQmlComponent>
#include <QSignalMapper>

namespace {

// The places are fixed because tests compare exact coordinates. `play` adds 1 to the clicks and
// `other` adds 100, so one number tells what was hit: 101 is one tap on each. Row 6 lies below the
// visible 120 of the list; being the current item it exists all the same, and the list doesn't
// scroll to it by itself.
const QByteArray Screen = R"(
    Item {
        id: root
        property int clicks: 0
        property int clickedRow: -1
        property int taggedRow: 6
        property int rowCount: 9
        signal played
        anchors.fill: parent
        z: -1

        GameButton {
            objectName: "play"; x: 100; y: 40; width: 180; text: "Play"
            onClicked: { root.clicks++; root.played(); }
            TutorialTarget { targetId: TutorialIds.HomePlayButton }
        }
        GameButton { objectName: "other"; x: 100; y: 120; width: 180; text: "Other"; onClicked: root.clicks += 100 }
        Card {
            objectName: "card"; y: 200; width: 300; height: 80; visible: false
            TutorialTarget { targetId: "card" }
        }
        VerticalList {
            objectName: "list"; y: 400; width: 384; height: 120
            currentIndex: root.taggedRow; highlightFollowsCurrentItem: false
            model: root.rowCount
            delegate: Tile {
                required property int index
                objectName: "row" + index; width: 384; height: 50
                onClicked: root.clickedRow = index
                TutorialTarget { targetId: index === root.taggedRow ? "row" : "" }
            }
        }
    })";

// A step that a tap anywhere ends, with or without a target.
TutorialStep Say(const QString& message, const QString& targetId = {}) {
    return {.message = message, .targetId = targetId, .completion = StepCompletion::TapAnywhere};
}

// Leaves the completion at its default, under which a tap on the target ends the step.
TutorialStep Press(const QString& targetId) {
    return {.message = u"press"_s, .targetId = targetId};
}

// Has to equal TutorialIds.HomePlayButton, by which the QML above tags the button.
const QString PlayButton = u"home_play_button"_s;

class TutorialTest : public ScreenTest {
protected:
    TutorialTest() {
        layer.setParentItem(Window().contentItem());
        layer.setSize(Window().size());
        // Above the screen, which has z -1, so the overlay is the first to get a tap.
        layer.setZ(1);
        QObject::connect(&tutorials, &TutorialService::sequenceCompleted,
                         [this](const QString& id) { happened.append(id); });
    }

    // The window is only the visual parent. The caller owns the item, which leaves the window when
    // the pointer is reset.
    std::unique_ptr<QQuickItem> Create(const QByteArray& qml) {
        QQmlComponent component(&engine);
        component.setData("import QtQuick; import Kickvale.Ui\n" + qml, {});
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{u"parent"_s, QVariant::fromValue(Window().contentItem())}})));
        if (!item) {
            throw std::runtime_error(component.errorString().toStdString());
        }
        return item;
    }

    void Play(const QList<TutorialStep>& steps) { tutorials.Play(TutorialSequence{u"intro"_s, steps}); }
    // Taps the place in the window where the control lies, whatever is on top of it, so the
    // overlay can hold the tap back or pass it on.
    void TapOn(const QString& path) { TapAt(Await(path).mapToScene(Find(path)->boundingRect().center())); }
    int Read(const char* property) const { return screen->property(property).toInt(); }
    // 99 means that nothing is saved; it can't be mistaken for a step of these short sequences or
    // for -1.
    static int Progress() { return DataManager::Get<TutorialProgress>().value(u"intro"_s, 99); }

    // The overlay is built with the layer's address, so the layer has to come before it. The
    // screen is declared last and is destroyed first.
    QQuickItem layer;
    TutorialOverlay overlay{&layer};
    TutorialService& tutorials = Register<TutorialService>();
    std::unique_ptr<QQuickItem> screen = Create(Screen);
};

TEST_F(TutorialTest, SavesMirrorsAndReportsEveryStep) {
    RecordedAnalytics analytics;
    QStringList prepared;
    tutorials.Play(TutorialSequence{u"intro"_s, {Say(u"hello"_s), Press(PlayButton)}},
                   [&](const TutorialStep& step) { prepared.append(step.message); });
    EXPECT_EQ(TextOf(u"TutorialOverlay/message"_s), u"hello"_s);

    // Any tap ends the first step, but the button beneath must not feel it: the clicks are still 0
    // further down.
    TapOn(u"other"_s);
    EXPECT_EQ(Progress(), 1);
    // The button is 180 wide at (100, 40), and the hole adds 5 on each side: 100 - 5 = 95, 40 - 5
    // = 35 and 180 + 10 = 190.
    EXPECT_EQ(overlay.Hole(), QRectF(95, 35, 190, 62));
    TapOn(u"other"_s);
    EXPECT_EQ(Read("clicks"), 0);
    TapOn(u"play"_s);

    EXPECT_EQ(Read("clicks"), 1);
    EXPECT_EQ(prepared, QStringList({u"hello"_s, u"press"_s}));
    EXPECT_EQ(happened, QStringList{u"intro"_s});
    EXPECT_TRUE(tutorials.IsCompleted(u"intro"_s));
    EXPECT_FALSE(tutorials.IsPlaying());
    ASSERT_EQ(http.requests.size(), 3);
    // The index sent after the second of two steps is 2; a last request then sends -1 for the
    // completed sequence.
    EXPECT_EQ(http.requests[1].body, R"({"sequence_id":"intro","step_index":2})");
    EXPECT_EQ(http.Last(), uR"(POST /api/v1/player/tutorial-progress {"sequence_id":"intro","step_index":-1})"_s);
    // Each moment is reported under two names, and the steps in them count from 1, while saved
    // progress counts from 0.
    EXPECT_EQ(DataManager::Get<ReportedDesignEvents>(),
              QStringList({u"tutorial_start:intro"_s, u"tutorial:intro:step_1"_s, u"tutorial_step:intro:1"_s,
                           u"tutorial:intro:step_2"_s, u"tutorial_step:intro:2"_s, u"tutorial:intro:completed"_s,
                           u"tutorial_complete:intro"_s}));

    // A refusal by the server is only logged. The sequence stays completed and the screen is free
    // again.
    http.Answer(u""_s, 500);
    EXPECT_TRUE(log.Contains(u"[Tutorial] Progress sync rejected for 'intro': 500"_s));
    AwaitGone(u"TutorialOverlay"_s);
    TapOn(u"other"_s);
    EXPECT_EQ(Read("clicks"), 101);
}

TEST_F(TutorialTest, ResumesAtTheSavedStepAndReplaysFromTheFirst) {
    const TutorialSequence sequence{u"intro"_s, {Say(u"one"_s), Say(u"two"_s)}};
    DataManager::Set<TutorialProgress>({{u"intro"_s, 1}});
    // Starts at the saved index 1, the step `two`. While it plays, neither another sequence nor a
    // replay may take its place.
    tutorials.Play(sequence);
    tutorials.Play(TutorialSequence{u"another"_s, {Say(u"no"_s)}});
    tutorials.Replay(sequence);
    EXPECT_EQ(overlay.Message(), u"two"_s);

    // With false, stopping keeps the saved step for the next time.
    tutorials.Stop(u"intro"_s, false);
    EXPECT_EQ(Progress(), 1);
    // 7 lies beyond the two steps, so the sequence counts as finished: it is saved as -1 and
    // reported once, even though it is played twice.
    DataManager::Set<TutorialProgress>({{u"intro"_s, 7}});
    tutorials.Play(sequence);
    tutorials.Play(sequence);
    EXPECT_EQ(Progress(), -1);
    EXPECT_EQ(happened, QStringList{u"intro"_s});

    // Unlike Play, a replay starts even a finished sequence, from index 0.
    tutorials.Replay(sequence);
    EXPECT_EQ(Progress(), 0);
    EXPECT_EQ(overlay.Message(), u"one"_s);
}

TEST_F(TutorialTest, ATappedControlMayStopTheTutorialAndStartAnother) {
    Play({Press(PlayButton), Say(u"never"_s)});
    // Names a sequence that isn't playing, so the current one goes on.
    tutorials.Stop(u"another"_s, true);
    // `played` is declared in QML, so it can be connected only by its name and only to a slot. The
    // mapper supplies that slot and passes the signal on to a lambda.
    QSignalMapper relay;
    relay.setMapping(screen.get(), 0);
    QObject::connect(screen.get(), SIGNAL(played()), &relay, SLOT(map()));
    QObject::connect(&relay, &QSignalMapper::mappedInt, [this] {
        // Runs in the middle of the tap that the service is handling. When the tap returns, the
        // service must not go on with the old sequence or end the new one.
        tutorials.Stop(u"intro"_s, true);
        tutorials.Play(TutorialSequence{u"next"_s, {Press(PlayButton)}});
    });

    TapOn(u"play"_s);

    // Stopping with true saves the sequence as over, but sends no completion signal.
    EXPECT_EQ(Progress(), -1);
    EXPECT_TRUE(happened.isEmpty());
    EXPECT_TRUE(tutorials.IsPlaying());
    EXPECT_TRUE(overlay.IsShowing() && overlay.IsWaitingInput());
}

TEST_F(TutorialTest, OnlyItsKeyEndsACustomStep) {
    Play({{.targetId = PlayButton, .completion = StepCompletion::Custom, .customKey = u"signed"_s},
          Say(u"look"_s, PlayButton)});
    // The first tap is held back and the second reaches its button, yet neither they nor the wrong
    // key end the step: nothing is saved.
    TapOn(u"other"_s);
    TapOn(u"play"_s);
    tutorials.NotifyCustom(u"else"_s);
    EXPECT_EQ(Read("clicks"), 1);
    EXPECT_EQ(Progress(), 99);

    tutorials.NotifyCustom(u"signed"_s);
    // The repeated key finds a step that any tap ends and no key does, so progress stays at 1.
    tutorials.NotifyCustom(u"signed"_s);
    EXPECT_EQ(Progress(), 1);

    TapOn(u"play"_s);
    EXPECT_EQ(Progress(), -1);
    EXPECT_EQ(Read("clicks"), 1) << "An explanation passes no tap on";
}

TEST_F(TutorialTest, AnExplanationDoesWithoutItsTarget) {
    TutorialStep optional = Say(u"optional"_s, u"card"_s);
    optional.optionalTarget = true;
    Play({Say(u"required"_s, u"card"_s), optional});
    // The card is hidden, so the required step waits for it. It gives up between 7.9 and 8.2 s,
    // logs a warning and shows its message without a hole.
    Pass(7900ms);
    EXPECT_FALSE(overlay.IsShowing());
    Pass(300ms);
    EXPECT_EQ(overlay.Message(), u"required"_s);
    EXPECT_TRUE(log.Contains(u"Step 0 of 'intro': target 'card' never appeared"_s));

    TapAt({5, 5});
    // An optional target isn't waited for: the message is there at once, and the hole follows when
    // the card appears.
    EXPECT_EQ(overlay.Message(), u"optional"_s);
    EXPECT_TRUE(overlay.Hole().isEmpty());
    screen->findChild<QQuickItem*>(u"card"_s)->setVisible(true);
    Pass(20ms);
    // The card is 300 by 80 at (0, 200). With 5 on each side the hole would start at x -5; it is
    // cut at the window's edge, which leaves a width of 305.
    EXPECT_EQ(overlay.Hole(), QRectF(0, 195, 305, 90));
}

TEST_F(TutorialTest, AControlOutOfReachNeverLocksTheScreen) {
    QQuickItem& button = Await(u"play"_s);
    Play({Say(u"hello"_s), Press(PlayButton)});
    // Moves the button out of reach before its step begins. The overlay still blocks the screen
    // 2.9 s into that step, but has to let go later, with a single warning however long the wait
    // lasts.
    button.setX(500);
    TapAt({5, 5});
    Pass(2900ms);
    EXPECT_TRUE(overlay.IsShowing());
    Pass(8s);
    EXPECT_FALSE(overlay.IsShowing());
    EXPECT_EQ(log.warnings.filter(u"Still waiting for target 'home_play_button'"_s).size(), 1);

    // The step was only waiting: with the button back in place it takes input again.
    button.setX(100);
    Pass(100ms);
    EXPECT_TRUE(overlay.IsWaitingInput());

    // The alert covers the button. The overlay has to step aside, or the alert couldn't be closed;
    // once it is closed, the step comes back and can be finished.
    AlertPopup::Show(u"in the way"_s);
    Pass(3100ms);
    AwaitGone(u"TutorialOverlay"_s);
    Tap(u"AlertPopup/okay"_s);
    Tap(u"TutorialOverlay/catcher"_s);
    EXPECT_EQ(Read("clicks"), 1);
    EXPECT_EQ(Progress(), -1);
}

TEST_F(TutorialTest, ARowBelowTheFoldCountsOnlyForAStepThatScrolls) {
    const QQuickItem& row = Await(u"row6"_s);
    TutorialStep step = Press(u"row"_s);
    Play({step});
    // The row exists but is scrolled out of sight, which isn't enough for a step that doesn't
    // scroll.
    Pass(1s);
    EXPECT_FALSE(overlay.IsShowing());

    tutorials.Stop(u"intro"_s, false);
    step.scrollIntoView = true;
    Play({step});
    Pass(400ms);
    // The row is brought to the middle of the list: 400 + 120 / 2 = 460.
    EXPECT_EQ(row.mapToScene(row.boundingRect().center()).y(), 460);
    Tap(u"TutorialOverlay/catcher"_s);
    EXPECT_EQ(Read("clickedRow"), 6);
}

TEST_F(TutorialTest, ATagFollowsTheRowsOfAList) {
    // The tag goes from row 6 to 1 and on to 0 with no events handled in between. The last row
    // holds the id, and no duplicate may be reported on the way.
    screen->setProperty("taggedRow", 1);
    screen->setProperty("taggedRow", 0);
    // Drawing makes the list lay out its rows, and the events that this leaves are handled before
    // the lookup.
    Window().grabWindow();
    ProcessEvents();
    EXPECT_EQ(TutorialTarget::Find(u"row"_s), Find(u"row0"_s));

    screen->setProperty("rowCount", 0);
    Window().grabWindow();
    EXPECT_EQ(TutorialTarget::Find(u"row"_s), nullptr) << "A row that is kept for reuse is no target";
    EXPECT_TRUE(log.warnings.isEmpty());
}

TEST_F(TutorialTest, TheLaterOfTwoTargetsHoldsTheId) {
    const auto twin = Create("Item { objectName: 'twin'; TutorialTarget { targetId: 'home_play_button' } }");
    ProcessEvents();
    EXPECT_EQ(TutorialTarget::Find(PlayButton), twin.get());
    EXPECT_EQ(log.warnings,
              QStringList{u"[Tutorial] Duplicate TutorialTarget id 'home_play_button' (play and twin)."_s});

    // Once the later holder is hidden, the id falls back to the button.
    twin->setVisible(false);
    EXPECT_EQ(TutorialTarget::Find(PlayButton), Find(u"play"_s));
}

TEST_F(TutorialTest, ATargetWithoutAButtonPassesTheTapToWhatLiesThere) {
    const auto patch = Create("Item { x: 150; y: 130; width: 30; height: 30; TutorialTarget { targetId: 'patch' } }");
    Play({Press(u"patch"_s)});
    // The patch lies within the `other` button and takes no taps itself, so the overlay's tap ends
    // up on that button, which adds 100.
    Tap(u"TutorialOverlay/catcher"_s);
    EXPECT_EQ(Read("clicks"), 100);
}

TEST_F(TutorialTest, AFailureUnlocksTheScreenAndKeepsTheProgress) {
    tutorials.Play(TutorialSequence{u"intro"_s, {Say(u"one"_s), Say(u"two"_s)}}, [](const TutorialStep& step) {
        if (step.message == u"two") {
            throw std::runtime_error("broken");
        }
    });
    // The tap ends the first step, and preparing the second throws. The overlay is taken down, and
    // the saved 1 lets a later Play resume at the step that failed.
    TapAt({5, 5});
    EXPECT_FALSE(tutorials.IsPlaying() || overlay.IsShowing());
    EXPECT_EQ(Progress(), 1);

    // Without an id nothing could be saved, so the sequence is refused, and the log falls back on
    // its name.
    tutorials.Play(TutorialSequence{{}, {Say(u"one"_s)}, u"Nameless"_s});
    EXPECT_EQ(log.errors.last(), u"[Tutorial] Sequence 'Nameless' has no id."_s);
}

TEST(TutorialSequence, ReadsMoodsAndCompletionsByName) {
    const TutorialSequence sequence = TutorialSequence::Parse(
        uR"({"id": "a", "steps": [{"mood": "LittleSmile", "completion": "Custom", "scrollIntoView": true}]})"_s);
    EXPECT_EQ(sequence.steps.at(0).mood, AssistantMood::LittleSmile);
    EXPECT_EQ(sequence.steps.at(0).completion, StepCompletion::Custom);
    EXPECT_TRUE(sequence.steps.at(0).scrollIntoView);

    // An unknown name is an error rather than a default, whereas a sequence that doesn't exist
    // just loads as nothing.
    EXPECT_THROW(TutorialSequence::Parse(uR"({"steps": [{"completion": "Tap"}]})"_s), JsonError);
    EXPECT_FALSE(TutorialSequence::Load(u"Tutorial/Missing"_s));
}

} // namespace

TEST_F(TutorialTest, ThePointerStandsWhereItHidesNoText) {
    const auto words = Create(R"(
        Item {
            GameButton { objectName: "aim"; x: 100; y: 300; width: 180; text: "Aim"; TutorialTarget { targetId: "aim" } }
            Label { objectName: "words"; x: 100; y: 372; width: 180; text: "What the step is about" }
        })");
    // The label starts just below the button, where a pointer would cover it, so the pointer goes
    // above.
    Play({Say(u"look"_s, u"aim"_s)});
    Pass(20ms);
    ASSERT_FALSE(overlay.Hole().isEmpty());
    EXPECT_TRUE(overlay.IsPointerAbove());

    words->findChild<QQuickItem*>(u"words"_s)->setVisible(false);
    tutorials.Stop(u"intro"_s, false);
    Play({Say(u"look"_s, u"aim"_s)});
    Pass(20ms);
    EXPECT_FALSE(overlay.IsPointerAbove()) << "Facing the middle of the screen";
}
