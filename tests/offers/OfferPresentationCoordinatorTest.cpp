/*
 * Checks the queue that brings offers and other popups before the player one at a time. Jobs enter
 * through EnqueueAsync or, for offers, through ShowAsync; they wait while the start-up holds the
 * queue or another popup is open, and then run by priority. Their outcome becomes true once their
 * popup has closed and false if none was shown. An automatic offer must first get the server's
 * leave, which the tests script through the fake http.
 */
#include "offers/OfferFixtures.h"
#include "offers/popup/LimitedOfferPopup.h"
#include "offers/popup/LimitedOfferPopupPresenter.h"
#include "shop/ShopFixtures.h"
#include "ui/popups/InfoPopup.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

constexpr auto Presentations = "/api/v1/player/contextual-offers/presentations"_L1;

Task<Popup*> NoPopup() {
    co_return nullptr;
}

Task<Popup*> FailingOpen() {
    throw std::runtime_error("no template");
    // Not reached, but it makes the function a coroutine, so that the exception goes into the Task
    // like that of a real opening.
    co_return nullptr;
}

class OfferPresentationCoordinatorTest : public OffersFixture {
protected:
    /// Queues a popup that, in its turn, notes its identity and opens.
    Outcome<bool> Queue(const QString& identity, int priority) {
        // The lambda is no coroutine itself: it hands its captures on as arguments, which the
        // frame of OpenNoted then keeps.
        return queue.EnqueueAsync(identity, priority, [this, identity] { return OpenNoted(this, identity); });
    }

    static Task<Popup*> OpenNoted(OfferPresentationCoordinatorTest* test, QString identity) {
        test->happened.append(identity);
        co_return PopupManager::Show<InfoPopup>(identity, QString());
    }

    /// Closes each of that many popups as it comes.
    void CloseEach(qsizetype count) {
        // Waiting for each popup to be gone keeps the next round from taking it for the following
        // one. Two popups open together would be closed in one round, leaving a later round to
        // wait in vain.
        for (qsizetype closed = 0; closed < count; ++closed) {
            Await(u"a popup"_s, [this] { return popups->HasOpenPopups(); });
            popups->CloseAllPopups();
            Await(u"its closing"_s, [this] { return !popups->HasOpenPopups(); });
        }
    }

    QStringList PresentationBodies() const {
        QStringList bodies;
        for (const HttpRequest& request : http.requests) {
            if (request.url.endsWith(Presentations)) {
                bodies.append(QString::fromUtf8(request.body));
            }
        }
        return bodies;
    }
};

TEST_F(OfferPresentationCoordinatorTest, HeldPopupsComeLowestPriorityFirstAndARepeatedIdentityJoinsItsJob) {
    struct Case {
        QList<std::pair<QString, int>> queued;
        QStringList shown;
    };
    // The lowest number comes first, and equal numbers keep the order in which they were queued.
    // In the last case the second "a" asks for -5 but joins the job waiting at 1, so "b" at 0
    // still goes first.
    const QList<Case> cases{
        {{{u"limited"_s, 3}, {u"shortfall"_s, 0}, {u"market:start"_s, -100}, {u"near"_s, 1}},
         {u"market:start"_s, u"shortfall"_s, u"near"_s, u"limited"_s}},
        {{{u"a"_s, 2}, {u"b"_s, 2}, {u"c"_s, 2}}, {u"a"_s, u"b"_s, u"c"_s}},
        // The waiting job keeps its own priority.
        {{{u"a"_s, 1}, {u"b"_s, 0}, {u"a"_s, -5}}, {u"b"_s, u"a"_s}},
    };
    for (const Case& test : cases) {
        happened.clear();
        queue.HoldStartup();
        QList<Outcome<bool>> outcomes;
        for (const auto& [identity, priority] : test.queued) {
            outcomes.append(Queue(identity, priority));
        }
        ProcessEvents();
        // Proves the hold: the queue had its chance to open something and did not.
        EXPECT_FALSE(popups->HasOpenPopups());
        queue.ReleaseStartup();
        CloseEach(test.shown.size());
        EXPECT_THAT(happened, ElementsAreArray(test.shown));
        // The joined call has an outcome of its own, so here there can be more outcomes than
        // popups.
        for (const Outcome<bool>& outcome : outcomes) {
            EXPECT_TRUE(outcome.Get());
        }
    }
}

