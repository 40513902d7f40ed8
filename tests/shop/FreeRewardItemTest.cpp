/*
 * Drives the daily reward's card and the wheel's entry through the real views, with scripted ads,
 * HTTP answers and a clock moved by hand. A claim runs from the button to a video, then to the
 * claim request, whose answer raises an alert and starts the next countdown, and last to a status
 * read that settles the badge. Several tests assert that no request was sent, because a countdown
 * ends on the device alone. The tests with a destroyed card check that a claim under way finishes
 * without it.
 */
#include "shop/rewards/FreeRewardItem.h"

#include "shop/ShopFixtures.h"
#include "shop/rewards/DailyRewardService.h"
#include "shop/rewards/FreeRewardVideo.h"
#include "shop/rewards/LuckyWheelItem.h"
#include "shop/rewards/LuckyWheelService.h"
#include "support/RecordedAnalytics.h"
#include "support/ScreenTest.h"
#include "ui/badges/NotificationBadgeEvent.h"

#include <QQuickItem>

using testing::ElementsAre;

namespace {

// Requests are compared as method and path, in the form that http.Last() returns.
const QString Status = u"GET /api/v1/football-domain/daily-reward"_s;
const QString Claim = u"POST /api/v1/football-domain/daily-reward/claim"_s;
const QString WheelStatus = u"GET /api/v1/football-domain/lucky-wheel"_s;

std::optional<DailyRewardStatusDto> DailyStatus(const QString& json) {
    return Json::Parse<std::optional<DailyRewardStatusDto>>(json);
}

const QString Claimable = uR"({"can_claim":true,"reward":[{"currency_code":"COIN","amount":50},
    {"currency_code":"CASH","amount":2500000}]})"_s;

/// The daily reward's card and the wheel's entry, side by side as the shop page places them.
class FreeRewardItemTest : public ScreenTest {
protected:
    FreeRewardItemTest() {
        // The view gets a pointer to the fixture's own card, so a test can act on the card in C++
        // and see the outcome in the view, or tap the view and ask the card.
        _views.emplace_back(templates.Create(u"Cards/FreeRewardItem"_s, {{u"item"_s, QVariant::fromValue(&card)}},
                                             Window().contentItem()));
        _views.emplace_back(templates.Create(u"Cards/LuckyWheelItem"_s, {{u"item"_s, QVariant::fromValue(&entry)}},
                                             Window().contentItem()));
        for (const auto& view : _views) {
            // Leaves a margin of 12 on each side: 24 off the width and an x of 12.
            view->setWidth(Window().width() - 24);
            view->setX(12);
            // Puts the cards beneath siblings that keep the default z of 0.
            view->setZ(-1);
        }
        _views[1]->setY(160);
        // The flag is written as a digit, so an event that hides the badge is noted as "badge 0".
        _badges.On<NotificationBadgeEvent>(
            [this](const NotificationBadgeEvent& event) { happened.append(u"badge %1"_s.arg(event.Show)); });
    }

    // Reads the button in the view rather than the card, so that the binding between them is
    // tested too.
    bool IsClaimEnabled() { return Await(u"freeReward/claim"_s).isEnabled(); }

    DailyRewardService& service = Register<DailyRewardService>();
    FakeRewardedAds ads;
    RecordedAnalytics analytics;
    FreeRewardItem card;
    LuckyWheelItem entry;

private:
    // Declared after the card and the entry, and so destroyed before them: the views hold plain
    // pointers to both.
    std::vector<std::unique_ptr<QQuickItem>> _views;
    EventSubscription _badges;
};

