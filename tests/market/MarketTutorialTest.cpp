/*
 * Plays the market page's guided tour against canned server answers and checks that it costs the
 * coach nothing. The page starts the tour when it is shown, the overlay lights up a target on a
 * layer above the page, and the tests tap where a player would. Requests have to be answered while
 * the tests wait, since the page goes on asking as the tour moves between tabs. Other tests cover
 * leaving midway, where the progress is kept, and replaying the tour from the help popup.
 */
#include "foundation/store/Keys.h"
#include "market/MarketPageFixture.h"
#include "market/page/TransferMarketHelpPopup.h"
#include "team/formation/TeamLineupService.h"
#include "team/management/TeamManagementService.h"
#include "ui/tutorial/TutorialIds.h"
#include "ui/tutorial/TutorialOverlay.h"
#include "ui/tutorial/TutorialService.h"

#include <QDeadlineTimer>

using testing::ElementsAreArray;

namespace {

// One slot is for instant buying and the other takes bids, and the refresh has a price, so the buy
// tab holds controls that would spend something if a tap reached them.
const QString BuyList = uR"({"slots":[
    {"listing_id":"A","name":"Ali Nik","price":3000000000,"currency":"CASH","sale_mode":"instant_buy"},
    {"listing_id":"B","name":"کاوه فر","price":2000000000,"min_offer":1000000000,"currency":"CASH"}],
    "refresh_cost_coins":20,"refresh_at":"2026-03-01T13:00:00Z"})"_s;

/// A listing with a bid on it, so that there is something to accept.
const QString Listings = uR"([{"listing_id":"l1","player_name":"Omid","power":72,"ask_amount":2500000000,
    "currency":"CASH","status":"active","expires_at":"2026-03-01T18:00:00Z",
    "offers":[{"offer_id":"o1","amount":2600000000,"currency":"CASH","status":"pending"}]}])"_s;

// Fills both markers in a single arg() call, so that text in the id which looks like a marker
// isn't replaced in turn.
QString Player(const QString& id, const QString& name) {
    return uR"({"instance_id":"%1","name":"%2","power":70,"position":"CM"})"_s.arg(id, name);
}

/// One starter, and two on the bench who may be sold.
const QString Squad = uR"({"roster":{"goalkeeper":{"player":%1},"slots":[{"slot_id":1}],"bench":[%2,%3]}})"_s.arg(
    Player(u"g"_s, u"رضا کیانی"_s), Player(u"o"_s, u"Omid"_s), Player(u"k"_s, u"Sam"_s));

/// What spends the coach's money at a tap.
const QStringList PaidPaths{u"/market/buy/"_s, u"/buy-list/refresh"_s, u"/accept"_s, u"/instant-answer"_s};

// Lays the tour over the market page. The page's view sits at z -1 and the tour's layer at 1, so
// taps meet the overlay before the page.
class MarketTutorialTest : public MarketPageFixture {
protected:
    MarketTutorialTest() {
        layer.setParentItem(Window().contentItem());
        layer.setSize(Window().size());
        layer.setZ(1);
    }

    // Answers by the end of the address, with an empty array for bids and an empty object for
    // addresses it doesn't know. It is called again inside the waits because one answer or a
    // change of tab can lead to new requests.
    void AnswerTheMarket() {
        http.AnswerEach([](const QString& url) {
            if (url.endsWith(u"/buy-list")) {
                return BuyList;
            }
            if (url.endsWith(u"/listings")) {
                return Listings;
            }
            if (url.endsWith(u"/formation-setup")) {
                return Squad;
            }
            if (url.endsWith(u"/updates")) {
                return uR"({"updates":[]})"_s;
            }
            return url.endsWith(u"/offers") ? u"[]"_s : u"{}"_s;
        });
    }

    /// Where a player taps during a step: the paid button in the highlight if there is one, else the highlight.
    QPointF TapPlace() const {
        // The hole is in the layer's coordinates and the buttons in their own, so a button's
        // centre goes to the scene and then into the layer for the comparison. The result is in
        // scene coordinates. Aiming at a paid button is the harshest case: if the overlay let that
        // tap through, a paid request would show it.
        const QRectF hole = overlay.Hole();
        for (const QString& paid : {u"refresh"_s, u"instantBuy"_s, u"accept"_s}) {
            for (QQuickItem* button : FindAll(paid)) {
                const QPointF centre = button->mapToScene(button->boundingRect().center());
                if (hole.contains(layer.mapFromScene(centre))) {
                    return centre;
                }
            }
        }
        // A step with nothing lit has an empty hole, and the tap then goes to the middle of the
        // window.
        return hole.isEmpty() ? QPointF(Window().width() / 2.0, Window().height() / 2.0)
                              : layer.mapToScene(hole.center());
    }

    qsizetype PaidRequests() const {
        // Looks for the path anywhere in the address, not just at its end, because the buy path
        // ends in a slash and is followed by more.
        return std::ranges::count_if(http.requests, [](const HttpRequest& request) {
            return std::ranges::any_of(PaidPaths,
                                       [&request](const QString& path) { return request.url.contains(path); });
        });
    }

    TeamManagementService& management = Register<TeamManagementService>();
    TeamLineupService& lineup = Register<TeamLineupService>();
    // Declared before the overlay, which takes its address when it is built. Members are destroyed
    // in reverse order, so the layer also outlives the overlay.
    QQuickItem layer;
    TutorialOverlay overlay{&layer};
    TutorialService& tutorials = Register<TutorialService>();
};

