/*
 * Tests the editor in which players are swapped and a formation is chosen and submitted. Rosters
 * are written as text with groups between bars: the goalkeeper, the other players on the pitch,
 * the bench and a last group; "!" marks a player who can't play and "-" an empty slot. Taps change
 * the editor's own state, and nothing reaches the server before a submit or an unlock. The
 * request's body is then turned back into such a text and compared. Several tests close the editor
 * and wait for its deletion, since its cards and pending requests outlive it.
 */
#include "support/BareDocument.h"
#include "support/ScreenTest.h"
#include "team/Rosters.h"
#include "team/formation/ChangeFormationAndArrangementPopup.h"
#include "team/formation/FormationSetupRequest.h"
#include "team/formation/TeamLineupService.h"
#include "team/management/TeamManagementService.h"
#include "ui/popups/AlertPopup.h"

#include <QDateTime>
#include <QQuickItem>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class FormationEditorTest : public ScreenTest {
protected:
    FormationEditorTest() {
        http.ignoresPictures = true;
        Register<TeamManagementService>();
        Register<TeamLineupService>();
        // The numbers are the outfield slots, so changing from "wide" to "narrow" pushes one
        // player off the pitch.
        setup.formations = {Rosters::Formation(u"wide"_s, 3), Rosters::Formation(u"narrow"_s, 2),
                            Rosters::Formation(u"locked"_s, 3)};
        setup.formations.last().isUnlocked = false;
    }

    void Open(const QString& roster = u"g | a b c | d e! | f"_s) {
        // Tests that need another setup must change it before this call, as the editor is given a
        // copy.
        setup.roster = Rosters::Parse(roster);
        editor = PopupManager::Show<ChangeFormationAndArrangementPopup>(std::make_shared<TeamFormationSetupDto>(setup),
                                                                        Note(u"updated"_s));
    }

    // The first tap selects and the second acts on the selection. Tests also use it for two taps
    // in a row on other items.
    void Exchange(const QString& first, const QString& second) {
        Tap(first);
        Tap(second);
    }

    // The item must be there, as a missing one would be dereferenced.
    bool IsSelected(const QString& path) const { return Find(path)->property("isSelected").toBool(); }
    // Reads the newest request, which stays in the list after it was answered or refused.
    FormationSetupRequest Sent() const {
        return Json::Parse<FormationSetupRequest>(QString::fromUtf8(http.requests.last().body));
    }

    TeamFormationSetupDto setup{.teamInstanceId = u"t"_s, .currentFormationId = u"wide"_s};
    // Turns null once the popup is destroyed, which is how the tests notice that it has really
    // gone.
    QPointer<ChangeFormationAndArrangementPopup> editor;
};

TEST_F(FormationEditorTest, PlacesThePlayersFromTheBottomLeftAndTheFormationsInTheirOrder) {
    // Puts "wide" behind the other two, which keep their given order: narrow, locked, wide.
    setup.formations[0].order = 1;
    Open();
    const QQuickItem& pitch = Await(u"pitch"_s);
    // Returns once the card has come to rest, so that the places measured below are final.
    Tap(u"pitch/player1"_s);
    // Gives the centre in percent of the pitch, measured from the top left: 90 down is near the
    // bottom, where the goalkeeper stands.
    const auto placeOf = [&](const QString& path) {
        const QPointF centre = Find(path)->position() + Find(path)->boundingRect().center();
        return (100 * QPointF(centre.x() / pitch.width(), centre.y() / pitch.height())).toPoint();
    };
    EXPECT_EQ(placeOf(u"pitch/player0"_s), QPoint(50, 90));
    EXPECT_EQ(placeOf(u"pitch/player1"_s), QPoint(25, 50));
    // The first formation has the greatest x, as the list runs from right to left.
    EXPECT_GT(Find(u"formations/narrow"_s)->x(), Find(u"formations/locked"_s)->x());
    EXPECT_GT(Find(u"formations/locked"_s)->x(), Find(u"formations/wide"_s)->x());
}