TEST_F(FreeRewardItemTest, ShowsTheAmountsAndWhetherTheRewardCanBeClaimed) {
    struct Case {
        // Empty for the case in which no status came at all.
        QString status;
        // What Setup returns. It is independent of canClaim: a reward of 0 coins counts as no
        // reward, yet the card can still be claimed.
        bool hasReward;
        QString coins;
        QString cash;
        bool canClaim;
        QString button;
    };
    // In the row with a next time, the wait runs from 12:00:00 to 14:05:09 on the following day,
    // which is 26:05:09: hours go on past 24 instead of turning into days. The marks around it are
    // Unicode directional isolates, which keep the digits in order within right-to-left text.
    const Case cases[] = {
        {Claimable, true, u"50"_s, u"5.2 میلیون"_s, true, u"دریافت رایگان"_s},
        {uR"({"can_claim":true,"reward":[{"currency_code":"CASH","amount":500}]})"_s,
         true,
         {},
         u"500"_s,
         true,
         u"دریافت رایگان"_s},
        {uR"({"can_claim":true,"reward":[{"currency_code":"COIN","amount":0}]})"_s,
         false,
         {},
         {},
         true,
         u"دریافت رایگان"_s},
        // Not yet, and no time given: a disabled button that counts nothing.
        {uR"({"can_claim":false,"reward":[{"currency_code":"COIN","amount":50}]})"_s,
         true,
         u"50"_s,
         {},
         false,
         u"دریافت رایگان"_s},
        {uR"({"can_claim":false,"next_available_at":"2026-03-02T14:05:09Z",
            "reward":[{"currency_code":"COIN","amount":50}]})"_s,
         true,
         u"50"_s,
         {},
         false,
         u"\u2068۲۶:۰۵:۰۹\u2069"_s},
        {{}, false, {}, {}, false, u"دریافت رایگان"_s},
    };
    for (const Case& each : cases) {
        // The same card is set up again for each row, so a row also shows that nothing is left of
        // the one before. The last has to clear the amounts and the countdown.
        EXPECT_EQ(card.Setup(each.status.isEmpty() ? std::nullopt : DailyStatus(each.status), &service, &ads),
                  each.hasReward)
            << each.status.toStdString();
        EXPECT_EQ(card.CoinsText(), each.coins) << each.status.toStdString();
        EXPECT_EQ(card.CashText(), each.cash) << each.status.toStdString();
        EXPECT_EQ(card.CanPressClaim(), each.canClaim) << each.status.toStdString();
        EXPECT_EQ(card.ClaimButtonText(), each.button) << each.status.toStdString();
    }
    // Setup draws what it is given and asks the server for nothing.
    EXPECT_TRUE(http.requests.isEmpty());
}

TEST_F(FreeRewardItemTest, TheCountdownEndsInAClaimableCardWithoutAsking) {
    card.Setup(DailyStatus(uR"({"can_claim":false,"next_available_at":"2026-03-01T12:00:03Z",
        "reward":[{"currency_code":"COIN","amount":50}]})"_s),
               &service, &ads);
    // The view's text is compared without the directional isolates, while ClaimButtonText below
    // includes them.
    EXPECT_EQ(TextOf(u"freeReward/claim"_s), u"۰۰:۰۰:۰۳"_s);
    EXPECT_FALSE(Find(u"freeReward/claim"_s)->isEnabled());
    clock.Advance(1s);
    EXPECT_EQ(card.ClaimButtonText(), u"\u2068۰۰:۰۰:۰۲\u2069"_s);
    // Three seconds have now passed in all, which reaches the next time of 12:00:03.
    clock.Advance(2s);
    EXPECT_EQ(card.ClaimButtonText(), u"دریافت رایگان"_s);
    EXPECT_TRUE(IsClaimEnabled());
    EXPECT_TRUE(http.requests.isEmpty());

    // An inactive card writes the time left once.
    card.SetActive(false);
    card.Render(DailyStatus(uR"({"can_claim":false,"next_available_at":"2026-03-01T13:00:03Z"})"_s));
    const QString once = card.ClaimButtonText();
    // Long enough to change the text of a running countdown.
    clock.Advance(5s);
    EXPECT_EQ(card.ClaimButtonText(), once);
}

TEST_F(FreeRewardItemTest, AWatchedVideoClaimsAndTheCardWaitsForTheNextOne) {
    card.Setup(DailyStatus(Claimable), &service, &ads);
    Screenshot(u"free-rewards"_s);
    // The scripted ad rewards at once here, so the claim request is already out when the tap
    // returns.
    Tap(u"freeReward/claim"_s);
    EXPECT_THAT(ads.zones, ElementsAre(AdZone::DailyReward));
    EXPECT_EQ(http.Last(), Claim);
    EXPECT_NE(Find(u"freeReward/loading"_s), nullptr);
    http.Answer(uR"({"rewards":[],"next_available_at":"2026-03-02T12:00:00Z",
        "wallet":{"entries":[{"currency_code":"COIN","balance":1050}]}})"_s);
    AwaitText(u"AlertPopup"_s, u"با موفقیت دریافت شد"_s);
    // The next time is a full day after the test's start, and some of the clock's time has gone by
    // on the way to the alert. The seconds are therefore left out of the comparison.
    EXPECT_TRUE(card.ClaimButtonText().contains(u"۲۳:۵۹:"_s)) << card.ClaimButtonText().toStdString();
    EXPECT_FALSE(card.CanPressClaim());
    // A successful claim is followed by a status read, and its answer is what hides the badge
    // below.
    EXPECT_EQ(http.Last(), Status);
    http.Answer(uR"({"can_claim":false})"_s);
    EXPECT_THAT(happened, ElementsAre(u"badge 0"_s));
    EXPECT_THAT(analytics.Named(u"free_reward_open"_s), ElementsAre(u"free_reward_open reward_type=daily"_s));
    EXPECT_EQ(analytics.Named(u"free_reward_earned"_s).size(), 1);
    EXPECT_EQ(analytics.Named(u"free_reward_claimed"_s).size(), 1);
    Screenshot(u"free-rewards-claimed"_s);

    // A claim that comes back without a next time still leaves the card waiting.
    card.Render(DailyStatus(Claimable));
    card.OnClaimClicked();
    http.Answer(uR"({"rewards":[]})"_s);
    // The card was claimable a moment ago, so the claim itself has to disable it. With no time to
    // count to, the button keeps its usual label.
    EXPECT_FALSE(card.CanPressClaim());
    EXPECT_EQ(card.ClaimButtonText(), u"دریافت رایگان"_s);
}

