#pragma once

#include "foundation/services/ServiceLocator.h"
#include "platform/async/Task.h"
#include "shop/purchases/IapRecords.h"
#include "shop/service/ShopRecords.h"

#include <QObject>
#include <QSet>

/// The offers being bought, by code and activation, for the whole run and whichever card began it: a list that is
/// rebuilt, or a popup that is opened again, meanwhile shows them busy rather than buyable a second time.
class OfferPurchases final : public QObject, public IService {
    Q_OBJECT

public:
    /// Two cards show the same offer when their codes and the activations of their contextual offers agree.
    static QString Identity(const LimitedOfferDto& offer);

    bool IsBuying(const LimitedOfferDto& offer) const;

    /// Pays for the offer in the store. None, and nothing bought, while the same offer is being bought already.
    Task<std::optional<IapPurchaseFlowResult>> BuyAsync(LimitedOfferDto offer, CancellationToken token);

signals:
    /// A purchase began or ended, however it ended.
    void changed();

private:
    QSet<QString> _buying;
};
