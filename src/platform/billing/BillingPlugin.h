#pragma once

#include "platform/async/Task.h"
#include "platform/billing/BillingRecords.h"
#include "platform/core/ScopedInstance.h"
#include "platform/net/HttpClient.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

/// The store's billing on this device, as the store's library gives it to an app. Every request is answered by a
/// notification that anybody may listen to, possibly before the request returns. The store keeps the paid purchases
/// that the app hasn't consumed in a file of its own in the data folder, so they outlive the app.
class BillingPlugin final : public QObject, public ScopedInstance<BillingPlugin> {
    Q_OBJECT

public:
    /// The store's server, which takes every payment, is at `serverUrl`; the app is installed as `packageName`.
    BillingPlugin(QString serverUrl, QString packageName);
    ~BillingPlugin() override;

    void Initialize(const QString& publicKey);
    void QueryProductDetails(const QStringList& productIds);
    /// The purchases that the store holds for the app.
    void QueryPurchases();
    /// Opens the store's sheet over the app, where the player pays or cancels.
    void Purchase(const QString& productId, const QString& developerPayload);
    /// Of the purchase of that product that the store holds.
    void Consume(const QString& productId);

    /// True when the store made that signature of that purchase data.
    static bool IsSigned(const QString& originalJson, const QString& signature);

    // Controls, for the tests and the developer.

    /// From now on, until told otherwise.
    void SetAnswer(BillingRequest request, BillingAnswer answer, const QString& failure = {});
    /// Changes each purchase that a notification tells of, as a broken store may; the store keeps its own copy.
    void SetNoticeChange(void (*change)(BillingPurchase& purchase)) { _noticeChange = change; }
    /// As the store's server may change a held purchase later.
    void SetPurchaseState(const QString& productId, int state);
    bool IsSheetOpen() const { return _sheet != nullptr; }
    int Requests(BillingRequest request) const { return _requests.at(Index(request)); }
    /// The handlers that wait for an answer of that kind.
    int Listeners(BillingRequest request) const;

public slots:
    /// What the player presses on the open sheet.
    void Pay();
    void Cancel();

signals:
    void billingSupported();
    void billingNotSupported(const QString& failure);
    void productDetailsReceived(const QList<BillingProductDetail>& details);
    void productDetailsFailed(const QString& failure);
    void purchasesReceived(const QList<BillingPurchase>& purchases);
    void purchasesQueryFailed(const QString& failure);
    void purchaseSucceeded(const BillingPurchase& purchase);
    void purchaseFailed(const QString& failure);
    void consumeSucceeded(const BillingPurchase& purchase);
    void consumeFailed(const QString& failure);

private:
    using Failure = void (BillingPlugin::*)(const QString&);

    static constexpr int Kinds = 5;
    static int Index(BillingRequest request) { return static_cast<int>(request); }

    /// Counts the request and answers it as the controls say. True when it is the store's own to answer.
    bool Admit(BillingRequest request, Failure fail);
    void OpenSheet(const BillingProductDetail& product);
    void CloseSheet();
    BillingPurchase NewPurchase(const QString& productId, const QString& developerPayload) const;
    /// The store's server takes the payment before the store reports it.
    Task<> Register(BillingPurchase purchase);
    /// Tells the store's server again of a payment whose answer the store never heard, as it was closed meanwhile.
    Task<> Retell(BillingPurchase purchase);
    /// Keeps the payment among the untold ones until the store's server answers, and holds it once the server has
    /// taken it.
    Task<HttpReply> Tell(BillingPurchase purchase);
    void Load();
    void Save() const;
    /// The held purchases, as the controls say.
    void AnswerPurchases();
    /// As the controls say: not at all, once or twice, and changed or not.
    void Notify(BillingRequest request, const std::function<void()>& notify) const;
    BillingPurchase Told(BillingPurchase purchase) const;
    QList<BillingPurchase> Told(QList<BillingPurchase> purchases) const;

    QString _serverUrl;
    QString _packageName;
    bool _isInitialized = false;
    QList<BillingPurchase> _held;
    /// Paid on the sheet, and not yet answered by the store's server: told again once the app connects.
    QList<BillingPurchase> _untold;
    int _retelling = 0;
    bool _isQueryWaiting = false;
    std::array<int, Kinds> _requests{};
    std::array<std::pair<BillingAnswer, QString>, Kinds> _answers{};
    /// What the sheet is selling; it stays until the store's server has answered.
    std::optional<BillingPurchase> _order;
    /// The store's server has the payment and hasn't answered yet.
    bool _isPaying = false;
    QPointer<QQuickItem> _sheet;
    void (*_noticeChange)(BillingPurchase&) = nullptr;
};
