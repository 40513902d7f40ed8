#include "devserver/market/MarketSeed.h"
#include "foundation/http/HttpManager.h"
#include "journeys/HubJourney.h"
#include "offers/popup/LimitedOfferPopup.h"
#include "offers/popup/LimitedOfferPopupPresenter.h"

#include <QDeadlineTimer>
#include <QQuickItem>
#include <QTimer>

namespace {

const QString Recovered = u"purchase credited"_s;
const QString NotVerified = u"purchase not verified"_s;
const QString Rewards = u"match rewards"_s;
const QString Specials = u"market specials"_s;
const QString Limited = u"limited offer"_s;
/// The contextual offer that the two injured starters bring.
const QString Clinic = u"clinic_bundle"_s;

/// The popups that the menu may bring up by itself, and the control that closes each.
const QList<std::pair<QString, QString>> StartupPopups{{u"PurchaseResultPopup"_s, u"okay"_s},
                                                       {u"MatchRewardsPopup"_s, u"confirm"_s},
                                                       {u"MarketOffersPopup"_s, u"close"_s},
                                                       {u"LimitedOfferPopup"_s, u"close"_s}};

/// How the player tells an open start-up popup from the others.
QString KindOf(const QString& frame, Popup& popup) {
    if (frame == u"PurchaseResultPopup") {
        return popup.property("success").toBool() ? Recovered : NotVerified;
    }
    if (frame == u"MatchRewardsPopup") {
        return Rewards;
    }
    if (frame == u"MarketOffersPopup") {
        return Specials;
    }
    const std::optional<LimitedOfferDto>& offer = static_cast<LimitedOfferPopup&>(popup).Card()->Offer();
    return offer && offer->contextualOffer ? offer->contextualOffer->offerType : Limited;
}

/// A coach back at the menu after a while: a coin pack paid for in a run that died before its verification was
/// answered, two rounds played since, special offers on the market, the shop's limited offers, and two injured
/// starters, who bring the clinic's offer. The next match is too far off for any offer that a match brings.
class StartupOrderJourney : public HubJourney {
protected:
    StartupOrderJourney() {
        QObject::connect(&_looks, &QTimer::timeout, [this] { Look(); });
    }

    /// Pays for the pack in a first run, which shows no limited offer, since a popup shows it once in a process, and
    /// sets the rest of the scene while the game is away.
    void ArrangeTheReturn() {
        server.Override(u"GET"_s, u"/shop/limited-offers"_s, devserver::ErrorResponse({500, u"internal_error"_s}),
                        devserver::Repeat::UntilCleared);
        server.Override(u"POST"_s, u"/iap/verify"_s, devserver::Hold());
        LaunchToMenu();
        PayForACoinPack();
        Await(u"the verification to reach the server"_s, [this] { return server.HeldCount() == 1; });
        Kill();
        server.ClearOverrides();

        Pass(9min);
        devserver::SeedMarket(server, Coach());
        Club().squad[5].injuredFor = 2;
        Club().squad[6].injuredFor = 2;
        for (devserver::Fixture& fixture : Season().fixtures) {
            if (fixture.kickoff > server.Now()) {
                fixture.kickoff = fixture.kickoff.addSecs(3 * 3600);
            }
        }
    }

