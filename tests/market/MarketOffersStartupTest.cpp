#include "foundation/analytics/OfferAnalytics.h"
#include "market/MarketOffersFixture.h"
#include "market/offers/IMarketOffersPopup.h"
#include "market/offers/MarketOfferVisibility.h"
#include "platform/async/Completion.h"
#include "support/Outcome.h"
#include "support/RecordedAnalytics.h"
#include "support/ScreenTest.h"
#include "ui/popups/IOfferPopupQueue.h"
#include "ui/popups/InfoPopup.h"

#include <QQuickItem>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Stands where the offers popup will be, so that what opens it can be seen.
struct OffersPopupStandIn final : IMarketOffersPopup {
    // Puts the number of current offers into the description, where a test can read how many were
    // there at the moment of opening.
    Popup* Open(MarketOffersState& state) override {
        return PopupManager::Show<InfoPopup>(u"offers"_s, QString::number(state.Current().size()));
    }
};

/// Holds each popup until the test gives it its turn.
struct HeldQueue final : IOfferPopupQueue {
    struct Entry {
        QString identity;
        int priority;
        std::function<Task<Popup*>()> open;
        Completion<bool> shown;
    };

    // The caller waits on the completion kept in the entry, so it hears nothing until the test
    // completes that entry's shown.
    Task<bool> EnqueueAsync(QString identity, int priority, std::function<Task<Popup*>()> open) override {
        entries.append({identity, priority, std::move(open), {}});
        return entries.last().shown.Wait();
    }

    QList<Entry> entries;
};

class MarketOffersStartupTest : public MarketOffersFixture<ScreenTest> {
protected:
    MarketOffersStartupTest() {
        ServiceLocator::Register<IMarketOffersPopup>(std::make_unique<OffersPopupStandIn>());
        SyncClock();
    }

    InfoPopup* OffersPopup() const { return popups->GetPopup<InfoPopup>(); }
};

// The launch's one showing is used up by a popup that opens, not by the first call, which finds no
// offers and returns false. ResetSession() allows another.
TEST_F(MarketOffersStartupTest, WithoutTheQueueTheOffersOpenAtOnceOncePerLaunchAndCountAsSeen) {
    Outcome<bool> nothingYet = offers.QueuePreparedStartup();
    EXPECT_FALSE(nothingYet.Get());

    const Outcome read = offers.RefreshAsync(u"T"_s);
    EXPECT_EQ(http.Last(), u"GET /api/v1/football-domain/team-instances/T/market/buy-list"_s);
    http.Answer(BuyList({Plain, Discount, Superstar}));
    ASSERT_TRUE(read.Get());
    Outcome<bool> shown = offers.QueuePreparedStartup();
    ASSERT_TRUE(OffersPopup());
    EXPECT_EQ(OffersPopup()->Description(), u"2"_s);
    // Opening the popup counts as seeing the offers, though its task is not ready until the popup
    // closes.
    EXPECT_FALSE(offers.HasFresh());
    EXPECT_FALSE(shown.IsReady());
    OffersPopup()->Close();
    EXPECT_TRUE(shown.Get());

    EXPECT_FALSE(Outcome(offers.QueuePreparedStartup()).Get());
    offers.ResetSession();
    Outcome<bool> again = offers.QueuePreparedStartup();
    OffersPopup()->Close();
    EXPECT_TRUE(again.Get());
}

// The opener looks at the offers when its turn comes, not when it was queued: it gives null once
// the discount is bought, and opens again for a superstar read later.
TEST_F(MarketOffersStartupTest, TheQueueOpensTheOffersInTheirTurnWhileThereAreAny) {
    auto queue = std::make_unique<HeldQueue>();
    // The reference outlives the move below, since only the pointer changes hands and the queue
    // itself stays where it is.
    HeldQueue& held = *queue;
    ServiceLocator::Register<IOfferPopupQueue>(std::move(queue));
    Read({Discount});
    Outcome<bool> queued = offers.QueuePreparedStartup();
    ASSERT_EQ(held.entries.size(), 1);
    EXPECT_EQ(held.entries[0].identity, u"market:start"_s);
    EXPECT_EQ(held.entries[0].priority, -100);
    EXPECT_FALSE(OffersPopup());
    // One entry waiting in the queue already counts for this launch, so a second call is turned
    // down.
    EXPECT_FALSE(Outcome(offers.QueuePreparedStartup()).Get());

    // Bought meanwhile, so there is nothing left to open in its turn.
    offers.Remove(u"d"_s);
    EXPECT_EQ(Outcome(held.entries[0].open()).Get(), nullptr);
    Read({Superstar});
    EXPECT_TRUE(offers.HasFresh());
    EXPECT_NE(Outcome(held.entries[0].open()).Get(), nullptr);
    // Freshness ends when the popup opens; waiting in the queue had left it untouched.
    EXPECT_FALSE(offers.HasFresh());
    held.entries[0].shown.Complete(true);
    EXPECT_TRUE(queued.Get());
}

// The viewport is 300 high and clips. At 400 the card lies wholly below it; at 250 its upper 50
// pixels show, which is enough once no popup covers it.
TEST_F(MarketOffersStartupTest, ACardIsReportedOnceWhenSomeOfItComesIntoSight) {
    const RecordedAnalytics analytics;
    QQuickItem viewport(Window().contentItem());
    viewport.setClip(true);
    viewport.setSize({384, 300});
    QQuickItem card(&viewport);
    card.setSize({100, 100});
    card.setY(400);
    const auto look = [] { QCoreApplication::processEvents(); };

    // The two watchers get their listing and their item in opposite orders, and both have to work.
    // The first reports to analytics, the second to the callback it was given instead.
    MarketOfferVisibility toFunnel;
    toFunnel.Setup(Json::Parse<BuyListSlotDto>(Discount), u"L"_s);
    toFunnel.SetItem(&card);
    MarketOfferVisibility toPopup;
    toPopup.SetItem(&card);
    toPopup.Setup(Json::Parse<BuyListSlotDto>(Superstar), u"L"_s,
                  [this](const BuyListSlotDto& slot, const QString& leagueId) {
                      happened.append(slot.listingId + u' ' + leagueId);
                  });
    look();
    PopupManager::Show<InfoPopup>(u"over"_s, u"it"_s);
    card.setY(250);
    look();
    EXPECT_THAT(analytics.All(), IsEmpty());
    EXPECT_THAT(happened, IsEmpty());

    popups->CloseAllPopups();
    Await(u"the card's report"_s, [this] { return !happened.isEmpty(); });
    // Moves within sight, out of it and back in again, none of which may produce a second report.
    card.setY(100);
    look();
    card.setY(400);
    look();
    card.setY(0);
    look();
    EXPECT_THAT(analytics.Named(u"offer_card_shown"_s),
                ElementsAre(u"offer_card_shown offer_type=system_player_discount, listing_id=d, league_id=L, "
                            u"discount_percent=30, price=700, original_price=1000"_s));
    EXPECT_THAT(happened, ElementsAre(u"s L"_s));
}

} // namespace
