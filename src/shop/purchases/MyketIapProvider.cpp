/*
 * Turns the billing plugin's signals into tasks that a caller can await. An operation takes the
 * lock of its kind, connects handlers that complete a one-time answer, only then calls the plugin,
 * and waits under a timeout and the caller's token. Leaving it by any path disconnects the
 * handlers first and frees the lock after, as locals go in reverse order. InitializeAsync must
 * succeed once before the other operations, which throw until then. A failure signal becomes an
 * exception, except in the query of unverified purchases, where it becomes an empty list.
 */
#include "shop/purchases/MyketIapProvider.h"

#include "platform/billing/BillingPlugin.h"
#include "platform/core/Log.h"
#include "shop/purchases/AwaitWithTimeout.h"

#include <stdexcept>
#include <variant>

namespace {

/// The one answer that an operation takes: its result or its failure.
template <class T>
using Answer = Completion<std::variant<std::exception_ptr, T>>;

/// The operation's handlers, which go with it however it ends.
struct Handlers {
    QList<QMetaObject::Connection> connections;

    // Runs on a result, a failure, a timeout and a cancellation alike. Without it, each call would
    // leave its lambdas connected to the plugin, and they would go on reacting to the signals of
    // later operations.
    ~Handlers() {
        for (const QMetaObject::Connection& connection : std::as_const(connections)) {
            QObject::disconnect(connection);
        }
    }
};

// Carries a failure from the signal handler, where it was only stored, into the waiting coroutine,
// where it is thrown.
template <class T>
Task<T> Receive(Answer<T> answer, CancellationToken token) {
    const std::variant<std::exception_ptr, T> outcome = co_await answer.Wait(token);
    // get_if gives null when the variant holds a result, so a stored failure is told from a T
    // without an exception of its own.
    if (const auto* failure = std::get_if<std::exception_ptr>(&outcome)) {
        std::rethrow_exception(*failure);
    }
    co_return std::get<T>(outcome);
}

// The answer is captured and passed on by value, so Receive's coroutine frame keeps its own handle
// and depends neither on this function's locals nor on the lambda.
template <class T>
Task<T> AwaitAnswer(Answer<T> answer, int timeoutSeconds, CancellationToken token) {
    return AwaitWithTimeout<T>([answer](CancellationToken linked) { return Receive(answer, linked); }, timeoutSeconds,
                               std::move(token));
}

/// The store's text, or the operation's own when the store gave none.
std::exception_ptr StoreFailure(const QString& failure, const char* fallback) {
    // Makes the exception without throwing it, so nothing unwinds through Qt's signal delivery. An
    // empty text from a failed consume gives "Myket consume failed."; "Item not owned" stays as it
    // is.
    return std::make_exception_ptr(
        std::runtime_error(failure.isEmpty() ? std::string(fallback) : failure.toStdString()));
}

// Looked up anew for each operation. Callers do so before they connect anything, so a missing
// plugin fails the task with no handlers to undo.
BillingPlugin& Plugin() {
    BillingPlugin* plugin = BillingPlugin::Instance();
    if (!plugin) {
        throw std::runtime_error("Myket billing is not supported.");
    }
    return *plugin;
}

} // namespace

// The initialization timeout also bounds both queries, and the purchase timeout also bounds
// consuming. A blank key is accepted here and refused by InitializeAsync.
MyketIapProvider::MyketIapProvider(QString publicKey, int initializationTimeoutSeconds, int purchaseTimeoutSeconds)
    : _publicKey(std::move(publicKey)),
      _initializationTimeoutSeconds(initializationTimeoutSeconds),
      _purchaseTimeoutSeconds(purchaseTimeoutSeconds) {}

