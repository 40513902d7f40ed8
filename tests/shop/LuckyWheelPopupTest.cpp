/*
 * Drives the lucky wheel popup as a player would, with a fake video, scripted server answers and a
 * clock that the tests move. A tap on the button plays the video; a video watched to its end sends
 * the spin request, and the answer turns the disc. Once the disc rests, the prize shows, the
 * caller's callback hears the new status, and the status is read again, which updates the badge.
 * The callback and the badge events write to one list, happened, so a test can check their order
 * as well as their content.
 */
#include "shop/rewards/LuckyWheelPopup.h"

#include "shop/ShopFixtures.h"
#include "shop/rewards/LuckyWheelService.h"
#include "support/RecordedAnalytics.h"
#include "support/ScreenTest.h"
#include "ui/badges/NotificationBadgeEvent.h"
#include "ui/popups/AlertPopup.h"

#include <QQuickItem>

#include <cmath>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString Wheel = u"LuckyWheelPopup/"_s;
const QString Spin = u"POST /api/v1/football-domain/lucky-wheel/spin"_s;
const QString Status = u"GET /api/v1/football-domain/lucky-wheel"_s;

QString SlotsJson() {
    // The indexes run from 10 to 17 while the spin's slot_index is 2, so a popup that looked the
    // winner up by the slot's own index would find none. The amounts take in thousands, millions
    // and a billion, which brings out each scale word.
    return uR"([{"index":10,"currency_code":"COIN","amount":100},{"index":11,"currency_code":"CASH","amount":2500000},
        {"index":12,"currency_code":"COIN","amount":250},{"index":13,"currency_code":"CASH","amount":10000000},
        {"index":14,"currency_code":"COIN","amount":50},{"index":15,"currency_code":"CASH","amount":500000},
        {"index":16,"currency_code":"COIN","amount":1000},{"index":17,"currency_code":"CASH","amount":1000000000}])"_s;
}

// Goes through the JSON parser, so the tests start from a status in the form the server sends. The
// result is dereferenced unchecked: the text has to parse.
LuckyWheelStatusDto Ready() {
    return *Json::Parse<std::optional<LuckyWheelStatusDto>>(u"{\"can_spin\":true,\"slots\":%1}"_s.arg(SlotsJson()));
}

/// The server's spin: the third slot, 250 coins, the next one in a day.
const QString Granted = uR"({"slot_index":2,"reward":{"currency_code":"COIN","amount":250},
    "next_available_at":"2026-03-02T12:00:00Z",
    "wallet":{"entries":[{"currency_code":"COIN","balance":1250},{"currency_code":"CASH","balance":0}]}})"_s;

class LuckyWheelPopupTest : public ScreenTest {
protected:
    // Badge events land in the same list as the status changes from Open, which is what lets the
    // tests tell which came first.
    LuckyWheelPopupTest() {
        _badges.On<NotificationBadgeEvent>([this](const NotificationBadgeEvent& event) {
            happened.append(u"badge %1 %2"_s.arg(event.BadgeId).arg(event.Show));
        });
    }

    // The default status is built anew for each call, so every round of a loop starts with a wheel
    // that can spin. The callback writes a missing status as canSpin=0 and a missing time as none.
    LuckyWheelPopup* Open(std::optional<LuckyWheelStatusDto> status = Ready()) {
        return PopupManager::Show<LuckyWheelPopup>(
            std::move(status), &service, &ads, [this](const std::optional<LuckyWheelStatusDto>& changed) {
                happened.append(
                    u"status canSpin=%1 next=%2"_s.arg(changed && changed->canSpin)
                        .arg(changed && changed->nextAvailableAt ? changed->nextAvailableAt->ToString() : u"none"_s));
            });
    }

    /// The disc's rotation, as the template turned it.
    double DiscRotation() { return Find(Wheel + u"disc"_s)->rotation(); }

    LuckyWheelService& service = Register<LuckyWheelService>();
    // Unless a test sets another outcome, the video counts as watched at once, and a tap leads
    // straight to the spin request.
    FakeRewardedAds ads;
    RecordedAnalytics analytics;

private:
    EventSubscription _badges;
};

