#pragma once

#include "platform/async/Task.h"
#include "shop/purchases/IapRecords.h"

#include <QList>
#include <QStringList>

/// The one seam between the game and a store's billing. Every operation ends with its result or throws: a
/// `std::runtime_error` with the store's text or a time-out's, or `OperationCanceled` when the player cancels in the
/// store or the token is cancelled.
class IIapProvider {
public:
    virtual ~IIapProvider() = default;

    virtual IapStore Store() const = 0;
    virtual Task<> InitializeAsync(CancellationToken token) = 0;
    virtual Task<QList<IapProductInfo>> GetProductsAsync(QStringList productIds, CancellationToken token) = 0;
    /// Answers once the store has taken the payment.
    virtual Task<IapPurchaseReceipt> PurchaseAsync(QString productId, QString developerPayload,
                                                   CancellationToken token) = 0;
    /// The store's purchases that are paid and not consumed.
    virtual Task<QList<IapPurchaseReceipt>> GetUnverifiedPurchasesAsync(CancellationToken token) = 0;
    virtual Task<> ConsumeAsync(IapPurchaseReceipt receipt, CancellationToken token) = 0;
};
