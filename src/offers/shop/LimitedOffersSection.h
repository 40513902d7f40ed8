#pragma once

#include "offers/popup/LimitedOfferCard.h"
#include "platform/async/Task.h"
#include "shop/purchases/IapRecords.h"
#include "shop/service/ShopRecords.h"

#include <QObject>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <stop_token>
#include <vector>

/// The shop page's offers: a card for each offer that can be shown now, made anew at every change of either offer list,
/// priced by one query of the store for all of them, and bought here with the result shown at once. It follows both
/// lists for as long as it lives and reads them from the server once as it is made. When an offer leaves, the page
/// scrolls back to its top, where the section stands; a new offer alone leaves the page where it is.
class LimitedOffersSection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made for the shop page's place for the offers")
    Q_PROPERTY(QQmlListProperty<LimitedOfferCard> cards READ Cards NOTIFY changed)
    /// The section's template in its page.
    Q_PROPERTY(QQuickItem* place MEMBER _place)

public:
    explicit LimitedOffersSection(const Page* page = nullptr);
    ~LimitedOffersSection() override;

    /// How an offer's purchase ended, in the result popup. A verified contextual offer's button leads on to the screen
    /// that the offer is about, once the popup has closed.
    static void ShowResult(const IapPurchaseFlowResult& result, const std::optional<LimitedOfferDto>& offer);

    QQmlListProperty<LimitedOfferCard> Cards() { return {this, &_cards}; }

signals:
    void changed();

private:
    void Rebuild();
    void ScrollPageToTop() const;
    Task<> RefreshAsync();
    Task<> LoadPricesAsync(QList<QPointer<LimitedOfferCard>> cards, CancellationToken token);
    static Task<> BuyAsync(QPointer<LimitedOfferCard> card);

    const Page* _page;
    QList<LimitedOfferCard*> _cards;
    QPointer<QQuickItem> _place;
    /// Reading a list may tell of its change, which then must not make the cards once more.
    bool _rebuilding = false;
    /// Replaced by each rebuild, which cancels the price query of the cards before.
    std::stop_source _pricesStop;
};