TEST_F(FormationEditorTest, SelectsOnlyPlayersAndRefusesTheInjuredOnThePitch) {
    Open(u"g | a - c | d e! | f"_s);
    Tap(u"pitch/player2"_s);
    // Slot 2 is the empty one, and a tap on it must select nothing.
    EXPECT_FALSE(editor->HasSelection());
    Tap(u"pitch/player1"_s);
    EXPECT_TRUE(IsSelected(u"pitch/player1"_s));
    Screenshot(u"formation-empty-slot"_s);
    Tap(u"pitch/player1"_s);
    // A second tap on the same player takes the selection back.
    EXPECT_FALSE(editor->HasSelection());

    // Tries the swap from both ends, because the injured player may be tapped first or second.
    // Either way the selection is dropped and there is nothing to submit.
    for (const auto& [first, second] :
         {std::pair(u"bench/player1"_s, u"pitch/player1"_s), std::pair(u"pitch/player1"_s, u"bench/player1"_s)}) {
        Exchange(first, second);
        AwaitText(u"AlertPopup"_s, u"e (مصدوم"_s);
        Tap(u"AlertPopup/okay"_s);
        EXPECT_FALSE(editor->HasSelection());
        EXPECT_FALSE(editor->CanSubmit());
    }
}

TEST_F(FormationEditorTest, BlocksTheSubmitUntilAnUnavailableStarterIsReplaced) {
    Open(u"g! | a b c | d | f"_s);
    // A swap between two fit starters is a change, but the goalkeeper is still unavailable and
    // keeps the submit blocked.
    Exchange(u"pitch/player1"_s, u"pitch/player2"_s);
    EXPECT_FALSE(Find(u"submit"_s)->isEnabled());

    Exchange(u"unavailableWarning/replace"_s, u"bench/player0"_s);
    EXPECT_EQ(Find(u"unavailableWarning"_s), nullptr);
    Tap(u"submit"_s);
    // d takes the goal, f moves up to the free place on the bench, and g! ends in the last group.
    // The earlier swap of a and b is kept.
    EXPECT_EQ(Rosters::Describe(Sent().roster), u"d | b a c | f | g!"_s);
}

TEST_F(FormationEditorTest, PaysOnlyForANewFormationWhileTheCountdownRunsAndKeepsTheEditsOfAFailure) {
    setup.formationChange = {.nextFreeChangeAt = Clock::UtcNow() + 10min};
    setup.formationPaidChange = {.amount = 30};
    // Submits, has it refused and tells whether the request offered to pay. The refusal leaves the
    // editor open, so the next round builds on the same edits.
    const auto submitInVain = [this] {
        DoubleTap(u"submit"_s);
        EXPECT_EQ(http.Unanswered(), 1);
        http.Refuse(u"insufficient_funds"_s);
        Tap(u"AlertPopup/okay"_s);
        return Sent().spendPaid;
    };
    Open();
    // The formation stays the same, so no price shows even though the countdown is running.
    Exchange(u"pitch/player1"_s, u"bench/player0"_s);
    EXPECT_EQ(TextOf(u"submit"_s), u"ثبت ترکیب"_s);
    Screenshot(u"formation-free-reshuffle"_s);
    EXPECT_FALSE(submitInVain());

    Tap(u"formations/narrow"_s);
    EXPECT_TRUE(TextOf(u"submit"_s).contains(u"30"));
    EXPECT_TRUE(submitInVain());

    // Moves the game's clock past the countdown, after which the same change of formation is free.
    Pass(10min);
    EXPECT_EQ(Find(u"freeChangeTimer"_s), nullptr);
    EXPECT_FALSE(submitInVain());
    EXPECT_EQ(Sent().formationId, u"narrow"_s);
    // The swap put d in a's place. "narrow" has room for d and b, so c goes to the bench beside a,
    // f moves up, and e! drops to the last group.
    EXPECT_EQ(Rosters::Describe(Sent().roster), u"g | d b | a c f | e!"_s);
    // Nothing was reported, as every submit failed.
    EXPECT_THAT(happened, IsEmpty());
}