// A call after a success goes through the plugin again; nothing in this class sets the ready flag
// back.
Task<> MyketIapProvider::InitializeAsync(CancellationToken token) {
    if (_publicKey.trimmed().isEmpty()) {
        throw std::runtime_error("Myket public key is not configured.");
    }
    // The holder needs a name: a temporary would give the lock back at the end of this statement,
    // and one signal could then complete the answers of two calls.
    const AsyncLock::Holder turn = co_await _initializations.Acquire(token);
    BillingPlugin& plugin = Plugin();
    // The lambdas capture copies of this, and completing a copy ends the wait on this one.
    const Answer<Done> answer;
    const Handlers handlers{{
        QObject::connect(&plugin, &BillingPlugin::billingSupported, [answer] { answer.Complete(Done()); }),
        QObject::connect(&plugin, &BillingPlugin::billingNotSupported,
                         [answer](const QString& failure) {
                             answer.Complete(StoreFailure(failure, "Myket billing is not supported."));
                         }),
    }};
    // Comes after the connections, as a signal sent before this call returns would otherwise reach
    // nobody.
    plugin.Initialize(_publicKey);
    co_await AwaitAnswer(answer, _initializationTimeoutSeconds, token);
    // Reached only after billingSupported: a failure, a timeout or a cancellation throws out of
    // the line above.
    _isReady = true;
}

Task<QList<IapProductInfo>> MyketIapProvider::GetProductsAsync(QStringList productIds, CancellationToken token) {
    EnsureReady();
    const AsyncLock::Holder turn = co_await _productQueries.Acquire(token);
    BillingPlugin& plugin = Plugin();
    const Answer<QList<IapProductInfo>> answer;
    const Handlers handlers{{
        QObject::connect(&plugin, &BillingPlugin::productDetailsReceived,
                         [answer](const QList<BillingProductDetail>& details) {
                             QList<IapProductInfo> products;
                             for (const BillingProductDetail& detail : details) {
                                 products.append({.productId = detail.productId,
                                                  .title = detail.title,
                                                  .description = detail.description,
                                                  .price = detail.price,
                                                  .type = detail.type});
                             }
                             // An empty list from the store is a result too, not a failure.
                             answer.Complete(products);
                         }),
        QObject::connect(&plugin, &BillingPlugin::productDetailsFailed,
                         [answer](const QString& failure) {
                             answer.Complete(StoreFailure(failure, "Failed to query Myket products."));
                         }),
    }};
    plugin.QueryProductDetails(productIds);
    co_return co_await AwaitAnswer(answer, _initializationTimeoutSeconds, token);
}

// Once the plugin has been asked, a timeout or a cancelled token ends only the wait here; nothing
// tells the plugin to stop the purchase.
Task<IapPurchaseReceipt> MyketIapProvider::PurchaseAsync(QString productId, QString developerPayload,
                                                         CancellationToken token) {
    EnsureReady();
    const AsyncLock::Holder turn = co_await _purchases.Acquire(token);
    BillingPlugin& plugin = Plugin();
    const Answer<IapPurchaseReceipt> answer;
    const Handlers handlers{{
        QObject::connect(&plugin, &BillingPlugin::purchaseSucceeded,
                         [answer, productId](const BillingPurchase& purchase) {
                             // Say the wait for "coins_1" timed out and "coins_2" is being bought:
                             // a late success for "coins_1" is logged and passed over, and the
                             // wait goes on until "coins_2" succeeds, a failure arrives or time
                             // runs out.
                             if (purchase.productId == productId) {
                                 answer.Complete(MapReceipt(purchase));
                             } else {
                                 Log::Info(u"[IAP] Passing over a Myket purchase of %1 while buying %2"_s.arg(
                                     purchase.productId, productId));
                             }
                         }),
        QObject::connect(&plugin, &BillingPlugin::purchaseFailed,
                         [answer](const QString& failure) {
                             // The signal brings only a text and no product id, so any purchase
                             // failure ends this wait. "Purchase canceled" throws
                             // OperationCanceled, "Network error" a runtime_error with that text,
                             // and an empty text a runtime_error with the fallback.
                             answer.Complete(IsUserCanceled(failure) ? std::make_exception_ptr(OperationCanceled())
                                                                     : StoreFailure(failure, "Myket purchase failed."));
                         }),
    }};
    plugin.Purchase(productId, developerPayload);
    co_return co_await AwaitAnswer(answer, _purchaseTimeoutSeconds, token);
}

