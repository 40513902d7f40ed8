#pragma once

#include "offers/home/LimitedOfferHomeView.h"
#include "shop/service/ShopRecords.h"
#include "ui/menu/Countdown.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The home page's way into the offers: every offer that can be bought now, one button for all with the countdown of
/// the one that ends first, which a press opens in the offer popup, to step through them all. It follows both offer
/// lists for as long as it lives, reads the shop's offers once as it is made, and ticks only while it shows an offer on
/// its shown page.
class LimitedOfferHomeButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made for the home page's place for the offers")
    Q_PROPERTY(LimitedOfferHomeView* view READ View CONSTANT)

public:
    explicit LimitedOfferHomeButton(const Page* page = nullptr);

    /// Every offer that can be shown now, one for each package: the shop's active ones, over which a running contextual
    /// offer of the same package wins, and a later one over an earlier. By sort order, then expiry, then code.
    static QList<LimitedOfferDto> CollectOffers(const QList<LimitedOfferDto>& limited,
                                                const QList<ContextualOfferDto>& contextual, Instant now);
    /// The same of the registered services' lists; a missing service gives no offers.
    static QList<LimitedOfferDto> CollectOffers(Instant now);

    LimitedOfferHomeView* View() { return &_view; }

    /// Collects the offers anew and shows them.
    void Refresh();
    /// Opens the popup on the offer as it stands in the lists now; when it has gone, refreshes instead.
    void Open(const LimitedOfferDto& offer);

private:
    void Display(QList<LimitedOfferDto> offers, Instant now);
    void OnTick();

    LimitedOfferHomeView _view;
    Countdown _countdown;
    /// Reading a list may tell of its change, which then must not collect the offers once more.
    bool _refreshing = false;
};