TEST_F(FormationEditorTest, ALockedLineupIgnoresTapsButAllowsAnUnlock) {
    setup.lineupLocked = true;
    setup.nextMatchScheduledAt = Instant::FromDateTime(QDateTime({2026, 3, 1}, {18, 30, 5}));
    Open();
    // The label holds the clock's parts in reverse: 18:30:05 is expected as "05:30:18".
    EXPECT_EQ(TextOf(u"lineupLocked"_s), u"ترکیب تا 05:30:18 قفل است"_s);
    Exchange(u"formations/narrow"_s, u"pitch/player1"_s);
    Screenshot(u"formation-locked"_s);
    EXPECT_FALSE(IsSelected(u"formations/narrow"_s));
    EXPECT_FALSE(editor->HasSelection());

    // Unlocking a formation doesn't alter the lineup, so the lock must not stand in its way.
    Tap(u"formations/locked"_s);
    AwaitText(u"ConfirmPopup"_s, u"آیا این چیدمان را باز کنید؟"_s);
    Tap(u"ConfirmPopup/confirm"_s);
    EXPECT_TRUE(http.Last().contains(u"/t/formations/locked/unlock"));

    http.Answer(BareDocument);
    AwaitGone(u"LoadingPopup"_s);
    // No card is left on show after the unlock, and yet it isn't reported as an update of the
    // lineup.
    EXPECT_THAT(FindAll(u"pitch/player0"_s), IsEmpty());
    EXPECT_THAT(happened, IsEmpty());
}

TEST_F(FormationEditorTest, ReportsASubmitThatOutlivesIt) {
    Open();
    Exchange(u"formations/narrow"_s, u"submit"_s);
    editor->Close();
    // Waits for the deletion, so that the answer finds no editor to go through.
    Await(u"the editor to go"_s, [this] { return !editor; });

    http.Answer(BareDocument);
    AwaitGone(u"LoadingPopup"_s);
    // The opener still learns of the change, since the server has made it.
    EXPECT_THAT(happened, ElementsAre(u"updated"_s));
}

// A closed editor leaves its cards to the next one, which must look as if it were new: no selection, no card gliding
// from the last formation, no list scrolled, no warning of the last roster.
TEST_F(FormationEditorTest, AReopenedEditorKeepsItsCardsAndShowsWhatANewOneWould) {
    const auto look = [this](const QString& name) {
        Screenshot(name);
        // Grabbed after Screenshot has let the animations run, so that two pictures can be
        // compared pixel by pixel.
        return Window().grabWindow();
    };
    const auto close = [this] {
        Tap(u"close"_s);
        Await(u"the editor to go"_s, [this] { return !editor; });
    };
    const QString roster = u"g | a b c | d e f h i j k | l"_s;
    Open(roster);
    const QImage fresh = look(u"formation-fresh"_s);
    const QQuickItem* card = Find(u"pitch/player1"_s);
    close();

    // Other names, an unavailable goalkeeper and a longer bench, so that anything left over from
    // this visit would show in the third one.
    Open(u"m! | n o p | q r s t u v w | x y"_s);
    // The same item as before shows that the cards are reused; without that, the comparison below
    // would pass trivially.
    EXPECT_EQ(Find(u"pitch/player1"_s), card);
    Await(u"unavailableWarning"_s);
    // Leaves behind another formation, a selected card and a bench dragged aside, just what the
    // next editor must not inherit.
    Tap(u"formations/narrow"_s);
    Tap(u"pitch/player1"_s);
    Drag(u"bench"_s, {150, 0});
    EXPECT_TRUE(IsSelected(u"pitch/player1"_s));
    close();

    Open(roster);
    EXPECT_EQ(Find(u"pitch/player1"_s), card);
    EXPECT_EQ(card->property("field"), card->property("place"));
    EXPECT_EQ(Find(u"pitch/player1/selection"_s)->opacity(), 0);
    // Compares whole windows, which also catches leftovers that the checks above don't name.
    EXPECT_EQ(look(u"formation-reopened"_s), fresh);
    close();

    AlertPopup::Show(u"پیام"_s);
    Open(roster);
    Tap(u"pitch/player1"_s); // Through the alert that opened after the editor had closed, were it drawn below it.
    EXPECT_TRUE(IsSelected(u"pitch/player1"_s));
}

} // namespace
