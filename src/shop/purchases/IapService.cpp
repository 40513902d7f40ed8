/*
 * Takes a purchase from the store's payment through a device record and the server's check to the
 * credit, and repeats that check later for payments left unverified. A purchase makes the provider
 * ready, pays, saves and verifies; the retry starts from the saved entries and the store's own
 * list and joins the same verification step. The flows share the ready flag and the provider, and
 * can interleave where they await. An error before the payment ends the purchase as failed or
 * cancelled; after it, the purchase counts as succeeded but unverified.
 */
#include "shop/purchases/IapService.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/text/CurrencyFormatter.h"
#include "platform/core/Log.h"
#include "platform/time/Timer.h"
#include "shop/purchases/IapStoreDetector.h"
#include "shop/purchases/IapVerificationService.h"
#include "shop/purchases/OfferReceiptLedger.h"
#include "shop/purchases/PendingIapPurchaseStorage.h"
#include "shop/purchases/VerifiedPurchase.h"

#include <QScopedValueRollback>
#include <QSet>

#include <stdexcept>

namespace {

const QString InitializationFailed = u"IAP initialization failed."_s;
const QString NotReady = u"IAP is not ready."_s;
/// What a cancelled operation reports where it is told rather than passed on.
const QString Cancelled = u"The operation was canceled."_s;

QString MessageOf(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

IapInitializationResult Failure(const QString& message) {
    return {.success = false, .errorMessage = message};
}

} // namespace

IapService::IapService(IapConfig config, IapProviderFactory createProvider)
    : _config(std::move(config)), _createProvider(std::move(createProvider)) {}

Task<IapInitializationResult> IapService::InitializeAsync(CancellationToken token) {
    if (_isReady) {
        co_return {.success = true};
    }
    // A second caller starts no provider of its own. Whether its wait ends by completion or by its
    // own token, the ready flag alone decides its answer, so it gets the general message rather
    // than the first caller's reason.
    if (_initialization) {
        try {
            co_await _initialization->Wait(token);
        } catch (const OperationCanceled&) {
        }
        co_return _isReady ? IapInitializationResult{.success = true} : Failure(InitializationFailed);
    }
    const Completion<> ended;
    _initialization = ended;
    const IapInitializationResult result = co_await RunInitializationAsync(token);
    // Cleared before the waiters are woken, so that one of them, or a later call, can start a new
    // attempt after a failure instead of waiting on the ended one.
    _initialization.reset();
    ended.Complete();
    co_return result;
}

Task<IapInitializationResult> IapService::RunInitializationAsync(CancellationToken token) {
    _activeStore = IapStoreDetector::Detect(_config);
    QString message;
    try {
        // Each attempt replaces the provider of the one before. Flows that await a provider
        // therefore hold their own shared pointer, which keeps it alive until their call returns.
        _provider = _createProvider(_activeStore, _config);
        if (!_provider) {
            co_return Failure(
                u"No IAP provider is available for store '%1'."_s.arg(IapStoreNames::Spelled(_activeStore)));
        }
        // One token for the provider, stopped by the caller or by the deadline, whichever comes
        // first. The callback and the timer are declared after the variables they capture, so they
        // are destroyed before them.
        std::stop_source bounded;
        const std::stop_callback followCaller(token, [&bounded] { bounded.request_stop(); });
        bool timedOut = false;
        Timer deadline;
        deadline.Once(std::chrono::seconds(_config.initializationTimeoutSeconds), [&bounded, &timedOut] {
            timedOut = true;
            bounded.request_stop();
        });
        try {
            const std::shared_ptr<IIapProvider> provider = _provider;
            co_await provider->InitializeAsync(bounded.get_token());
            _isReady = true;
            co_return {.success = true};
        } catch (const OperationCanceled&) {
            // Both causes arrive as the same exception; the flag tells them apart. With a limit of
            // 15 the message reads "The store did not answer within 15 s."
            message = timedOut ? u"The store did not answer within %1 s."_s.arg(_config.initializationTimeoutSeconds)
                               : Cancelled;
        }
    } catch (const std::exception& error) {
        message = MessageOf(error);
    }
    Log::Warning(u"[IAP] Initialization failed: "_s + message);
    co_return Failure(message);
}

Task<> IapService::EnsureReadyAsync(CancellationToken token) {
    if (_isReady) {
        co_return;
    }
    const IapInitializationResult result = co_await InitializeAsync(token);
    if (!result.success) {
        throw std::runtime_error((result.errorMessage.isEmpty() ? NotReady : result.errorMessage).toStdString());
    }
}

Task<QList<IapProductInfo>> IapService::GetProductsAsync(QStringList productIds, CancellationToken token) {
    co_await EnsureReadyAsync(token);
    const std::shared_ptr<IIapProvider> provider = _provider;
    QList<IapProductInfo> products = co_await provider->GetProductsAsync(productIds, token);
    for (const IapProductInfo& product : products) {
        // A product without an id is still returned, but can't be looked up later. A repeated
        // query overwrites the earlier entry, so the cache holds the latest price.
        if (!product.productId.isEmpty()) {
            _productInfoCache.insert(product.productId, product);
        }
    }
    co_return products;
}

Task<std::optional<IapProductInfo>> IapService::GetProductAsync(QString productId, CancellationToken token) {
    const QList<IapProductInfo> products = co_await GetProductsAsync({productId}, token);
    // Matched by id rather than taken as the first, so an answer that lacks the product gives
    // nullopt. The query also fills the price cache that the purchase events read.
    const auto found = std::ranges::find(products, productId, &IapProductInfo::productId);
    co_return found == products.cend() ? std::nullopt : std::optional(*found);
}

Task<IapPurchaseFlowResult> IapService::PurchaseAsync(QString productId, QString packageCode, CancellationToken token,
                                                      std::optional<OfferPurchaseMetadata> offerMetadata) {
    if (_isPurchasing) {
        Log::Warning(u"[IAP] Purchase of %1 refused: another one is under way."_s.arg(productId));
        co_return {.status = IapPurchaseStatus::Failed, .errorMessage = BusyMessage};
    }
    // No await lies between the check and this line, so no other purchase can slip in at a
    // suspension. The flag falls back to false on every exit, early returns and exceptions
    // included.
    const QScopedValueRollback purchasing(_isPurchasing, true);
    OfferReceiptLedger::Remember(offerMetadata);
    Analytics::Track(AnalyticsEvents::PurchaseStarted(productId, _activeStore, packageCode));

    IapPurchaseReceipt receipt;
    QString failure;
    try {
        co_await EnsureReadyAsync(token);
        const std::shared_ptr<IIapProvider> provider = _provider;
        receipt = co_await provider->PurchaseAsync(productId, packageCode, token);
    } catch (const OperationCanceled&) {
        Analytics::Track(AnalyticsEvents::PurchaseFailed(productId, _activeStore, packageCode, PurchaseErrorCanceled,
                                                         PurchaseErrorCanceled));
        co_return {.status = IapPurchaseStatus::Canceled, .errorMessage = CanceledMessage};
    } catch (const std::exception& error) {
        failure = MessageOf(error);
    }
    // Null means that no error was caught. An exception with an empty text gives an empty but
    // non-null string, so a test for emptiness would take it for a payment and save a blank
    // receipt.
    if (!failure.isNull()) {
        Log::Warning(u"[IAP] Purchase failed: "_s + failure);
        Analytics::Track(
            AnalyticsEvents::PurchaseFailed(productId, _activeStore, packageCode, failure, PurchaseErrorGeneric));
        co_return {.status = IapPurchaseStatus::Failed, .errorMessage = failure};
    }

    // Paid: from here on the purchase stays on the device until the server has verified it.
    PendingIapPurchaseStorage::Save(receipt, packageCode, offerMetadata);
    Analytics::Track(AnalyticsEvents::PurchaseCompleted(receipt.productId, receipt.store, packageCode, receipt.orderId,
                                                        AnalyticsPrice(receipt.productId), AnalyticsCurrency::Irr));
    // The money is taken by now, so neither an error nor a cancellation may report the purchase as
    // failed or cancelled. Both end as succeeded with `verified` false, and the saved entry is
    // left for RetryPendingVerificationsAsync.
    try {
        const VerifyIapPurchaseResultDto answer = co_await VerifyAsync(receipt, packageCode, token);
        co_return {
            .status = IapPurchaseStatus::Succeeded, .receipt = receipt, .verified = true, .profile = answer.profile};
    } catch (const OperationCanceled&) {
        failure = Cancelled;
    } catch (const std::exception& error) {
        failure = MessageOf(error);
    }
    Log::Warning(u"[IAP] Purchase succeeded but verification failed: "_s + failure);
    co_return {.status = IapPurchaseStatus::Succeeded, .errorMessage = failure, .receipt = receipt};
}

Task<QList<IapPendingVerificationResult>> IapService::RetryPendingVerificationsAsync(CancellationToken token) {
    const QList<PendingIapPurchaseEntry> entries = PendingIapPurchaseStorage::LoadAll();
    QList<IapPurchaseReceipt> receipts;
    for (const PendingIapPurchaseEntry& entry : entries) {
        receipts.append(PendingIapPurchaseStorage::ToReceipt(entry));
    }
    // The store isn't made ready here. Without it, or when its query fails or is cancelled, the
    // device's entries are still processed.
    if (_isReady && _provider) {
        QString failure;
        try {
            const std::shared_ptr<IIapProvider> provider = _provider;
            receipts.append(co_await provider->GetUnverifiedPurchasesAsync(token));
        } catch (const OperationCanceled&) {
            failure = Cancelled;
        } catch (const std::exception& error) {
            failure = MessageOf(error);
        }
        if (!failure.isNull()) {
            Log::Warning(u"[IAP] Failed to query store purchases: "_s + failure);
        }
    }

    QList<IapPendingVerificationResult> results;
    QSet<QString> seen;
    for (const IapPurchaseReceipt& receipt : receipts) {
        // The same purchase can come from the device and from the store. The store's name is part
        // of the key, so equal tokens of two stores stay two purchases.
        const QString key = IapStoreNames::Spelled(receipt.store) + u':' + receipt.purchaseToken;
        if (receipt.purchaseToken.isEmpty() || seen.contains(key)) {
            continue;
        }
        seen.insert(key);
        const auto entry = std::ranges::find_if(
            entries, [&receipt](const auto& pending) { return PendingIapPurchaseStorage::Matches(pending, receipt); });
        // The device's code wins. A purchase that only the store knows falls back to its payload,
        // which PurchaseAsync filled with the package code when it called the provider.
        const QString packageCode =
            entry != entries.cend() && !entry->packageCode.isEmpty() ? entry->packageCode : receipt.developerPayload;
        if (packageCode.isEmpty()) {
            Log::Warning(u"[IAP] Skipping pending purchase %1: package code is unknown."_s.arg(receipt.productId));
            continue;
        }
        IapPendingVerificationResult result{.productId = receipt.productId, .packageCode = packageCode};
        // An error becomes this purchase's result and the loop goes on. A cancellation isn't
        // caught and drops the results gathered so far, though purchases already verified stay
        // credited and their entries removed.
        try {
            const VerifyIapPurchaseResultDto answer = co_await VerifyAsync(receipt, packageCode, token);
            result.success = true;
            result.profile = answer.profile;
        } catch (const std::exception& error) {
            result.errorMessage = MessageOf(error);
            Log::Warning(
                u"[IAP] Pending purchase verification failed for %1: %2"_s.arg(receipt.productId, result.errorMessage));
        }
        results.append(result);
    }
    co_return results;
}

Task<VerifyIapPurchaseResultDto> IapService::VerifyAsync(IapPurchaseReceipt receipt, QString packageCode,
                                                         CancellationToken token) {
    VerifyIapPurchaseResultDto answer = co_await IapVerificationService::VerifyAsync(receipt, packageCode, token);
    // The order matters: the offer's metadata is read from the storage, so the entry may be
    // removed only after this. If the server's check throws, neither line runs and the entry
    // remains for a retry.
    VerifiedPurchase::Apply(answer, receipt, packageCode, PendingIapPurchaseStorage::MetadataFor(receipt, packageCode),
                            AnalyticsPrice(receipt.productId), this);
    PendingIapPurchaseStorage::Remove(receipt);
    // Consuming comes last, once the credit is applied. If it fails, the store still lists the
    // purchase as unconsumed, so a later retry with a ready store verifies it again, now by its
    // payload, and gets another chance to consume it.
    if (answer.shouldConsume) {
        co_await ConsumeAsync(receipt, token);
    }
    co_return answer;
}

Task<> IapService::ConsumeAsync(IapPurchaseReceipt receipt, CancellationToken token) {
    const std::shared_ptr<IIapProvider> provider = _provider;
    // Device entries can be verified before any initialization has made a provider; there is then
    // nothing to consume with.
    if (!provider) {
        co_return;
    }
    QString failure;
    try {
        co_await provider->ConsumeAsync(receipt, token);
    } catch (const OperationCanceled&) {
        failure = Cancelled;
    } catch (const std::exception& error) {
        failure = MessageOf(error);
    }
    if (!failure.isNull()) {
        Log::Warning(u"[IAP] Failed to consume purchase %1: %2"_s.arg(receipt.productId, failure));
    }
}

qint64 IapService::AnalyticsPrice(const QString& productId) const {
    // An id that no query has returned yields a default record with an empty price. A price that
    // can't be parsed counts as 0 too, so a 0 in the events can mean unknown as well as free.
    return CurrencyFormatter::TryParseAmount(_productInfoCache.value(productId).price).value_or(0);
}