TEST_F(FreeRewardItemTest, AVideoNotWatchedToTheEndClaimsNothing) {
    const std::pair<FakeRewardedAds::Outcome, QString> cases[] = {
        {FakeRewardedAds::Outcome::Dismissed, u"برای دریافت جایزه باید ویدیو را تا انتها تماشا کنید."_s},
        {FakeRewardedAds::Outcome::Unavailable,
         u"در حال حاضر ویدیویی برای نمایش موجود نیست. لطفاً کمی بعد دوباره تلاش کنید."_s},
    };
    for (const auto& [outcome, message] : cases) {
        ads.outcome = outcome;
        card.Setup(DailyStatus(Claimable), &service, &ads);
        Tap(u"freeReward/claim"_s);
        // The popup's text is its message and its button's label, joined by a line break.
        EXPECT_EQ(TextOf(u"AlertPopup"_s), message + u"\nباشه"_s);
        // Closed before the next round, so that the next message can't be mistaken for this one.
        Tap(u"AlertPopup/okay"_s);
        EXPECT_TRUE(http.requests.isEmpty());
        EXPECT_TRUE(IsClaimEnabled());
    }
    // Two rounds but one event: a video that was unavailable doesn't count as dismissed.
    EXPECT_EQ(analytics.Named(u"free_reward_dismissed"_s).size(), 1);
}

TEST_F(FreeRewardItemTest, NotReadyReadsTheStatusAgainWithoutAWord) {
    card.Setup(DailyStatus(Claimable), &service, &ads);
    card.OnClaimClicked();
    http.Refuse(u"daily_reward_not_ready"_s, 409);
    // The refusal leads straight to a status read, with no alert, as the end of this part
    // confirms.
    EXPECT_EQ(http.Last(), Status);
    // By the device's clock the wait is over, though the server refused: it asks again after a pause.
    http.Answer(uR"({"can_claim":false,"next_available_at":"2026-03-01T11:00:00Z"})"_s);
    // The next time given is an hour in the past while can_claim is still false. The card shows
    // loading rather than a button the server would refuse again.
    EXPECT_TRUE(card.IsLoading());
    clock.Advance(FreeRewardItem::RecheckPause - 1s);
    // One second short of the pause nothing has been sent; the next second sends the read. Asking
    // at once could loop for as long as the two clocks disagree.
    EXPECT_EQ(http.Unanswered(), 0);
    clock.Advance(1s);
    EXPECT_EQ(http.Last(), Status);
    http.Answer(uR"({"can_claim":false,"next_available_at":"2026-03-01T13:00:00Z",
        "reward":[{"currency_code":"COIN","amount":50}]})"_s);
    EXPECT_FALSE(card.IsLoading());
    EXPECT_TRUE(card.ClaimButtonText().contains(u"۰۰:۵۹:"_s)) << card.ClaimButtonText().toStdString();
    EXPECT_EQ(Find(u"AlertPopup"_s), nullptr);

    // The next refusal reads again at once.
    clock.Advance(1h);
    // The hour just added takes the clock past 13:00, so the countdown has made the card claimable
    // again and this click sends a new claim.
    card.OnClaimClicked();
    http.Refuse(u"daily_reward_not_ready"_s, 409);
    EXPECT_EQ(http.Last(), Status);
}

