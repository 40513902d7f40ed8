/*
 * Checks that a refresh asks the registered reward services for their status and then tells by one
 * badge event whether a reward is waiting. The fixture writes each event down as its id and a
 * digit, so a badge that shows gives "shop 1" and one that does not gives "shop 0". The tests
 * answer the requests by hand, which lets them hold one back or let one fail.
 */
#include "shop/rewards/ShopBadgeChecker.h"

#include "shop/rewards/DailyRewardService.h"
#include "shop/rewards/LuckyWheelService.h"
#include "shop/rewards/MenuNotifications.h"
#include "support/ServiceTest.h"
#include "ui/badges/NotificationBadgeEvent.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString DailyPath = u"/daily-reward"_s;
const QString WheelPath = u"/lucky-wheel"_s;

const QString DailyWaiting = uR"({"can_claim":true,"reward":[{"currency_code":"COIN","amount":50}]})"_s;
const QString WheelWaiting = uR"({"can_spin":true,"slots":[{"currency_code":"COIN","amount":5}]})"_s;

class ShopBadgeCheckerTest : public ServiceTest {
protected:
    ShopBadgeCheckerTest() {
        _badges.On<NotificationBadgeEvent>([this](const NotificationBadgeEvent& event) {
            happened.append(u"%1 %2"_s.arg(event.BadgeId).arg(event.Show));
        });
    }

private:
    EventSubscription _badges;
};

TEST_F(ShopBadgeCheckerTest, ShowsTheBadgeWhenEitherRewardWaits) {
    Register<DailyRewardService>();
    Register<LuckyWheelService>();
    struct Case {
        QString daily;
        int dailyStatus;
        QString wheel;
        bool shows;
    };
    // The first three cases show that one waiting reward is enough. In the fifth the daily answer
    // holds a reward, but its status of 500 makes it count as nothing.
    const Case cases[] = {
        {DailyWaiting, 200, WheelWaiting, true},
        {DailyWaiting, 200, uR"({"can_spin":false,"slots":[{"currency_code":"COIN","amount":5}]})"_s, true},
        {uR"({"can_claim":false,"reward":[{"currency_code":"COIN","amount":50}]})"_s, 200, WheelWaiting, true},
        // A reward of nothing, a wheel without slots, and answers that failed count as nothing waiting.
        {uR"({"can_claim":true,"reward":[{"currency_code":"COIN","amount":0}]})"_s, 200,
         uR"({"can_spin":true,"slots":[]})"_s, false},
        {DailyWaiting, 500, u"{}"_s, false},
        {u"{}"_s, 200, u"{}"_s, false},
    };
    for (const Case& each : cases) {
        // The services and the subscription outlive a round, so the notes are cleared for the
        // next.
        happened.clear();
        ShopBadgeChecker::Refresh();
        EXPECT_EQ(http.Unanswered(), 2);
        // The two are asked together, and the event waits for the slower.
        http.AnswerTo(WheelPath, each.wheel);
        EXPECT_THAT(happened, IsEmpty());
        http.AnswerTo(DailyPath, each.daily, each.dailyStatus);
        EXPECT_THAT(happened, ElementsAre(u"shop %1"_s.arg(each.shows))) << each.daily.toStdString();
    }
}

TEST_F(ShopBadgeCheckerTest, FollowsTheOneServiceThatIsThere) {
    // With no service registered there is no request and no event either, so a badge keeps the
    // state it had.
    ShopBadgeChecker::Refresh();
    EXPECT_EQ(http.Unanswered(), 0);
    EXPECT_THAT(happened, IsEmpty());

    Register<LuckyWheelService>();
    ShopBadgeChecker::Refresh();
    EXPECT_EQ(http.Unanswered(), 1);
    http.AnswerTo(WheelPath, WheelWaiting);
    EXPECT_THAT(happened, ElementsAre(u"shop 1"_s));
}

TEST_F(ShopBadgeCheckerTest, TheMenuLooksOnceAMomentAfterItStarts) {
    Register<DailyRewardService>();
    // Has to stay alive through the test, though nothing calls it again: it starts the look by
    // itself.
    const MenuNotifications notifications;
    // Stops one millisecond short of the delay. The next step reaches it exactly, which pins the
    // moment from both sides.
    clock.Advance(MenuNotifications::InitialDelay - 1ms);
    EXPECT_EQ(http.Unanswered(), 0);
    clock.Advance(1ms);
    EXPECT_EQ(http.Unanswered(), 1);
    http.AnswerTo(DailyPath, DailyWaiting);
    // An hour later there is still no further request: the look is not repeated.
    clock.Advance(1h);
    EXPECT_EQ(http.Unanswered(), 0);
    EXPECT_THAT(happened, ElementsAre(u"shop 1"_s));
}

} // namespace
