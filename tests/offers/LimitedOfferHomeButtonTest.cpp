/*
 * Places the home page's offer button in a window, answers the list of limited offers and reads
 * the label and countdown it shows. Time is moved by hand with Pass, and ProcessEvents then lets
 * the view catch up before it is read. Contextual offers come in through Activate and count
 * together with the limited ones, so a test that wants an empty button must have neither.
 */
#include "offers/home/LimitedOfferHomeButton.h"

#include "offers/OfferFixtures.h"
#include "offers/popup/LimitedOfferPopup.h"
#include "shop/ShopFixtures.h"

namespace {

/// The shop's limited offer as the server lists it, ending after `expiresIn`.
LimitedOfferDto Limited(const QString& code, TimeSpan expiresIn) {
    LimitedOfferDto offer = Offer(code, 0, expiresIn);
    offer.shopPackageId = u"shop-"_s + code;
    return offer;
}

class LimitedOfferHomeButtonTest : public OffersFixture {
protected:
    /// The button on the home page as the server lists these offers.
    void Show(const QList<LimitedOfferDto>& offers) {
        // The view was made from the button and has to go first, since the next line destroys the
        // old button.
        view.reset();
        button = std::make_unique<LimitedOfferHomeButton>();
        view = InPlace(*button);
        AnswerLimitedOffers(offers);
        ProcessEvents();
    }

    // The button counts as hidden when its item does not exist, not when it is merely invisible.
    bool IsShown() const { return Find(u"LimitedOfferHomeView"_s) != nullptr; }

    void TearDown() override {
        view.reset();
        button.reset();
        OffersFixture::TearDown();
    }

    std::unique_ptr<LimitedOfferHomeButton> button;
    std::unique_ptr<QQuickItem> view;
};

TEST_F(LimitedOfferHomeButtonTest, NamesItsOffersAndCountsDownToTheFirstEndUntilNoneIsLeft) {
    struct Case {
        QString name;
        QList<LimitedOfferDto> offers;
        QString label;
        QString timer;
    };
    // The countdown is written with the seconds first: 90 minutes, or 1:30:00, reads 00:30:01.
    // With several offers the label is plural and the timer follows the one that ends next.
    const QList<Case> cases{
        {u"none"_s, {}, {}, {}},
        {u"one"_s, {Limited(u"weekend"_s, 90min)}, u"پیشنهاد ویژه"_s, u"تا پایان: 00:30:01"_s},
        // Listed in the order of the server, which is not that of their ends.
        {u"two"_s,
         {Limited(u"weekend"_s, 2h), Limited(u"night"_s, 10min)},
         u"پیشنهادهای ویژه"_s,
         u"پایان پیشنهاد بعدی: 00:10:00"_s},
    };
    // The last case stays on screen, and the steps after the loop go on from its two offers.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name.toStdString());
        Show(test.offers);
        EXPECT_EQ(IsShown(), !test.offers.isEmpty());
        if (IsShown()) {
            EXPECT_EQ(TextOf(u"LimitedOfferHomeView/label"_s), test.label);
            EXPECT_EQ(TextOf(u"LimitedOfferHomeView/timer"_s), test.timer);
        }
    }

    // The night's offer ends: the next second's tick counts down to the weekend's, then nothing is left.
    Pass(10min + 1s);
    ProcessEvents();
    // Two hours less 10 minutes and 1 second leave 1:49:59, written 59:49:01. With one offer left
    // the label is singular again.
    EXPECT_EQ(TextOf(u"LimitedOfferHomeView/timer"_s), u"تا پایان: 59:49:01"_s);
    EXPECT_EQ(TextOf(u"LimitedOfferHomeView/label"_s), u"پیشنهاد ویژه"_s);
    Pass(2h);
    ProcessEvents();
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(view->implicitHeight(), 0);
}

TEST_F(LimitedOfferHomeButtonTest, APressOpensTheOfferEndingFirstToBrowseAllWithoutAskingTheServer) {
    // The contextual offer activated here has 30 minutes left against the weekend's two hours, so
    // it is the one counted down to and opened.
    Activate();
    Show({Limited(u"weekend"_s, 2h)});
    EXPECT_EQ(TextOf(u"LimitedOfferHomeView/timer"_s), u"پایان پیشنهاد بعدی: 00:30:00"_s);
    const qsizetype sent = http.requests.size();
    Tap(u"LimitedOfferHomeView"_s);
    Await(u"LimitedOfferPopup/card"_s);
    EXPECT_TRUE(TextOf(u"LimitedOfferPopup/offerPage"_s).endsWith(u"از 2"_s));
    EXPECT_NE(popups->GetPopup<LimitedOfferPopup>()->Card()->Offer()->contextualOffer, std::nullopt);
    EXPECT_EQ(http.requests.size(), sent) << "A press asks no leave";
}

TEST_F(LimitedOfferHomeButtonTest, AnOfferThatHasLeftTheListsOpensNothing) {
    Activate();
    Show({});
    ASSERT_TRUE(IsShown());
    // Called directly, because an offer that is in no list cannot be reached by a tap. The
    // activated contextual offer is what keeps the button shown.
    button->Open(ContextualCard(u"A9"_s));
    ProcessEvents();
    EXPECT_FALSE(popups->HasOpenPopups());
    EXPECT_TRUE(IsShown());
}

} // namespace
