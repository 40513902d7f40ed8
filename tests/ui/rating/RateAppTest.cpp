/*
 * Tests when the rating popup appears and what each answer leads to. CloseMatch raises the event
 * that RateAppService listens for; after a win watched to its end the popup follows 800 ms later.
 * The number of prompts and the stars given are saved, and they delay or end further asking.
 */
#include "foundation/purchases/StoreReviewLinks.h"
#include "foundation/store/Keys.h"
#include "support/ScreenTest.h"
#include "ui/rating/MatchWatchClosedEvent.h"
#include "ui/rating/RateAppPopup.h"
#include "ui/rating/RateAppService.h"

namespace {

class RateAppTest : public ScreenTest {
protected:
    void CloseMatch(bool watchedToEnd = true, bool won = true) {
        ServiceLocator::Find<EventService>().PropagateEvent(MatchWatchClosedEvent(u"m"_s, watchedToEnd, won), this);
    }

    bool IsAskedAfterMatch(bool watchedToEnd = true, bool won = true) {
        // A popup left from an earlier asking would otherwise pass for a new one.
        popups->CloseAllPopups();
        CloseMatch(watchedToEnd, won);
        Pass(800ms);
        return popups->IsPopupActive<RateAppPopup>();
    }

    RateAppService& ratings = Register<RateAppService>();
};

TEST_F(RateAppTest, AsksOnceAfterAWinWatchedToItsEnd) {
    EXPECT_FALSE(IsAskedAfterMatch(false, true));
    EXPECT_FALSE(IsAskedAfterMatch(true, false));

    // Two wins within the delay still make one popup and a count of one.
    CloseMatch();
    CloseMatch();
    Pass(799ms);
    EXPECT_FALSE(popups->HasOpenPopups());
    Pass(1ms);
    EXPECT_EQ(FindAll(u"RateAppPopup"_s).size(), 1);
    EXPECT_EQ(DataManager::Get<RateAppPromptCount>(), 1);
}

TEST_F(RateAppTest, PausesLongerEachTimeAndGivesUpAfterFive) {
    ASSERT_TRUE(IsAskedAfterMatch());
    // The first prompt and these four make five. Each pause runs from the latest prompt and is
    // exact to the millisecond; after the fifth prompt not even 1000 days bring another.
    for (const int days : {3, 7, 14, 30}) {
        Pass(std::chrono::days(days) - 1ms);
        EXPECT_FALSE(ratings.IsEligible()) << days;
        Pass(1ms);
        EXPECT_TRUE(IsAskedAfterMatch()) << days;
    }
    Pass(std::chrono::days(1000));
    EXPECT_FALSE(IsAskedAfterMatch());
}

TEST_F(RateAppTest, FullStarsLeadToTheStore) {
    ASSERT_TRUE(IsAskedAfterMatch());
    Screenshot(u"rate-app"_s);
    // Without a star picked, a submit changes nothing.
    popups->GetPopup<RateAppPopup>()->HandleSubmitClick();
    EXPECT_FALSE(DataManager::Get<RateAppRated>());

    // The later pick replaces the earlier one, and the double tap must still open the store just
    // once.
    Tap(u"star3"_s);
    Tap(u"star5"_s);
    DoubleTap(u"submit"_s);
    AwaitText(u"AlertPopup"_s, u"توی فروشگاه هم ثبت کن"_s);
    Tap(u"AlertPopup/okay"_s);

    EXPECT_FALSE(popups->HasOpenPopups());
    EXPECT_EQ(application.openedUrls, QStringList{u"myket://comment?id=com.orvanta.kickvale"_s});
    // An unknown store gets a link too, though a different one from that opened above.
    EXPECT_EQ(StoreReviewLinks::GetReviewUrl(IapStore::Unknown), u"bazaar://details?id=com.orvanta.kickvale"_s);
}

TEST_F(RateAppTest, FewerStarsGetPlainThanksAndEndTheAsking) {
    ASSERT_TRUE(IsAskedAfterMatch());
    Tap(u"star4"_s);
    Screenshot(u"rate-app-picked"_s);
    Tap(u"submit"_s);
    AwaitText(u"AlertPopup"_s, u"امیدواریم"_s);
    Tap(u"AlertPopup/okay"_s);

    EXPECT_TRUE(application.openedUrls.isEmpty());
    EXPECT_EQ(DataManager::Get<RateAppGivenStars>(), 4);
    // Longer than any of the pauses, so it is the rating given that ends the asking.
    Pass(std::chrono::days(100));
    EXPECT_FALSE(IsAskedAfterMatch());
}

} // namespace
