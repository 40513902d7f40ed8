#pragma once

#include "foundation/events/EventSubscription.h"
#include "platform/async/Task.h"
#include "platform/time/FrameTicker.h"
#include "shop/page/ShopPackageItem.h"
#include "shop/page/StarterPackItemController.h"
#include "shop/rewards/FreeRewardItem.h"
#include "shop/rewards/LuckyWheelItem.h"
#include "ui/menu/Page.h"

#include <QPointer>
#include <QQmlListProperty>
#include <QSet>

#include <memory>
#include <vector>

struct ApiFailure;
class DailyRewardService;
class LuckyWheelService;

/// The shop among the menu's pages: the starter pack, the cash packs and the coin packs of the server, priced by the
/// store once it answers, bought through the store or, for a pack without a store product, in the game's money. The
/// packs load at the first showing and again after a verified purchase; an error waits for the next showing. Each
/// load replaces every card, and the new cards scale in one after another. Below them the free rewards, the daily
/// reward and the lucky wheel, are read once and count down only while the page is shown.
class ShopPage : public Page {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu scene")
    Q_PROPERTY(bool isLoading READ IsLoading NOTIFY changed)
    Q_PROPERTY(QString errorText READ ErrorText NOTIFY changed)
    Q_PROPERTY(StarterPackItemController* starter READ Starter NOTIFY changed)
    Q_PROPERTY(QQmlListProperty<ShopPackageItem> cashPacks READ CashPacks NOTIFY changed)
    Q_PROPERTY(QQmlListProperty<ShopPackageItem> coinPacks READ CoinPacks NOTIFY changed)
    /// The pictures of the packs by their place in their section, as the template draws them.
    Q_PROPERTY(QStringList cashPackIcons MEMBER _cashPackIcons)
    Q_PROPERTY(QStringList coinPackIcons MEMBER _coinPackIcons)
    Q_PROPERTY(FreeRewardItem* dailyReward READ DailyReward CONSTANT)
    Q_PROPERTY(LuckyWheelItem* luckyWheel READ LuckyWheel CONSTANT)
    Q_PROPERTY(bool showsDailyReward READ ShowsDailyReward NOTIFY freeRewardsChanged)
    Q_PROPERTY(bool showsLuckyWheel READ ShowsLuckyWheel NOTIFY freeRewardsChanged)

public:
    /// Between the entrances of two cards.
    static constexpr double ScaleInStagger = 0.06;
    static constexpr double ScaleInSeconds = 0.28;

    ShopPage();
    ~ShopPage() override;

    /// From the error panel: the load that the next showing would start.
    Q_INVOKABLE void Retry();

    bool IsLoading() const { return _loading; }
    QString ErrorText() const { return _errorText; }
    StarterPackItemController* Starter() const { return _starterItem; }
    QQmlListProperty<ShopPackageItem> CashPacks() { return {this, &_cashItems}; }
    QQmlListProperty<ShopPackageItem> CoinPacks() { return {this, &_coinItems}; }
    FreeRewardItem* DailyReward() { return &_dailyRewardItem; }
    LuckyWheelItem* LuckyWheel() { return &_luckyWheelItem; }
    bool ShowsDailyReward() const { return _dailyRewardHasContent; }
    bool ShowsLuckyWheel() const { return _luckyWheelHasContent; }

    /// An entrance's scale after that many seconds: it overshoots a little before it settles on 1.
    static double ScaleInAt(double seconds);

signals:
    void changed();
    /// Apart from `changed`, which makes the sections' cards anew.
    void freeRewardsChanged();

private:
    struct PendingAnimation {
        QPointer<ShopItem> item;
        int index = 0;
    };

    void OnPageShow() override;
    void OnPageHide() override;
    void SetShowing(bool isShowing);
    void LoadPacks();
    void OnPacksFailed(const ApiFailure& failure);
    void Build(QList<ShopPackageDto> packages);
    void Clear();
    void AddPacks(QList<ShopPackageItem*>& section, const QList<ShopPackageDto>& packages, const QStringList& icons,
                  bool (*isOfSection)(const QString&));
    void StartScaleIn();
    void StepScaleIn(double seconds);
    void FetchIapPrices(const QList<ShopPackageDto>& packages);
    Task<> ApplyIapPricesAsync(QStringList productIds, CancellationToken token);
    void OnBuy(ShopItem* item);
    void BuyAvatarPackage(ShopItem* item);
    Task<> BuyInStoreAsync(QPointer<ShopItem> item, bool isStarter, CancellationToken token);
    /// A one-time pack bought here stays away, also after a reload that still lists it.
    void RemoveBoughtOnce(const QString& code);
    void DropItem(ShopItem* item);
    void LoadFreeRewards();
    /// Sets `item` up with the service's status, and notes in `hasContent` whether it is to be shown.
    template <class Service, class Item>
    void LoadFreeReward(Service* service, Item& item, bool& hasContent, const QString& failureWarning);
    /// The pack cards, then the starter's.
    QList<ShopItem*> AllItems() const;

    bool _loaded = false;
    bool _loading = false;
    bool _isShowing = false;
    QString _errorText;
    /// Replaced by each price query, whose start cancels the one before.
    std::stop_source _pricesStop;
    /// Cancelled only as the page goes: a paid purchase must run to its end.
    std::stop_source _purchasesStop;
    QList<ShopPackageItem*> _cashItems;
    QList<ShopPackageItem*> _coinItems;
    QPointer<StarterPackItemController> _starterItem;
    QStringList _cashPackIcons;
    QStringList _coinPackIcons;
    std::vector<PendingAnimation> _pendingAnims;
    FrameTicker _layoutRoutine;
    int _framesToWait = 0;
    double _scaleInSeconds = 0;
    QSet<QString> _purchasedOneTimeCodes;
    DailyRewardService* _dailyRewardService = nullptr;
    LuckyWheelService* _luckyWheelService = nullptr;
    FreeRewardItem _dailyRewardItem;
    LuckyWheelItem _luckyWheelItem;
    bool _freeRewardsLoaded = false;
    /// Statuses asked for and not answered yet: a showing meanwhile doesn't ask again.
    int _freeRewardsAwaited = 0;
    bool _dailyRewardHasContent = false;
    bool _luckyWheelHasContent = false;
    EventSubscription _events;
};
