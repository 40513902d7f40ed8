/*
 * Answers each billing call from values made on the spot, without awaiting anything or reaching a
 * store. No purchase is remembered: the receipt is only handed to the caller, so the query for
 * unverified purchases finds nothing and consuming merely logs.
 */
#include "shop/purchases/EditorIapProvider.h"

#include "foundation/config/PackageId.h"
#include "platform/core/Log.h"
#include "platform/time/Clock.h"

#include <QDateTime>
#include <QUuid>

#include <stdexcept>

namespace {

// Thirty-two hex digits, without braces or hyphens.
QString NewGuid() {
    return QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace

Task<> EditorIapProvider::InitializeAsync(CancellationToken /*token*/) {
    if (!_enabled) {
        throw std::runtime_error("Editor IAP mock is disabled.");
    }
    // Nothing is awaited here, so this statement is what makes the function a coroutine; the error
    // above then reaches the caller through the awaited task.
    co_return;
}

Task<QList<IapProductInfo>> EditorIapProvider::GetProductsAsync(QStringList productIds, CancellationToken /*token*/) {
    QList<IapProductInfo> products;
    // One product per requested id, in the same order and with repeats kept: "a", "a" gives two
    // entries titled "Mock a".
    for (const QString& productId : std::as_const(productIds)) {
        products.append({.productId = productId,
                         .title = u"Mock "_s + productId,
                         .description = u"Editor mock product"_s,
                         .price = u"0"_s,
                         .type = u"inapp"_s});
    }
    co_return products;
}

Task<IapPurchaseReceipt> EditorIapProvider::PurchaseAsync(QString productId, QString developerPayload,
                                                          CancellationToken /*token*/) {
    Log::Info(u"[IAP] Editor mock purchase for "_s + productId);
    // The fresh token keeps two purchases of the same product apart, as IapService tells receipts
    // apart by store and token.
    co_return IapPurchaseReceipt{.store = IapStore::Editor,
                                 .productId = productId,
                                 .purchaseToken = u"editor-token-"_s + NewGuid(),
                                 .orderId = u"editor-order-"_s + NewGuid(),
                                 .packageName = PackageId,
                                 .purchaseTime = Clock::UtcNow().ToUtc().toMSecsSinceEpoch(),
                                 .originalJson = uR"({"mock":true})"_s,
                                 .signature = u"editor-signature"_s,
                                 .developerPayload = developerPayload};
}

Task<QList<IapPurchaseReceipt>> EditorIapProvider::GetUnverifiedPurchasesAsync(CancellationToken /*token*/) {
    co_return {};
}

Task<> EditorIapProvider::ConsumeAsync(IapPurchaseReceipt receipt, CancellationToken /*token*/) {
    Log::Info(u"[IAP] Editor mock consume for "_s + receipt.productId);
    co_return;
}
