/*
 * Runs a TransferMarketPage with its QML view against scripted HTTP answers and checks when the
 * market is read. A shown page with a team sends three requests, which AnswerTheBuyTab settles;
 * without a team it sends none and offers a way to get one. Team status events, hiding and
 * showing, and tab switches then decide whether a further load follows, and the tests read that
 * from the count of unanswered requests.
 */
#include "market/page/TransferMarketPage.h"

#include "foundation/events/Events.h"
#include "market/service/TransferMarketService.h"
#include "support/ScreenTest.h"
#include "team/leagues/LeagueEvents.h"
#include "team/leagues/LeaguesService.h"
#include "ui/toasts/ToastManager.h"

#include <QQuickItem>

namespace {

const QString BuyList = uR"({"slots":[{"listing_id":"L","name":"کاوه فر","price":3000000000,"currency":"CASH"}],
        "refresh_at":"2026-03-01T12:00:10Z"})"_s;

class TransferMarketPageTest : public ScreenTest {
protected:
    TransferMarketPageTest() {
        http.ignoresPictures = true;
        Register<TransferMarketService>();
        _view.reset(templates.Create(u"Pages/TransferMarketPage"_s, {{u"page"_s, QVariant::fromValue(&page)}},
                                     Window().contentItem()));
        _view->setZ(-1);
    }

    void SignWithAClub() {
        leagues.SetTeamStatus(TeamInstanceStatus{.hasTeamInstance = true, .assignments = {{.teamInstanceId = u"T"_s}}});
    }

    void AnswerTheBuyTab() {
        http.Answer(BuyList);
        http.Answer(u"[]"_s);
        http.Answer(uR"({"updates":[]})"_s);
    }

    static void ChangeStatus() { ServiceLocator::Find<EventService>().PropagateEvent(TeamStatusChangedEvent(), {}); }

    // Member initialisers run before the constructor body, so this service is registered before
    // page is built, while TransferMarketService is registered after it.
    LeaguesService& leagues = Register<LeaguesService>();
    ToastManager toasts;
    TransferMarketPage page;

private:
    // Destroyed first, being declared last, so the view is gone before the page it was given as a
    // property.
    std::unique_ptr<QQuickItem> _view;
};

TEST_F(TransferMarketPageTest, ACoachWithoutATeamIsShownTheWayToOne) {
    page.Show();
    Await(u"withoutTeam/play"_s);
    EXPECT_EQ(http.requests.size(), 0);
    Screenshot(u"market-without-team"_s);

    SignWithAClub();
    ChangeStatus();
    Await(u"hasTeam/buyTab"_s);
    EXPECT_EQ(http.Unanswered(), 3);
}

TEST_F(TransferMarketPageTest, AListingOpenedBeforeThereIsATeamOpensOnceThereIsOne) {
    page.SelectTab(false);
    page.OpenListing(u"L"_s);
    EXPECT_TRUE(page.IsBuyTab());
    EXPECT_EQ(http.requests.size(), 0);

    SignWithAClub();
    page.Show();
    AnswerTheBuyTab();
    EXPECT_EQ(page.BuyTab()->Cards()->data(page.BuyTab()->Cards()->index(0, 0),
                                           page.BuyTab()->Cards()->roleNames().key("isFlashing")),
              true);
}

// The 15 seconds would let a running countdown ask for a new list; zero unanswered requests shows
// that the status change stopped it.
TEST_F(TransferMarketPageTest, ATeamChangeEndsTheCountdownWithoutAReloadAndTheNextShowingReloads) {
    SignWithAClub();
    page.Show();
    AnswerTheBuyTab();
    ChangeStatus();
    Pass(15s);
    EXPECT_EQ(http.Unanswered(), 0);

    page.Hide();
    page.Show();
    EXPECT_EQ(http.Unanswered(), 3);
}

// The unknown outcome sends nothing by itself. It makes the next status change load all three
// documents, and that load uses the mark up, so the second change is silent.
TEST_F(TransferMarketPageTest, AfterAnAnswerGoneAstrayTheMarketIsReadAgainWithTheTeamStatus) {
    SignWithAClub();
    page.Show();
    AnswerTheBuyTab();
    ServiceLocator::Find<EventService>().PropagateEvent(UnknownOutcomeEvent(), {});
    EXPECT_EQ(http.Unanswered(), 0);
    ChangeStatus();
    EXPECT_EQ(http.Unanswered(), 3);

    AnswerTheBuyTab();
    ChangeStatus();
    EXPECT_EQ(http.Unanswered(), 0);
}

TEST_F(TransferMarketPageTest, EachTabLoadsWhenSelectedAndTheBuyTabCountsOnlyThen) {
    // Matches the end of the URL and includes answered requests, so the total grows by one per
    // read of the list itself.
    const auto buyListReads = [this] {
        return std::ranges::count_if(http.requests,
                                     [](const HttpRequest& request) { return request.url.endsWith(u"/buy-list"_s); });
    };
    SignWithAClub();
    page.Show();
    AnswerTheBuyTab();
    Tap(u"tabs/tab1"_s);
    Await(u"sellTab"_s);
    EXPECT_EQ(Find(u"buyTab"_s), nullptr);
    EXPECT_TRUE(http.requests.last().url.endsWith(u"/market/listings"_s));
    Pass(15s);
    EXPECT_EQ(buyListReads(), 1);

    Tap(u"tabs/tab0"_s);
    Await(u"buyTab"_s);
    EXPECT_EQ(buyListReads(), 2);
}

} // namespace
