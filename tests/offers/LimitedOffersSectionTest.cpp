/*
 * Puts the shop page's offer section in a window and checks the cards it lists, their store
 * prices, a purchase made from a card and the page's scroll position. The section merges two
 * server lists: the contextual offer is card 0 and the limited offers follow from card 1. Cards
 * are numbered by position, so the numbers shift when an offer leaves. Lists are answered after
 * the section is placed, and store prices come later still, so tests wait for a price before they
 * buy.
 */
#include "offers/shop/LimitedOffersSection.h"

#include "offers/OfferFixtures.h"
#include "offers/home/LimitedOfferHomeButton.h"
#include "shop/ShopFixtures.h"
#include "ui/screens/FeatureSlots.h"

#include <QQmlComponent>

namespace {

class LimitedOffersSectionTest : public OffersFixture {
protected:
    LimitedOffersSectionTest() {
        store.products = {{.productId = u"P_energy_pack"_s, .price = u"49,000 تومان"_s}};
        // The weekend offer shares its store product with the contextual offer, so two cards
        // depend on one price. An offer that keeps its own product, such as night, has no price in
        // this store.
        weekend.cost->iapProductId = u"P_energy_pack"_s;
    }

    /// The section on the shop page, as the server lists the contextual offer and these limited offers.
    void Show(const QList<LimitedOfferDto>& limited) {
        section = std::make_unique<LimitedOffersSection>();
        view = InPlace(*section);
        AnswerLimitedOffers(limited);
        // Answered by path, so it does not matter in which order the two list requests went out.
        http.AnswerTo(u"/active", uR"({"offers":[%1],"server_time":"2026-03-01T12:00:00Z"})"_s.arg(OfferJson()));
        ProcessEvents();
    }

    void TearDown() override {
        // The view was made from the section and goes before it, and both go before the base class
        // tears down its part.
        view.reset();
        section.reset();
        OffersFixture::TearDown();
    }

    QString PriceOf(int card) const { return TextOf(u"offer%1/buy"_s.arg(card)); }
    bool CanBuy(int card) const { return Find(u"offer%1/buy"_s.arg(card))->isEnabled(); }