TEST_F(OfferPresentationCoordinatorTest, AnOfferComesByTheRankOfItsTypeAndJoinsOnlyTheJobOfItsOwnActivation) {
    // Two activations of one situation's type may sell the same pack, and still be two offers.
    const std::tuple<QString, QString, QString> activations[] = {
        {u"A1"_s, u"energy_pack"_s, u"energy_shortfall"_s},
        {u"A2"_s, u"near_pack"_s, u"training_near_match"_s},
        {u"A3"_s, u"energy_pack"_s, u"energy_shortfall"_s},
    };
    for (const auto& [id, pack, type] : activations) {
        const Outcome activated = offers.ActivateAsync(ContextualOfferRequest::Create(type, u"T"_s, id));
        http.Answer(OfferJson(id, pack, type));
        ASSERT_TRUE(activated.Get()) << qPrintable(id);
    }
    // The limited offer needs a shop package, or the queue would refuse it.
    LimitedOfferDto limited = Offer(u"summer"_s);
    limited.shopPackageId = u"shop-2"_s;
    QObject::connect(&queue, &OfferPresentationCoordinator::opened, [this](const LimitedOfferDto& offer) {
        happened.append(offer.contextualOffer ? offer.contextualOffer->activationId : offer.code);
    });

    // Held until all five calls are in; otherwise the limited offer, queued first, could open
    // before the others arrive.
    queue.HoldStartup();
    const QList<Outcome<bool>> outcomes{
        queue.ShowAsync(limited, false, true),
        queue.ShowAsync(ContextualCard(u"A2"_s, u"near_pack"_s, u"training_near_match"_s), false, true),
        queue.ShowAsync(ContextualCard(u"A1"_s), false, true),
        queue.ShowAsync(ContextualCard(u"A3"_s), false, true),
        queue.ShowAsync(ContextualCard(u"A1"_s), false, true),
    };
    queue.ReleaseStartup();
    // Five calls but four popups, because the second call for "A1" joins the first. "A1" and "A3"
    // share rank 0 and keep their order, "A2" follows with 1, and the limited offer comes last.
    CloseEach(4);
    EXPECT_THAT(happened, ElementsAre(u"A1"_s, u"A3"_s, u"A2"_s, u"summer"_s));
    for (const Outcome<bool>& outcome : outcomes) {
        EXPECT_TRUE(outcome.Get());
    }
}

TEST_F(OfferPresentationCoordinatorTest, AJobWaitsForEveryOtherPopupToCloseAndSkipsWhatOpensNothingOrFails) {
    auto* first = PopupManager::Show<InfoPopup>(u"first"_s, QString());
    auto* second = PopupManager::Show<InfoPopup>(u"second"_s, QString());
    // With two popups open, the closing of the first is not enough for the job to begin.
    const Outcome<bool> shown = Queue(u"offer"_s, 1);
    first->Close();
    ProcessEvents();
    EXPECT_THAT(happened, IsEmpty());
    second->Close();
    AwaitText(u"InfoPopup"_s, u"offer"_s);
    EXPECT_THAT(happened, ElementsAre(u"offer"_s));
    // The popup is open, but the outcome waits for it to close.
    EXPECT_FALSE(shown.IsReady());

    const Outcome<bool> nothing = queue.EnqueueAsync(u"gone"_s, 0, [] { return NoPopup(); });
    const Outcome<bool> broken = queue.EnqueueAsync(u"broken"_s, 0, [] { return FailingOpen(); });
    // Its priority of 5 puts it behind the two jobs that open nothing, so its popup shows that the
    // queue goes on after both.
    const Outcome<bool> after = Queue(u"after"_s, 5);
    popups->CloseAllPopups();
    EXPECT_TRUE(shown.Get());
    EXPECT_FALSE(nothing.Get());
    EXPECT_FALSE(broken.Get());
    EXPECT_TRUE(log.Contains(u"[Offers] Presentation skipped: no template"_s));
    CloseEach(1);
    EXPECT_TRUE(after.Get());
}