TEST_F(LuckyWheelPopupTest, DrawsTheServersSlotsAroundTheDiscReadyToSpin) {
    Open();
    // A thousand coins stay ۱۰۰۰ with no scale word, while 500,000 in cash is split into 500 and
    // the word for thousand.
    const QStringList numbers = {u"۱۰۰"_s, u"5.2"_s, u"۲۵۰"_s, u"10"_s, u"۵۰"_s, u"500"_s, u"۱۰۰۰"_s, u"1"_s};
    const QStringList units = {u"سکه"_s, u"میلیون"_s, u"سکه"_s, u"میلیون"_s,
                               u"سکه"_s, u"هزار"_s,   u"سکه"_s, u"میلیارد"_s};
    for (int position = 0; position < 8; ++position) {
        EXPECT_EQ(TextOf(Wheel + u"slotNumber"_s + QString::number(position)), numbers[position]);
        EXPECT_EQ(TextOf(Wheel + u"slotUnit"_s + QString::number(position)), units[position]);
        // Each label is turned to the middle of its slot: 22.5° for the first, then 45° more for
        // each one after it.
        EXPECT_DOUBLE_EQ(Find(Wheel + u"slotNumber"_s + QString::number(position))->rotation(), 22.5 + 45 * position);
    }
    EXPECT_EQ(TextOf(Wheel + u"subLabel"_s), u"چرخش امروز رایگانه"_s);
    EXPECT_TRUE(Find(Wheel + u"spin"_s)->isEnabled());
    EXPECT_EQ(Find(Wheel + u"loading"_s), nullptr);
}

TEST_F(LuckyWheelPopupTest, LooksReadySpinningAndWithItsPrizeOnShortAndTallScreens) {
    for (const int height : {680, 860}) {
        const QString suffix = height == 680 ? QString() : u"-860"_s;
        Window().resize(384, height);
        Open();
        Screenshot(u"lucky-wheel"_s + suffix);
        Tap(Wheel + u"spin"_s);
        http.Answer(Granted);
        Pass(1s);
        Screenshot(u"lucky-wheel-spinning"_s + suffix);
        // Six seconds in all outlast the turn and the pause after it, so the status request is
        // waiting for its answer by the next line.
        Pass(5s);
        http.Answer(uR"({"can_spin":false,"slots":[]})"_s);
        Await(Wheel + u"result"_s);
        Screenshot(u"lucky-wheel-prize"_s + suffix);
        // The next round opens the same popup at another height, and the lookups by name must not
        // meet this one.
        popups->CloseAllPopups();
    }
}

TEST_F(LuckyWheelPopupTest, TurnsWithItsEasingAndStopsOnTheServersSlot) {
    LuckyWheelPopup* popup = Open();
    Tap(Wheel + u"spin"_s);
    EXPECT_THAT(ads.zones, ElementsAre(AdZone::LuckyWheel));
    EXPECT_EQ(http.Last(), Spin);
    EXPECT_NE(Find(Wheel + u"loading"_s), nullptr);
    http.Answer(Granted);
    EXPECT_EQ(Find(Wheel + u"loading"_s), nullptr);
    // The button stays locked from the answer on, so a second tap can't start another spin while
    // the disc turns.
    EXPECT_FALSE(Find(Wheel + u"spin"_s)->isEnabled());
    EXPECT_EQ(TextOf(Wheel + u"spin"_s), u"..."_s);

    // Fast at first, slow at the end: the first second covers more than half of the way.
    Pass(1s);
    const double early = DiscRotation();
    EXPECT_GT(early, 1000);
    Pass(2s);
    const double late = DiscRotation();
    EXPECT_GT(late - early, 0);
    // Two more seconds turn the disc less than the first one did, which a steady speed would not.
    EXPECT_LT(late - early, early);
    // The prize is already known here, yet neither the caller nor the badge hears of it before the
    // disc rests.
    EXPECT_THAT(happened, IsEmpty());

    Pass(1300ms);
    // 4.3 seconds after the answer the disc has reached its final angle: the same value is read
    // again below, once the prize shows. The result itself comes only within the next 250 ms.
    const double stop = DiscRotation();
    // Five whole turns make 1800°. The check that follows uses std::remainder, which measures to
    // the nearest whole turn on either side: a stop at 2061 gives 2173.5 − 2160 = 13.5, and a stop
    // short of the top gives a small negative number, not one near 360.
    EXPECT_GT(stop, 1800);
    // The slot centred at 112.5° is under the pointer, give or take a third of a slot.
    EXPECT_LE(std::abs(std::remainder(112.5 + stop, 360.0)), 0.3 * 45 + 1e-3) << stop;
    EXPECT_EQ(Find(Wheel + u"result"_s), nullptr);

    Pass(250ms);
    EXPECT_THAT(happened, ElementsAre(u"status canSpin=0 next=2026-03-02T12:00:00Z"_s));
    EXPECT_EQ(http.Last(), Status);
    http.Answer(uR"({"can_spin":false,"slots":[]})"_s);
    // The badge goes out only after the status has been answered. value() gives an empty string
    // past the end, so a missing event fails this line and the test goes on.
    EXPECT_EQ(happened.value(1), u"badge shop 0"_s);
    EXPECT_EQ(TextOf(Wheel + u"result"_s), u"برنده شدی!\n۲۵۰\nسکه\nدریافت"_s);
    EXPECT_EQ(TextOf(Wheel + u"subLabel"_s),
              u"چرخش رایگان بعدی به‌زودی فعال می‌شود"_s);
    // Over four seconds of the day's wait are gone by now. The last digit is left open, so the
    // check doesn't hang on the exact second.
    EXPECT_TRUE(TextOf(Wheel + u"spin"_s).startsWith(u"۲۳:۵۹:۵"_s)) << TextOf(Wheel + u"spin"_s).toStdString();
    EXPECT_EQ(popup->WheelRotation(), stop);
    EXPECT_THAT(analytics.Named(u"free_reward_claimed"_s), ElementsAre(testing::_));

    Tap(Wheel + u"claim"_s);
    AwaitGone(Wheel + u"result"_s);
    // Taking the prize does not unlock the button; the wait for the next spin still holds.
    EXPECT_FALSE(Find(Wheel + u"spin"_s)->isEnabled());
}