    LimitedOfferDto weekend = Offer(u"weekend"_s, 1);
    std::unique_ptr<LimitedOffersSection> section;
    std::unique_ptr<QQuickItem> view;
};

TEST_F(LimitedOffersSectionTest, ListsEveryOfferAndPricesThemInOneQueryAskingEachProductOnce) {
    Show({weekend, Offer(u"night"_s, 2)});
    AwaitText(u"offer1/buy"_s, u"000,49"_s);
    EXPECT_EQ(TextOf(u"offer1/name"_s), u"weekend"_s);
    EXPECT_EQ(TextOf(u"offer2/name"_s), u"night"_s);
    // Three cards need two products: P_energy_pack serves cards 0 and 1 and is asked once. The
    // last query counts, as the lists arrive one after the other and an earlier query may cover
    // fewer offers.
    EXPECT_EQ(store.calls.filter(u"products"_s).last(), u"products P_energy_pack,P_night"_s);
    EXPECT_EQ(PriceOf(0), u"000,49 تومان"_s);
    EXPECT_EQ(PriceOf(1), u"000,49 تومان"_s);
    EXPECT_TRUE(CanBuy(0));
    EXPECT_TRUE(CanBuy(1));
    EXPECT_FALSE(CanBuy(2)) << "The store has no price for it";
    Screenshot(u"shop-offers-section"_s);
}

TEST_F(LimitedOffersSectionTest, TakesNoRoomWithoutOffersAndShowsTheFirstThatComes) {
    Show({});
    // Show always brings the contextual offer, so an empty section is reached by hiding its pack.
    offers.HidePurchased(u"energy_pack"_s);
    ProcessEvents();
    EXPECT_EQ(view->implicitHeight(), 0);
    EXPECT_FALSE(view->isVisible());
    shop.ReplaceLimitedOffers({weekend}, Clock::UtcNow());
    ProcessEvents();
    EXPECT_GT(view->implicitHeight(), 0);
    EXPECT_EQ(TextOf(u"offer0/name"_s), u"weekend"_s);
}

TEST_F(LimitedOffersSectionTest, AnOfferBoughtHereShowsItsResultAndLeavesEveryList) {
    Show({weekend});
    LimitedOfferHomeButton home;
    // The home button made just above needs the list answered again. It is never placed in the
    // window; its view is asked directly for the number of offers.
    AnswerLimitedOffers({weekend});
    ProcessEvents();
    ASSERT_EQ(home.View()->Count(), 2);
    AwaitText(u"offer1/buy"_s, u"000,49"_s);
    store.purchase = StoreScript::Answer::Hold;
    Tap(u"offer0/buy"_s);

    // A new list meanwhile makes the cards anew; the one being bought stays busy.
    offers.HidePurchased(u"elsewhere"_s);
    ProcessEvents();
    EXPECT_FALSE(CanBuy(0));
    EXPECT_TRUE(Find(u"offer0/loading"_s));
    store.gate.Complete();
    http.Answer(Verified(900));
    AwaitText(u"PurchaseResultPopup"_s, u"خرید با موفقیت انجام شد!"_s);
    // The bought contextual offer was card 0, so the weekend offer moves up to that number. It
    // stays although it shares the store product, since an offer is hidden by its pack.
    EXPECT_EQ(TextOf(u"offer0/name"_s), u"weekend"_s);
    EXPECT_FALSE(Find(u"offer1"_s));
    EXPECT_EQ(home.View()->Count(), 1);
}

TEST_F(LimitedOffersSectionTest, AnOfferThatLeavesScrollsThePageBackToTheSectionButANewOneLeavesItWhereItIs) {
    // The section's place at the top of a scrolling page, with the rest of the shop below it.
    Register<FeatureSlots>().Add<LimitedOffersSection>(u"shopOffers"_s);
    QQmlComponent component(&engine);
    // The slot's name has to match the one the section was registered under. The tall item below
    // gives a page of height 400 enough content to be scrolled to 600.
    component.setData(
        "import QtQuick; import QtQuick.Layouts; import Kickvale.Ui\n"
        "ScrollColumn { width: 360; height: 400; FeatureSlot { name: 'shopOffers'; Layout.fillWidth: true }"
        " Item { implicitHeight: 2000 } }",
        {});
    // The parent is given at creation, so the page is in the window from the start. If creation
    // fails the cast yields null, and the assertion prints the component's error.
    const std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{u"parent"_s, QVariant::fromValue(Window().contentItem())}})));
    ASSERT_TRUE(page) << component.errorString().toStdString();
    const LimitedOfferDto night = Offer(u"night"_s, 2);
    AnswerLimitedOffers({weekend, night});
    http.AnswerTo(u"/active", uR"({"offers":[%1],"server_time":"2026-03-01T12:00:00Z"})"_s.arg(OfferJson()));
    ProcessEvents();
    ASSERT_TRUE(Find(u"offer2"_s));

    struct Case {
        QString name;
        std::function<void()> change;
        bool backToTop;
    };
    // The cases run in order on one page, each starting from the lists the one before left: dawn
    // is added, nothing changes, the contextual offer goes, then weekend alone remains.
    const QList<Case> cases{
        {u"a new offer"_s, [&] { shop.ReplaceLimitedOffers({weekend, night, Offer(u"dawn"_s, 3)}, Clock::UtcNow()); },
         false},
        {u"the same offers again"_s, [&] { offers.HidePurchased(u"elsewhere"_s); }, false},
        {u"a contextual offer bought"_s, [&] { offers.HidePurchased(u"energy_pack"_s); }, true},
        {u"a limited offer dropped by the server"_s, [&] { shop.ReplaceLimitedOffers({weekend}, Clock::UtcNow()); },
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name.toStdString());
        // Scrolled down anew for each case, as the one before may have brought the page back to 0.
        page->setProperty("contentY", 600);
        test.change();
        ProcessEvents();
        EXPECT_EQ(page->property("contentY").toDouble(), test.backToTop ? 0 : 600);
    }
}

} // namespace