TEST_F(FreeRewardItemTest, ACardThatHasGoneLetsItsClaimEndAllTheSame) {
    // Keeps the video open until ads.End is called, which leaves room to destroy the card in
    // between.
    ads.outcome = FakeRewardedAds::Outcome::Playing;
    // A card of the test's own, since the fixture's can't be destroyed while its view points to
    // it.
    auto gone = std::make_unique<FreeRewardItem>();
    gone->Setup(DailyStatus(Claimable), &service, &ads);
    gone->OnClaimClicked();
    // From here on, the callbacks of the video and of the request run without the card, so they
    // may not touch it.
    gone.reset();
    ads.End(FakeRewardedAds::Outcome::Rewarded);
    http.Answer(uR"({"rewards":[],"next_available_at":"2026-03-02T12:00:00Z"})"_s);
    AwaitText(u"AlertPopup"_s, u"با موفقیت دریافت شد"_s);
    // The status is read even without a card, because the badge depends on it.
    http.Answer(uR"({"can_claim":false})"_s);
    EXPECT_THAT(happened, ElementsAre(u"badge 0"_s));
}

TEST_F(FreeRewardItemTest, ACardThatHasGoneStillSaysWhyNothingWasClaimed) {
    // A refusal that the reward isn't due yet has no card left to read the status again for.
    const std::pair<std::function<void()>, QString> endings[] = {
        {[this] { ads.End(FakeRewardedAds::Outcome::Dismissed); }, FreeRewardVideo::MustWatchToEndMessage},
        {[this] { ads.End(FakeRewardedAds::Outcome::Unavailable); }, FreeRewardVideo::AdUnavailableMessage},
        {[this] {
             ads.End(FakeRewardedAds::Outcome::Rewarded);
             // The refusal carries a message of its own, and the alert is expected to show that
             // text.
             http.Answer(uR"({"code":"daily_reward_closed","message":"جایزه تمام شد"})"_s, 400);
         },
         u"جایزه تمام شد"_s},
        {[this] {
             ads.End(FakeRewardedAds::Outcome::Rewarded);
             http.Refuse(u"daily_reward_not_ready"_s, 409);
         },
         {}},
    };
    ads.outcome = FakeRewardedAds::Outcome::Playing;
    for (const auto& [ending, alert] : endings) {
        auto gone = std::make_unique<FreeRewardItem>();
        gone->Setup(DailyStatus(Claimable), &service, &ads);
        gone->OnClaimClicked();
        gone.reset();
        ending();
        // An empty text marks the ending that must stay silent.
        if (alert.isEmpty()) {
            EXPECT_EQ(Find(u"AlertPopup"_s), nullptr);
        } else {
            AwaitText(u"AlertPopup"_s, alert);
        }
        // No ending may leave a request open. For the refusal this means no status read, unlike
        // with a living card.
        EXPECT_EQ(http.Unanswered(), 0) << alert.toStdString();
        // Without this, the alert from the third ending would still be found in the fourth, which
        // expects none.
        popups->CloseAllPopups();
    }
}

TEST_F(FreeRewardItemTest, TheWheelsEntryCountsDownAndOpensTheWheel) {
    auto& wheel = Register<LuckyWheelService>();
    const auto status = Json::Parse<std::optional<LuckyWheelStatusDto>>(
        uR"({"can_spin":false,"next_available_at":"2026-03-01T12:00:02Z",
            "slots":[{"currency_code":"COIN","amount":5},{"currency_code":"COIN","amount":9}]})"_s);
    EXPECT_TRUE(entry.Setup(status, &wheel, &ads));
    EXPECT_EQ(TextOf(u"luckyWheel/open"_s), u"۰۰:۰۰:۰۲"_s);
    clock.Advance(2s);
    EXPECT_EQ(entry.OpenButtonText(), u"بچرخون!"_s);
    // The countdown changes the entry's own status as well as its label, so the wheel opened below
    // can be spun without another read from the server.
    EXPECT_TRUE(entry.Status()->canSpin);
    EXPECT_TRUE(http.requests.isEmpty());

    Tap(u"luckyWheel/open"_s);
    Await(u"LuckyWheelPopup/spin"_s);
    EXPECT_TRUE(Find(u"LuckyWheelPopup/spin"_s)->isEnabled());

    // A status without slots gives no wheel to show, even when it allows a spin.
    EXPECT_FALSE(entry.Setup(Json::Parse<std::optional<LuckyWheelStatusDto>>(uR"({"can_spin":true})"_s), &wheel, &ads));
    EXPECT_FALSE(entry.Setup(std::nullopt, &wheel, &ads));
}

} // namespace