TEST_F(MarketTutorialTest, TheTourTapsNoPaidButtonAndBringsUpTheTabOfEachStep) {
    page.Show();
    AnswerTheMarket();
    ASSERT_TRUE(tutorials.IsPlaying());

    QStringList steps;
    // A round waits for a step to want input, notes the tab and whether something is lit, and
    // taps. The tap may lead to another step or finish the tour.
    while (tutorials.IsPlaying()) {
        Await(u"the next step"_s, [this] {
            AnswerTheMarket();
            return overlay.IsWaitingInput() || !tutorials.IsPlaying();
        });
        // The wait also ends when the last tap has finished the tour. Without this check one more
        // entry would be noted for a step that doesn't exist.
        if (!tutorials.IsPlaying()) {
            break;
        }
        // An optional step speaks at once, and lights its control up when the tab has it.
        const QDeadlineTimer settled(250ms);
        Await(u"the tab's answers"_s, [this, &settled] {
            AnswerTheMarket();
            return settled.hasExpired();
        });
        // Noted before the tap, as the tap can move the tour on and change both the tab and the
        // highlight.
        steps.append(
            u"%1 %2"_s.arg(page.IsBuyTab() ? u"buy"_s : u"sell"_s, overlay.Hole().isEmpty() ? u"unlit"_s : u"lit"_s));
        TapAt(TapPlace());
    }
    EXPECT_EQ(PaidRequests(), 0);
    EXPECT_TRUE(tutorials.IsCompleted(TutorialIds::TransferMarketSequenceId));
    // The step at the sell tab's button speaks over the buy tab; the fee is in the sell sheet, which is closed.
    EXPECT_THAT(steps, ElementsAreArray({u"buy unlit"_s, u"buy lit"_s, u"buy lit"_s, u"buy lit"_s, u"buy lit"_s,
                                         u"buy lit"_s, u"buy lit"_s, u"sell lit"_s, u"sell lit"_s, u"sell lit"_s,
                                         u"sell lit"_s, u"sell unlit"_s, u"sell unlit"_s}));
}

TEST_F(MarketTutorialTest, EveryTapOnAControlOfTheTourSpendsNothing) {
    // Whatever a step asks for, a tap that it passes on must not pay.
    const std::optional<TutorialSequence> sequence = TutorialSequence::Load(TutorialIds::TransferMarketSequencePath);
    ASSERT_TRUE(sequence);
    // Targets that are, or contain, a control that spends money. Their steps must be completed by
    // a tap anywhere, so that the player isn't told to press the control itself.
    const QStringList paidTargets{TutorialIds::MarketRefreshBar, TutorialIds::MarketFirstCard,
                                  TutorialIds::MarketFirstCardInstantBuyButton, TutorialIds::MarketActiveListings};
    QStringList targets;
    for (const TutorialStep& step : sequence->steps) {
        targets.append(step.targetId);
        if (paidTargets.contains(step.targetId)) {
            EXPECT_EQ(step.completion, StepCompletion::TapAnywhere) << step.targetId.toStdString();
        }
    }
    // The check in the loop above passes silently for a target that no step has. Requiring each of
    // them to appear keeps a renamed or dropped target from emptying the test.
    for (const QString& target : paidTargets) {
        EXPECT_TRUE(targets.contains(target)) << target.toStdString();
    }
}

TEST_F(MarketTutorialTest, LeavingThePageStopsTheTourWhereItWas) {
    page.Show();
    AnswerTheMarket();
    // The first step lights nothing, so this tap falls in the middle of the window and moves the
    // tour on to the second.
    TapAt(TapPlace());
    Await(u"the second step"_s, [this] { return overlay.IsWaitingInput(); });
    page.Hide();
    // Hiding the page stops the tour without marking it completed, which is why the next Show()
    // starts it again.
    EXPECT_FALSE(tutorials.IsPlaying());
    EXPECT_FALSE(tutorials.IsCompleted(TutorialIds::TransferMarketSequenceId));

    page.Show();
    AnswerTheMarket();
    Await(u"the tour's return"_s, [this] { return overlay.IsWaitingInput(); });
    // Steps count from 0, so at(1) is the second step: the tour resumes where it was left and
    // doesn't begin again.
    EXPECT_EQ(overlay.Message(), TutorialSequence::Load(TutorialIds::TransferMarketSequencePath)->steps.at(1).message);
}

TEST_F(MarketTutorialTest, TheHelpExplainsTheMarketAndTakesTheTourAgain) {
    // Set before the page is shown; otherwise the tour would start by itself and lie over the help
    // button.
    DataManager::Set<TutorialProgress>({{TutorialIds::TransferMarketSequenceId, TutorialProgress::Completed}});
    page.Show();
    AnswerTheMarket();
    EXPECT_FALSE(tutorials.IsPlaying());
    Tap(u"hasTeam/help"_s);
    Await(u"TransferMarketHelpPopup/section0"_s);
    EXPECT_EQ(TextOf(u"TransferMarketHelpPopup/section0/title"_s), u"بازار نقل و انتقالات چیه؟"_s);
    EXPECT_EQ(TransferMarketHelpPopup::SectionsCopy().size(), 9);
    Screenshot(u"market-help"_s);
    Window().resize(384, 860);
    Screenshot(u"market-help-860"_s);

    // Asking for the tour from the help overrides the stored completion, and it plays from step 0.
    Tap(u"TransferMarketHelpPopup/tour"_s);
    AwaitGone(u"TransferMarketHelpPopup"_s);
    Await(u"the tour"_s, [this] { return overlay.IsWaitingInput(); });
    EXPECT_EQ(overlay.Message(), TutorialSequence::Load(TutorialIds::TransferMarketSequencePath)->steps.at(0).message);
}

} // namespace
