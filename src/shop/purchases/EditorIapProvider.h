#pragma once

#include "shop/purchases/IIapProvider.h"

/// Stands in for a store in the editor: answers at once with made-up products and receipts.
class EditorIapProvider final : public IIapProvider {
public:
    explicit EditorIapProvider(bool enabled) : _enabled(enabled) {}

    IapStore Store() const override { return IapStore::Editor; }
    /// Fails when the mock is disabled; the other operations answer all the same.
    Task<> InitializeAsync(CancellationToken token) override;
    Task<QList<IapProductInfo>> GetProductsAsync(QStringList productIds, CancellationToken token) override;
    Task<IapPurchaseReceipt> PurchaseAsync(QString productId, QString developerPayload,
                                           CancellationToken token) override;
    Task<QList<IapPurchaseReceipt>> GetUnverifiedPurchasesAsync(CancellationToken token) override;
    Task<> ConsumeAsync(IapPurchaseReceipt receipt, CancellationToken token) override;

private:
    bool _enabled;
};