TEST_F(OfferPresentationCoordinatorTest, AnAutomaticOfferAsksLeaveAndARequestLostOnTheWayIsAskedOnceMore) {
    struct Case {
        QString name;
        bool userInitiated;
        /// The answers to the requests for leave, in order: a body, or an empty one for a lost request.
        QStringList answers;
        bool shown;
        qsizetype asked;
    };
    const QString allowed = uR"({"allowed":true,"presentation_id":"pres-1","server_time":"2026-03-01T12:00:00Z"})"_s;
    const QString refused = uR"({"allowed":false,"reason":"cap","server_time":"2026-03-01T12:00:00Z"})"_s;
    // A lost request is sent a second time and no more, while a refusal is final, whether it comes
    // as a body or as an error code. An offer the coach opens asks nothing.
    const QList<Case> cases{
        {u"granted"_s, false, {allowed}, true, 1},
        {u"refused"_s, false, {refused}, false, 1},
        {u"lost, then granted"_s, false, {{}, allowed}, true, 2},
        {u"lost twice"_s, false, {{}, {}}, false, 2},
        {u"refused by the server's code"_s, false, {u"cap_reached"_s}, false, 1},
        {u"opened by the coach"_s, true, {}, true, 0},
    };
    // Activated once for all cases: being shown or refused does not end an offer.
    Activate();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name.toStdString());
        http.requests.clear();
        QStringList opened;
        const QMetaObject::Connection listening = QObject::connect(
            &queue, &OfferPresentationCoordinator::opened,
            [&opened](const LimitedOfferDto& offer, const QString& id) { opened.append(offer.code + u' ' + id); });
        const Outcome<bool> shown = queue.ShowAsync(ContextualCard(), false, test.userInitiated);
        for (const QString& answer : test.answers) {
            if (answer.isEmpty()) {
                // An empty entry is played as a 503, which the queue treats as lost on the way.
                http.Answer(u""_s, 503);
            } else if (!answer.startsWith(u'{')) {
                http.Refuse(answer);
            } else {
                http.Answer(answer);
            }
        }
        if (test.shown) {
            Await(u"LimitedOfferPopup/card"_s);
            // The signal carries the presentation's id, which is empty when no leave was asked.
            EXPECT_THAT(opened, ElementsAre(test.userInitiated ? u"energy_pack "_s : u"energy_pack pres-1"_s));
            popups->ClosePopup<LimitedOfferPopup>();
        }
        EXPECT_EQ(shown.Get(), test.shown);
        const QStringList bodies = PresentationBodies();
        ASSERT_EQ(bodies.size(), test.asked);
        if (!bodies.isEmpty()) {
            EXPECT_THAT(
                bodies.first().toStdString(),
                StartsWith(
                    R"({"offer_source":"contextual_offer","activation_id":"A1","surface":"popup","idempotency_key":")"));
            // The repeated request has the same body, idempotency key included, so the server can
            // tell it from a second presentation.
            EXPECT_EQ(bodies.first(), bodies.last());
        }
        // The handler writes to this round's opened list, so it must go before the list does.
        QObject::disconnect(listening);
    }
}

TEST_F(OfferPresentationCoordinatorTest, AnOfferThatIsNoLongerCurrentOrWithoutAShopPackageIsNeverShown) {
    LimitedOfferDto limited = Offer(u"spring"_s);
    // Without a shop package the offer is refused at once, and it must not be marked as shown, or
    // it could not come later.
    EXPECT_FALSE(Outcome(queue.ShowAsync(limited, false, true)).Get());
    EXPECT_FALSE(LimitedOfferPopupPresenter::HasBeenShown(u"spring"_s));
    limited.shopPackageId = u"shop-1"_s;
    const Outcome<bool> shown = queue.ShowAsync(limited, true, true);
    Await(u"LimitedOfferPopup/card"_s);
    popups->CloseAllPopups();
    EXPECT_TRUE(shown.Get());
    EXPECT_TRUE(LimitedOfferPopupPresenter::HasBeenShown(u"spring"_s));

    // Bought elsewhere while it waited behind another popup.
    Activate();
    PopupManager::Show<InfoPopup>(u"over"_s, QString());
    // The offer is still active when it is queued and is withdrawn while it waits, so the outcome
    // depends on a check made at its turn.
    const Outcome<bool> waiting = queue.ShowAsync(ContextualCard(), false, true);
    offers.HidePurchased(u"energy_pack"_s);
    popups->CloseAllPopups();
    EXPECT_FALSE(waiting.Get());
    EXPECT_THAT(PresentationBodies(), IsEmpty());
}

} // namespace
