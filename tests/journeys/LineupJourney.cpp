/*
 * Changes a club's line-up through the editor's own controls and checks what the game sends, what
 * the server then keeps and what it costs. The tests set up wallet and squad first, open the
 * editor from the hub, tap places on the pitch and the bench, and submit. Submit waits until the
 * editor is gone, so the checks after it look at a finished change.
 */
#include "foundation/http/HttpManager.h"
#include "journeys/HubJourney.h"
#include "support/Outcome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>

using testing::IsEmpty;

namespace {

// The trailing slash lets a control's name be appended; by itself the path stands for the popup.
const QString Editor = u"ChangeFormationAndArrangementPopup/"_s;

class LineupJourney : public HubJourney {
protected:
    void OpenEditor() {
        OpenHub();
        Tap(u"TeamManagementPage/formation"_s);
        Await(Editor);
    }

    void Submit() {
        // The second tap must not count: the swap test finds a single request at the server, and
        // the paid change is charged once.
        DoubleTap(Editor + u"submit"_s);
        AwaitGone(Editor);
    }

    /// Read without the game's records, so that a field which they lack is missed.
    QJsonObject ServedRoster() {
        // The request goes through the game's own HttpManager, so this is called after the launch.
        const QString path = u"/api/v1/football-domain/team-instances/%1/formation-setup"_s.arg(Club().id);
        const Outcome answer(ServiceLocator::Find<HttpManager>().SendRequestAsync({.method = u"GET"_s, .path = path}));
        return QJsonDocument::fromJson(answer.Get().Data)[u"roster"].toObject();
    }

    /// The line-up's change, past the chat's presence reports, which are sent the same way.
    QJsonDocument Submitted() {
        // Takes the first match and expects that there is one; the swap test asserts the count of
        // requests before it calls this.
        const auto put = std::ranges::find_if(server.Requests(), [](const devserver::Request& request) {
            return request.method == u"PUT" && request.path.endsWith(u"/formation-setup");
        });
        return QJsonDocument::fromJson(put->body);
    }
};

TEST_F(LineupJourney, ASwapReachesTheServerWithTheWholeRoster) {
    // Squad index 12 is the second on the bench, bench/player1, as the bench begins at 11. The
    // starter to be swapped, pitch/player2, is squad index 2 and sits in the roster's slots[1],
    // because the slots leave out the first player.
    const QString substitute = Club().squad[12].id;
    OpenEditor();
    // Read before the swap, as the base from which the expected roster is built.
    QJsonObject roster = ServedRoster();
    Tap(Editor + u"pitch/player2"_s);
    AwaitPictures();
    Screenshot(u"formation"_s);
    Tap(Editor + u"bench/player1"_s);
    Submit();

    QJsonArray outfield = roster[u"slots"].toArray();
    QJsonArray bench = roster[u"bench"].toArray();
    QJsonObject slot = outfield[1].toObject();
    // Trades the two in place: a bench of a, b, c becomes a, starter, b, c, and taking index 2
    // gives b to the slot and leaves a, starter, c.
    bench.insert(1, slot.take(u"player"));
    slot[u"player"] = bench.takeAt(2);
    outfield[1] = slot;
    roster[u"slots"] = outfield;
    roster[u"bench"] = bench;

    ASSERT_EQ(server.Count(u"PUT"_s, u"/formation-setup"_s), 1);
    const QJsonObject expected{
        {u"formation_id"_s, Club().formationId}, {u"spend_paid"_s, false}, {u"roster"_s, roster}};
    // Both sides are written out by QJsonDocument, so spacing and key order in the request do not
    // matter.
    EXPECT_EQ(Submitted().toJson(), QJsonDocument(expected).toJson());
    EXPECT_EQ(Club().squad[2].id, substitute);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(LineupJourney, UnlocksAFormationAndPaysForChangingToIt) {
    Wallet().coins = 200;
    // With the free change still ten minutes off, the change itself costs coins too: 200 less 120
    // for the unlock leaves 80, and 30 for the change leaves 50.
    Season().nextFreeChange[u"formation"_s] = server.Now() + 10min;
    OpenEditor();
    // Swaps two starters without submitting, so that the disabled submit button after the unlock
    // shows that this change was dropped.
    Tap(Editor + u"pitch/player1"_s);
    Tap(Editor + u"pitch/player2"_s);

    Tap(Editor + u"formation-352"_s);
    AwaitText(u"ConfirmPopup"_s, u"آیا این چیدمان را با 120 سکه باز کنید؟"_s);
    DoubleTap(u"ConfirmPopup/confirm"_s);
    AwaitGone(Editor + u"formation-352/lock"_s);
    ExpectCoins(80);
    EXPECT_FALSE(Find(Editor + u"submit"_s)->isEnabled()) << "An unlock starts the editor afresh.";

    Tap(Editor + u"formation-352"_s);
    Screenshot(u"formation-paid"_s);
    Submit();
    ExpectCoins(50);
    // The label gives the lines of formation-352 in reverse order.
    AwaitText(u"TeamManagementPage/formation"_s, u"2-5-3"_s);
}

TEST_F(LineupJourney, AnUnlockThatTheWalletCannotPayClosesTheEditorAfterItsAlert) {
    OpenEditor();
    Tap(Editor + u"formation-343"_s);
    Tap(u"ConfirmPopup/confirm"_s);
    Tap(u"AlertPopup/okay"_s);
    AwaitGone(Editor);
    EXPECT_THAT(Season().unlockedFormations, IsEmpty());
    ExpectCoins(100);
}

TEST_F(LineupJourney, ReplacesAnInjuredStarter) {
    Club().formationId = u"formation-4231"_s;
    Club().squad[6].injuredFor = 2;
    Club().squad[6].accumulatedYellows = 2;
    const QString injured = Club().squad[6].id;
    LaunchToMenu();
    // The injury brings an offer as the menu opens, and it has to go before the hub can be used.
    CloseSituationsOffer();
    ShowHub();
    Tap(u"TeamManagementPage/formation"_s);
    Await(Editor);
    Tap(Editor + u"replace"_s);
    Screenshot(u"formation-injured"_s);
    Tap(Editor + u"bench/player3"_s);
    Submit();
    // The injured player does not take the substitute's seat on the bench but the first place
    // after starters and bench.
    EXPECT_EQ(Club().PlaceOf(injured), devserver::Team::Starters + devserver::Team::BenchSize);
}

} // namespace