TEST_F(LuckyWheelPopupTest, ASpinWhosePopupHasGoneStillReachesTheEntryAndTheBadge) {
    // The player closes the popup during the video, while the server answers, or while the disc turns.
    const std::function<void(LuckyWheelPopup*)> moments[] = {
        [this](LuckyWheelPopup* popup) {
            popup->Close();
            ads.End(FakeRewardedAds::Outcome::Rewarded);
            http.Answer(Granted);
        },
        [this](LuckyWheelPopup* popup) {
            ads.End(FakeRewardedAds::Outcome::Rewarded);
            popup->Close();
            http.Answer(Granted);
        },
        [this](LuckyWheelPopup* popup) {
            ads.End(FakeRewardedAds::Outcome::Rewarded);
            http.Answer(Granted);
            Pass(2s);
            popup->Close();
        },
    };
    // Keeps the video running until ads.End is called, which gives the first case time to close
    // the popup before the spin is even requested.
    ads.outcome = FakeRewardedAds::Outcome::Playing;
    for (const auto& closing : moments) {
        happened.clear();
        LuckyWheelPopup* popup = Open();
        Tap(Wheel + u"spin"_s);
        closing(popup);
        AwaitGone(u"LuckyWheelPopup"_s);
        // Longer than a whole turn, so anything the closed popup might still do has happened
        // before the list is read.
        Pass(5s);
        // The list must hold exactly one entry: closing in mid-turn may neither lose the news nor
        // tell it twice.
        EXPECT_THAT(happened, ElementsAre(u"status canSpin=0 next=2026-03-02T12:00:00Z"_s));
        http.Answer(uR"({"can_spin":false,"slots":[]})"_s);
        EXPECT_EQ(happened.value(1), u"badge shop 0"_s);
        EXPECT_EQ(http.Unanswered(), 0);
    }
}

TEST_F(LuckyWheelPopupTest, AVideoNotWatchedToTheEndSpinsNothing) {
    const std::pair<FakeRewardedAds::Outcome, QString> cases[] = {
        {FakeRewardedAds::Outcome::Dismissed, u"برای دریافت جایزه باید ویدیو را تا انتها تماشا کنید."_s},
        {FakeRewardedAds::Outcome::Unavailable,
         u"در حال حاضر ویدیویی برای نمایش موجود نیست. لطفاً کمی بعد دوباره تلاش کنید."_s},
    };
    for (const auto& [outcome, message] : cases) {
        ads.outcome = outcome;
        Open();
        Tap(Wheel + u"spin"_s);
        EXPECT_EQ(TextOf(u"AlertPopup"_s), message + u"\nباشه"_s);
        Tap(u"AlertPopup/okay"_s);
        // The spin is requested only after a full view, so a dismissed or unavailable video must
        // not cost the player the day's turn.
        EXPECT_TRUE(http.requests.isEmpty());
        EXPECT_EQ(Find(Wheel + u"loading"_s), nullptr);
        popups->CloseAllPopups();
    }
}

