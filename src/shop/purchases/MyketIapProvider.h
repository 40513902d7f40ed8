#pragma once

#include "platform/async/AsyncLock.h"
#include "platform/billing/BillingRecords.h"
#include "shop/purchases/IIapProvider.h"

/// The store's billing on the phone. Each request is answered by the first notification of its kind, whoever asked,
/// so the operations of each kind wait for one another.
class MyketIapProvider final : public IIapProvider {
public:
    MyketIapProvider(QString publicKey, int initializationTimeoutSeconds, int purchaseTimeoutSeconds);

    IapStore Store() const override { return IapStore::Myket; }
    Task<> InitializeAsync(CancellationToken token) override;
    Task<QList<IapProductInfo>> GetProductsAsync(QStringList productIds, CancellationToken token) override;
    /// Only a success for this product completes it: another one belongs to an earlier request.
    Task<IapPurchaseReceipt> PurchaseAsync(QString productId, QString developerPayload,
                                           CancellationToken token) override;
    /// A failure of the store's query gives none, with a warning.
    Task<QList<IapPurchaseReceipt>> GetUnverifiedPurchasesAsync(CancellationToken token) override;
    Task<> ConsumeAsync(IapPurchaseReceipt receipt, CancellationToken token) override;

    static IapPurchaseReceipt MapReceipt(const BillingPurchase& purchase);

    /// Any failure text that mentions a cancellation, or merely the user, counts as the player's cancel.
    static bool IsUserCanceled(const QString& failure);

private:
    void EnsureReady() const;

    QString _publicKey;
    int _initializationTimeoutSeconds;
    int _purchaseTimeoutSeconds;
    bool _isReady = false;

    AsyncLock _initializations;
    AsyncLock _productQueries;
    AsyncLock _purchaseQueries;
    AsyncLock _purchases;
    AsyncLock _consumes;
};
