#pragma once

#include "foundation/purchases/IActiveStore.h"
#include "foundation/services/StartupParticipants.h"
#include "platform/async/Completion.h"
#include "platform/core/Strings.h"
#include "shop/purchases/IIapProvider.h"
#include "shop/purchases/IapConfig.h"

#include <QHash>

#include <functional>

/// Makes the billing of a store. None for a store that has no provider.
using IapProviderFactory = std::function<std::unique_ptr<IIapProvider>(IapStore store, const IapConfig& config)>;

/// The store's billing as the game uses it: made ready once, asked for prices, and the purchase flow, in which a
/// payment is recorded on the device until the server has verified it and is credited only from the server's wallet.
/// One purchase runs at a time.
class IapService final : public IStoreBilling, public IActiveStore {
public:
    static inline const QString PurchaseErrorCanceled = u"canceled"_s;
    static inline const QString PurchaseErrorGeneric = u"error"_s;
    static inline const QString CanceledMessage = u"خرید لغو شد."_s;
    static inline const QString BusyMessage = u"خرید دیگری در جریان است."_s;

    IapService(IapConfig config, IapProviderFactory createProvider);

    bool IsReady() const { return _isReady; }
    /// Unknown until the first initialisation, which sets it first of all.
    IapStore ActiveStore() const override { return _activeStore; }

    /// Never throws. A call while another runs waits for that one, or for its own token.
    Task<IapInitializationResult> InitializeAsync(CancellationToken token) override;

    /// The store's answer as it came. Throws when the store can't be made ready, or fails.
    Task<QList<IapProductInfo>> GetProductsAsync(QStringList productIds, CancellationToken token);
    Task<std::optional<IapProductInfo>> GetProductAsync(QString productId, CancellationToken token);

    /// Never throws. A purchase asked for while another runs fails at once, without the store.
    Task<IapPurchaseFlowResult> PurchaseAsync(QString productId, QString packageCode, CancellationToken token,
                                              std::optional<OfferPurchaseMetadata> offerMetadata = {});

    /// Verifies once each purchase that the device holds as unverified, and, while the store is ready, each that the
    /// store holds as unconsumed, the device's first. In the order processed; throws only a cancellation.
    Task<QList<IapPendingVerificationResult>> RetryPendingVerificationsAsync(CancellationToken token);

private:
    Task<IapInitializationResult> RunInitializationAsync(CancellationToken token);
    /// Throws std::runtime_error with the initialisation's message.
    Task<> EnsureReadyAsync(CancellationToken token);
    /// Verifies, credits, forgets the pending entry and consumes when the server says so.
    Task<VerifyIapPurchaseResultDto> VerifyAsync(IapPurchaseReceipt receipt, QString packageCode,
                                                 CancellationToken token);
    /// A failure is only logged: the purchase is credited by then.
    Task<> ConsumeAsync(IapPurchaseReceipt receipt, CancellationToken token);
    /// The store's price of a product that a query has returned, in rial; else 0.
    qint64 AnalyticsPrice(const QString& productId) const;

    IapConfig _config;
    IapProviderFactory _createProvider;
    /// Shared with the flows that await it, as a later initialisation may replace it.
    std::shared_ptr<IIapProvider> _provider;
    QHash<QString, IapProductInfo> _productInfoCache;
    /// Ends when the initialisation under way does.
    std::optional<Completion<>> _initialization;
    bool _isReady = false;
    bool _isPurchasing = false;
    IapStore _activeStore = IapStore::Unknown;
};
