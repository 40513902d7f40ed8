/*
 * Checks where the button of an offer leads: a friendly goes to the home page, and other
 * destinations go to the team hub, which is read afresh. The tests build a MenuManager over a few
 * pages, call OfferDestinationNavigation::Open and look at the highlighted page and at the
 * requests sent.
 */
#include "offers/popup/OfferDestinationNavigation.h"

#include "support/ScreenTest.h"
#include "team/care/PlayerCareService.h"
#include "team/fixtures/MatchesService.h"
#include "team/friendly/FriendlyMatchService.h"
#include "team/home/HomePage.h"
#include "team/hub/TeamManagementPage.h"
#include "team/leagues/LeaguesService.h"
#include "team/management/TeamManagementService.h"
#include "ui/menu/MenuManager.h"
#include "ui/tutorial/TutorialService.h"

namespace {

const QString HubPath = u"/team-instances/T/hub"_s;

class OfferDestinationNavigationTest : public ScreenTest {
protected:
    OfferDestinationNavigationTest() {
        Register<MatchesService>();
        Register<FriendlyMatchService>();
        Register<TutorialService>();
        Register<PlayerCareService>();
        // The hub's path contains the team's id, so the player must have the team "T" for HubPath
        // to match.
        Register<LeaguesService>().SetTeamStatus(
            TeamInstanceStatus{.hasTeamInstance = true, .assignments = {{.teamInstanceId = u"T"_s}}});
    }

    static std::optional<ContextualOfferDto> To(const QString& destination) {
        return ContextualOfferDto{.destination = destination};
    }

    qsizetype HubReads() const {
        // Counts over the whole test, so a caller compares two readings when an earlier read is
        // not to be counted.
        return std::ranges::count_if(http.requests, [](const HttpRequest& request) {
            return request.method == u"GET" && request.url.endsWith(HubPath);
        });
    }

    TeamManagementService& hub = Register<TeamManagementService>();
};

TEST_F(OfferDestinationNavigationTest, WithoutAHubAmongThePagesNothingOpensAndNothingBreaks) {
    // The places left null are part of the test: the search for the hub has to pass over them.
    std::vector<std::unique_ptr<Page>> pages(3);
    pages[1] = std::make_unique<HomePage>();
    MenuManager menu(std::move(pages));

    for (const QString& destination : {u"tactics"_s, u"clinic"_s, QString()}) {
        OfferDestinationNavigation::Open(To(destination));
    }
    // An offer that is absent altogether must be as harmless as an unknown destination.
    OfferDestinationNavigation::Open(std::nullopt);
    EXPECT_EQ(HubReads(), 0);
}

TEST_F(OfferDestinationNavigationTest, AFriendlyGoesHomeAndAnyOtherDestinationReadsTheHubAgainAndOpensThere) {
    std::vector<std::unique_ptr<Page>> pages(3);
    pages[0] = std::make_unique<TeamManagementPage>();
    pages[2] = std::make_unique<HomePage>();
    MenuManager menu(std::move(pages));
    // A copy of the hub that would answer the page at once.
    hub.GetTeamManagementPage(u"T"_s, {}, {});
    http.AnswerTo(HubPath, uR"({"team_instance_id":"T","players":[]})"_s);
    // Taken after the first read, so that the differences below belong to Open alone.
    const qsizetype before = HubReads();

    OfferDestinationNavigation::Open(To(u"friendly"_s));
    EXPECT_EQ(menu.HighlightedIndex(), 2);
    EXPECT_EQ(HubReads(), before);

    OfferDestinationNavigation::Open(To(u"tactics"_s));
    EXPECT_EQ(menu.HighlightedIndex(), 0);
    // One more request although a copy is at hand: the page must show the team as it is now.
    EXPECT_EQ(HubReads(), before + 1);
}

} // namespace