TEST_F(LuckyWheelPopupTest, ARefusedSpinShowsTheServersWordsAndTurnsNothing) {
    Open();
    Tap(Wheel + u"spin"_s);
    http.Answer(uR"({"code":"internal_error","message":"سرور در دسترس نیست"})"_s, 500);
    AwaitText(u"AlertPopup"_s, u"سرور"_s);
    // The disc starts to turn only on a granted spin, so after a refusal it stands where it stood.
    EXPECT_EQ(DiscRotation(), 0);
    EXPECT_EQ(Find(Wheel + u"loading"_s), nullptr);
}

TEST_F(LuckyWheelPopupTest, NotReadyReadsTheStatusAgainAndAsksLaterWhileItStillShowsTheWaitOver) {
    Open();
    Tap(Wheel + u"spin"_s);
    http.Refuse(u"lucky_wheel_not_ready"_s, 409);
    // This refusal is answered by reading the status again, since the popup's own idea of being
    // ready has proved out of date.
    EXPECT_EQ(http.Last(), Status);
    // The device's clock runs ahead of the server's: by it the wait is over already.
    http.Answer(u"{\"can_spin\":false,\"next_available_at\":\"2026-03-01T11:59:00Z\",\"slots\":%1}"_s.arg(SlotsJson()));
    EXPECT_EQ(http.Unanswered(), 0);
    EXPECT_FALSE(Find(Wheel + u"spin"_s)->isEnabled());
    // Stops 100 ms short of the pause and then completes it, which pins the second request to that
    // moment. Asking at once would repeat without end while the two clocks disagree.
    Pass(LuckyWheelPopup::RecheckPause - 100ms);
    EXPECT_EQ(http.Unanswered(), 0);
    Pass(100ms);
    EXPECT_EQ(http.Last(), Status);
    http.Answer(u"{\"can_spin\":false,\"next_available_at\":\"2026-03-01T12:10:00Z\",\"slots\":%1}"_s.arg(SlotsJson()));
    EXPECT_TRUE(TextOf(Wheel + u"spin"_s).startsWith(u"۰۰:۰۹:۵"_s)) << TextOf(Wheel + u"spin"_s).toStdString();
    // Only the second reading reaches the caller. The first one, whose wait was over by the
    // device's clock, is not passed on.
    EXPECT_THAT(happened, ElementsAre(u"status canSpin=0 next=2026-03-01T12:10:00Z"_s));
    EXPECT_EQ(TextOf(Wheel + u"subLabel"_s),
              u"چرخش رایگان بعدی به‌زودی فعال می‌شود"_s);

    // The countdown's end unlocks the button without asking.
    Pass(10min);
    // Ten minutes cover what is left of the wait until 12:10, as the recheck pause has already
    // used some of it.
    EXPECT_TRUE(Find(Wheel + u"spin"_s)->isEnabled());
    EXPECT_EQ(TextOf(Wheel + u"spin"_s), u"بچرخون!"_s);
    EXPECT_EQ(http.Unanswered(), 0);
}

TEST_F(LuckyWheelPopupTest, AWheelWithoutSlotsOrAVideoDoesNotSpin) {
    LuckyWheelStatusDto empty = Ready();
    // The status still says that a spin is allowed; the empty list alone has to lock the button.
    empty.wheelSlots.clear();
    Open(empty);
    EXPECT_FALSE(Find(Wheel + u"spin"_s)->isEnabled());
    popups->CloseAllPopups();

    auto* popup = PopupManager::Show<LuckyWheelPopup>(Ready(), &service, nullptr,
                                                      Action<const std::optional<LuckyWheelStatusDto>&>());
    // Calls the handler directly, so the check for missing ads is reached whatever state the
    // button is in.
    popup->OnSpinClicked();
    EXPECT_TRUE(http.requests.isEmpty());
    EXPECT_TRUE(log.Contains(u"[LuckyWheelPopup] Spin tapped but AdManager is unavailable."_s));
}

} // namespace
