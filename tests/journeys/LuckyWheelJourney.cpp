#include "foundation/events/EventSubscription.h"
#include "foundation/text/CashTextGenerator.h"
#include "journeys/Journey.h"
#include "shop/rewards/LuckyWheelItem.h"
#include "shop/rewards/LuckyWheelPopup.h"
#include "ui/badges/NotificationBadgeEvent.h"
#include "ui/popups/PopupManager.h"

namespace {

const QString Wheel = u"LuckyWheelPopup/"_s;

class LuckyWheelJourney : public Journey {
protected:
    LuckyWheelJourney() {
        SeedClub();
        LaunchToMenu();
        _badges.On<NotificationBadgeEvent>([this](const NotificationBadgeEvent& event) {
            if (event.BadgeId == NotificationBadgeIds::Shop) {
                badges.append(event.Show);
            }
        });
    }

    /// The wheel's entry on the shop page.
    const LuckyWheelItem& Entry() const {
        return *Find(u"ShopPage/luckyWheel"_s)->property("item").value<LuckyWheelItem*>();
    }

    QList<bool> badges;

private:
    EventSubscription _badges;
};

TEST_F(LuckyWheelJourney, AWheelClosedMidSpinStillRecordsThePrize) {
    // The menu looks once, a moment after its start: the daily reward and the wheel are both ready.
    Await(u"the menu's look at the badge"_s, [&] { return !badges.isEmpty(); });
    EXPECT_EQ(badges.last(), true);

    Tap(u"navShop"_s);
    Tap(u"ShopPage/luckyWheel/open"_s);
    Screenshot(u"lucky-wheel-journey"_s);
    Tap(Wheel + u"spin"_s);
    Await(u"closeAd"_s);
    Pass(15s);
    auto* popup = PopupManager::Instance()->GetPopup<LuckyWheelPopup>();
    Await(u"the disc to turn"_s, [&] { return popup->WheelRotation() > 0; });
    badges.clear();
    Tap(Wheel + u"close"_s);
    AwaitGone(u"LuckyWheelPopup"_s);

    EXPECT_TRUE(server.State().shoppers[Coach().id].nextSpin.isValid());
    ASSERT_FALSE(Entry().Status()->canSpin);
    ASSERT_TRUE(Entry().Status()->nextAvailableAt);
    EXPECT_EQ(Entry().Status()->nextAvailableAt->ToUtc(), server.State().shoppers[Coach().id].nextSpin);
    AwaitText(u"header/coins"_s, QString::number(Wallet().coins));
    EXPECT_EQ(TextOf(u"header/cash"_s), CashTextGenerator::CashToText(Wallet().cash));
    // The daily reward still waits, so the badge stays.
    Await(u"the badge's check"_s, [&] { return !badges.isEmpty(); });
    EXPECT_EQ(badges.last(), true);

    // Opened again, the wheel counts down to the next free spin.
    Tap(u"ShopPage/luckyWheel/open"_s);
    Await(Wheel + u"spin"_s);
    EXPECT_FALSE(Find(Wheel + u"spin"_s)->isEnabled());
    EXPECT_EQ(TextOf(Wheel + u"subLabel"_s),
              u"چرخش رایگان بعدی به‌زودی فعال می‌شود"_s);
}

} // namespace