Task<QList<IapPurchaseReceipt>> MyketIapProvider::GetUnverifiedPurchasesAsync(CancellationToken token) {
    EnsureReady();
    const AsyncLock::Holder turn = co_await _purchaseQueries.Acquire(token);
    BillingPlugin& plugin = Plugin();
    const Answer<QList<IapPurchaseReceipt>> answer;
    const Handlers handlers{{
        QObject::connect(&plugin, &BillingPlugin::purchasesReceived,
                         [answer](const QList<BillingPurchase>& purchases) {
                             QList<IapPurchaseReceipt> receipts;
                             for (const BillingPurchase& purchase : purchases) {
                                 // Purchases in any other state are left out, so the result can be
                                 // shorter than the store's list, or empty.
                                 if (purchase.purchaseState == 0) {
                                     receipts.append(MapReceipt(purchase));
                                 }
                             }
                             answer.Complete(receipts);
                         }),
        QObject::connect(&plugin, &BillingPlugin::purchasesQueryFailed,
                         [answer](const QString& failure) {
                             Log::Warning(u"[IAP] Failed to query Myket purchases: "_s + failure);
                             // Completed as a result, so the caller sees the same as with no
                             // purchases, and the warning is the only trace. A timeout or a
                             // cancellation still throws.
                             answer.Complete(QList<IapPurchaseReceipt>());
                         }),
    }};
    plugin.QueryPurchases();
    co_return co_await AwaitAnswer(answer, _initializationTimeoutSeconds, token);
}

Task<> MyketIapProvider::ConsumeAsync(IapPurchaseReceipt receipt, CancellationToken token) {
    EnsureReady();
    // The plugin is told what to consume by product id alone, so a receipt without one is refused
    // before it waits for the lock.
    if (receipt.productId.isEmpty()) {
        throw std::runtime_error("Cannot consume a Myket purchase without a product id.");
    }
    const AsyncLock::Holder turn = co_await _consumes.Acquire(token);
    BillingPlugin& plugin = Plugin();
    const Answer<Done> answer;
    const Handlers handlers{{
        QObject::connect(&plugin, &BillingPlugin::consumeSucceeded,
                         [answer](const BillingPurchase& /*purchase*/) { answer.Complete(Done()); }),
        QObject::connect(
            &plugin, &BillingPlugin::consumeFailed,
            [answer](const QString& failure) { answer.Complete(StoreFailure(failure, "Myket consume failed.")); }),
    }};
    plugin.Consume(receipt.productId);
    co_await AwaitAnswer(answer, _purchaseTimeoutSeconds, token);
}

// The plugin's record names no store, so it is set here. The ledger's key and the match with a
// pending entry both depend on it.
IapPurchaseReceipt MyketIapProvider::MapReceipt(const BillingPurchase& purchase) {
    return {.store = IapStore::Myket,
            .productId = purchase.productId,
            .purchaseToken = purchase.purchaseToken,
            .orderId = purchase.orderId,
            .packageName = purchase.packageName,
            .purchaseTime = purchase.purchaseTime,
            .originalJson = purchase.originalJson,
            .signature = purchase.signature,
            .developerPayload = purchase.developerPayload};
}

bool MyketIapProvider::IsUserCanceled(const QString& failure) {
    return failure.contains(u"cancel"_s, Qt::CaseInsensitive) || failure.contains(u"user"_s, Qt::CaseInsensitive);
}

// Operations call this before they take their lock, so a call made too early fails at once instead
// of queueing.
void MyketIapProvider::EnsureReady() const {
    if (!_isReady) {
        throw std::runtime_error("Myket provider is not initialized.");
    }
}