    /// Starts the game again and closes each popup of the menu's start as it comes, expecting them in that order,
    /// each alone while it is open. Then the start is through, and nothing else has come.
    void ExpectOneAtATime(QStringList order, bool screenshots = false) {
        // The shop's limited offer comes once in a process, which an earlier test of this one may have taken.
        if (LimitedOfferPopupPresenter::HasBeenShown(u"weekend_offer"_s)) {
            order.removeAll(Limited);
        }
        const auto through = [this] { return log.lines.filter(u"The start-up popups are through"_s).size(); };
        const qsizetype throughBefore = through();
        Launch();
        _looks.start(5);
        Await(u"Menu"_s);
        for (qsizetype turn = 0; turn < order.size(); ++turn) {
            Await(order[turn], [&] { return _opened.size() > turn; });
            Settle();
            ASSERT_EQ(_opened, order.first(turn + 1)) << "With " << _opened[turn].toStdString() << " open.";
            ASSERT_EQ(_openNow.size(), 1);
            if (screenshots) {
                Screenshot(u"startup-%1-%2"_s.arg(turn + 1).arg(QString(_opened[turn]).replace(u' ', u'-')));
            }
            const auto& [frame, close] = _openNow.first();
            Tap(frame + u'/' + close);
            Await(u"the popup to close"_s, [this] { return _openNow.isEmpty(); });
        }
        Await(u"the start-up popups to be through"_s, [&] { return through() > throughBefore; });
        Settle();
        EXPECT_EQ(_opened, order);
        EXPECT_TRUE(_crowds.isEmpty()) << _crowds.join(u'\n').toStdString();
    }

private:
    /// Notes each start-up popup as it opens, and every look that finds more than one open.
    void Look() {
        if (!IsRunning()) {
            return;
        }
        QStringList kinds;
        _openNow.clear();
        for (const auto& [frame, close] : StartupPopups) {
            for (QQuickItem* item : FindAll(frame)) {
                auto* popup = item->property("popup").value<Popup*>();
                if (!popup || popup->IsClosing()) {
                    continue;
                }
                kinds.append(KindOf(frame, *popup));
                _openNow.append({frame, close});
                if (!popup->property("seenOpen").toBool()) {
                    popup->setProperty("seenOpen", true);
                    _opened.append(kinds.last());
                }
            }
        }
        if (kinds.size() > 1) {
            _crowds.append(kinds.join(u" + "_s));
        }
    }

    /// Until the game has its answers and what they let through has had its turns of the event loop.
    void Settle() {
        const QDeadlineTimer turns(150ms);
        Await(u"the answers"_s,
              [&] { return turns.hasExpired() && ServiceLocator::Find<HttpManager>().RequestsUnderWay() == 0; });
    }

    QTimer _looks;
    QStringList _opened;
    QList<std::pair<QString, QString>> _openNow;
    QStringList _crowds;
};

TEST_F(StartupOrderJourney, ThePopupsOfTheMenusStartComeOneAtATimeInTheirOrder) {
    ArrangeTheReturn();
    ExpectOneAtATime({Recovered, Rewards, Specials, Limited, Clinic}, true);
}

/// A step whose request fails, and the popup that it then shows or leaves out.
struct FailingStep {
    const char* name;
    const char* method;
    const char* path;
    QStringList order;
};

void PrintTo(const FailingStep& step, std::ostream* stream) {
    *stream << step.method << ' ' << step.path;
}

class StartupStepFailureJourney : public StartupOrderJourney, public testing::WithParamInterface<FailingStep> {};

TEST_P(StartupStepFailureJourney, LetsTheLaterPopupsComeInTheirOrder) {
    ArrangeTheReturn();
    server.Override(QString::fromLatin1(GetParam().method), QString::fromLatin1(GetParam().path),
                    devserver::ErrorResponse({500, u"internal_error"_s}), devserver::Repeat::UntilCleared);
    ExpectOneAtATime(GetParam().order);
}

const FailingStep FailingSteps[]{
    {"Verification", "POST", "/iap/verify", {NotVerified, Rewards, Specials, Limited, Clinic}},
    {"MatchRewardsClaim", "POST", "/match-rewards/claim", {Recovered, Specials, Limited, Clinic}},
    {"BuyList", "GET", "/market/buy-list", {Recovered, Rewards, Limited, Clinic}},
    {"LimitedOffers", "GET", "/shop/limited-offers", {Recovered, Rewards, Specials, Clinic}},
};

INSTANTIATE_TEST_SUITE_P(, StartupStepFailureJourney, testing::ValuesIn(FailingSteps),
                         [](const auto& step) { return step.param.name; });

} // namespace
