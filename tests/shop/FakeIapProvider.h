#pragma once

#include "platform/async/Completion.h"
#include "shop/purchases/IapService.h"

#include <stdexcept>

/// How the store's billing answers in a test. A held operation waits for `gate`, or for its token.
struct StoreScript {
    enum class Answer { Succeed, Cancel, Fail, Hold };

    Answer initialize = Answer::Succeed;
    Answer purchase = Answer::Succeed;
    Answer query = Answer::Succeed;
    Answer consume = Answer::Succeed;
    Completion<> gate;

    QList<IapProductInfo> products;
    /// Answers the next purchases, in order; then each gets a token of its own.
    QList<IapPurchaseReceipt> receipts;
    QList<IapPurchaseReceipt> unconsumed;

    /// Each operation as "purchase coins_500 pack".
    QStringList calls;
    int providersMade = 0;
};

/// The store's billing as the script says.
class FakeIapProvider final : public IIapProvider {
public:
    explicit FakeIapProvider(StoreScript& script) : _script(script) {}

    IapStore Store() const override { return IapStore::Myket; }

    Task<> InitializeAsync(CancellationToken token) override {
        co_await Act(u"initialize"_s, _script.initialize, std::move(token));
    }

    Task<QList<IapProductInfo>> GetProductsAsync(QStringList productIds, CancellationToken token) override {
        co_await Act(u"products "_s + productIds.join(u','), Answer::Succeed, std::move(token));
        // A copy: co_return moves from a named lvalue that is not const.
        co_return QList(_script.products);
    }

    Task<IapPurchaseReceipt> PurchaseAsync(QString productId, QString developerPayload,
                                           CancellationToken token) override {
        co_await Act(u"purchase %1 %2"_s.arg(productId, developerPayload), _script.purchase, std::move(token));
        if (!_script.receipts.isEmpty()) {
            co_return _script.receipts.takeFirst();
        }
        const QString n = QString::number(_script.calls.filter(u"purchase "_s).size());
        co_return IapPurchaseReceipt{.store = IapStore::Myket,
                                     .productId = productId,
                                     .purchaseToken = u"token-"_s + n,
                                     .orderId = u"order-"_s + n,
                                     .developerPayload = developerPayload};
    }

    Task<QList<IapPurchaseReceipt>> GetUnverifiedPurchasesAsync(CancellationToken token) override {
        co_await Act(u"unconsumed"_s, _script.query, std::move(token));
        co_return QList(_script.unconsumed);
    }

    Task<> ConsumeAsync(IapPurchaseReceipt receipt, CancellationToken token) override {
        co_await Act(u"consume "_s + receipt.purchaseToken, _script.consume, std::move(token));
    }

private:
    using Answer = StoreScript::Answer;

    Task<> Act(QString call, Answer answer, CancellationToken token) {
        _script.calls.append(call);
        switch (answer) {
        case Answer::Succeed:
            break;
        case Answer::Cancel:
            throw OperationCanceled();
        case Answer::Fail:
            throw std::runtime_error("The store is unavailable.");
        case Answer::Hold:
            co_await _script.gate.Wait(std::move(token));
            break;
        }
    }

    StoreScript& _script;
};

/// The purchase service over the script's billing, registered as the game registers it.
inline IapService& RegisterIapService(StoreScript& script, IapConfig config = {}) {
    ServiceLocator::Register<IapService, IStoreBilling, IActiveStore>(
        std::make_unique<IapService>(config, [&script](IapStore, const IapConfig&) {
            ++script.providersMade;
            return std::make_unique<FakeIapProvider>(script);
        }));
    return ServiceLocator::Find<IapService>();
}

/// The server's answer to a verification that it accepts, with a wallet of that many coins.
inline QString Verified(int coins, bool shouldConsume = true) {
    return uR"({"profile":{"wallet":{"entries":[{"currency_code":"COIN","balance":%1}]}},"should_consume":%2})"_s
        .arg(coins)
        .arg(shouldConsume ? u"true"_s : u"false"_s);
}
