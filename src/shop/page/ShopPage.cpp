/*
 * Loads the packs, makes their cards and runs the purchases that the cards start. A load goes from
 * LoadPacks to Build, which drops the old cards, makes new ones, starts their entrance and asks
 * the store for prices; a buy goes from a card through OnBuy to the store or to the game's own
 * money. Answers can come after a reload or after the page has gone, so whatever waits for one
 * holds cards and page through QPointer or WhileAlive. _loaded and _loading decide whether a
 * showing starts a load.
 */
#include "shop/page/ShopPage.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/AnalyticsEvents.h"
#include "foundation/text/CurrencyFormatter.h"
#include "foundation/wallet/WalletAnalytics.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "shop/ads/AdManager.h"
#include "shop/purchases/IapService.h"
#include "shop/result/PurchaseResultPopup.h"
#include "shop/rewards/DailyRewardService.h"
#include "shop/rewards/LuckyWheelService.h"
#include "shop/service/ShopService.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/PopupManager.h"

#include <ranges>

namespace {

// `purchased` and `owned` hide only one-time packs; a repeatable pack stays on sale after it was
// bought. Codes bought here count at once, whatever the server's list says.
bool IsBoughtOnce(const ShopPackageDto& package, const QSet<QString>& boughtHere) {
    return boughtHere.contains(package.code) || (package.oneTimePurchase && (package.purchased || package.owned));
}

bool IsStarter(const ShopPackageDto& package) {
    return package.badge.toLower().contains(u"start"_s) || package.code.toLower().contains(u"starter"_s);
}

QString FirstCurrencyCode(const ShopPackageDto& package) {
    return package.items.isEmpty() ? QString() : package.items.first().currencyCode;
}

void ShowResult(bool success, const QString& detail, const QString& message) {
    PopupManager::Show<PurchaseResultPopup>(success, detail, message, AlertPopup::OkayText);
}

} // namespace

ShopPage::ShopPage()
    : _dailyRewardService(ServiceLocator::TryFind<DailyRewardService>()),
      _luckyWheelService(ServiceLocator::TryFind<LuckyWheelService>()) {
    SetShowing(false);
    // A verified purchase can change what is on sale. Out of sight, clearing _loaded is enough,
    // since the next showing loads again through Retry.
    _events.On<IapPurchaseVerifiedEvent>([this] {
        _loaded = false;
        if (_isShowing) {
            LoadPacks();
        }
    });
}

ShopPage::~ShopPage() {
    _pricesStop.request_stop();
    _purchasesStop.request_stop();
}

void ShopPage::Retry() {
    if (!_loaded && !_loading) {
        LoadPacks();
    }
}

double ShopPage::ScaleInAt(double seconds) {
    // u runs from -1 to 0. At 0 s the sum is 1 - 2.70158 + 1.70158 = 0, halfway at 0.14 s it is 1
    // - 0.338 + 0.425, about 1.09, and at 0.28 s it is 1. The lower bound catches a rounding error
    // below 0.
    const double u = std::clamp(seconds / ScaleInSeconds, 0.0, 1.0) - 1;
    return std::max(0.0, 1 + 2.70158 * u * u * u + 1.70158 * u * u);
}

void ShopPage::OnPageShow() {
    SetShowing(true);
    Analytics::Track(AnalyticsEvents::StoreOpen());
    Retry();
    // Asks again only when no status has come yet and none is under way, as after both calls
    // failed.
    if (!_freeRewardsLoaded && _freeRewardsAwaited == 0) {
        LoadFreeRewards();
    }
}

void ShopPage::OnPageHide() {
    SetShowing(false);
}

void ShopPage::SetShowing(bool isShowing) {
    _isShowing = isShowing;
    _dailyRewardItem.SetActive(isShowing);
    _luckyWheelItem.SetActive(isShowing);
}

void ShopPage::LoadPacks() {
    _loading = true;
    _errorText.clear();
    emit changed();
    ServiceLocator::Find<ShopService>().GetShopPackages(
        WhileAlive(this,
                   [this](const std::optional<ShopPackagesResponseDto>& answer) {
                       // An answer without a body counts as an empty shop, not as an error.
                       Build(answer ? answer->packages : QList<ShopPackageDto>());
                   }),
        WhileAlive(this, [this](const ApiFailure& failure) { OnPacksFailed(failure); }));
}

void ShopPage::OnPacksFailed(const ApiFailure& failure) {
    // _loaded stays false, so that Retry and the next showing can load again. Cards from an
    // earlier load stay, as only Build clears them.
    _loading = false;
    _errorText = failure.message;
    emit changed();
}

void ShopPage::Build(QList<ShopPackageDto> packages) {
    _loaded = true;
    _loading = false;
    Clear();
    // Filtered before the search for the starter, so that one already bought doesn't take its
    // place.
    packages.removeIf([this](const ShopPackageDto& package) { return IsBoughtOnce(package, _purchasedOneTimeCodes); });
    // Stable, so that packs of equal order keep the server's sequence.
    std::ranges::stable_sort(packages, {}, &ShopPackageDto::sortOrder);

    // Only the first match becomes the starter card; a further one is treated as an ordinary pack.
    const auto starter = std::ranges::find_if(packages, IsStarter);
    QList<ShopPackageDto> others;
    for (auto pack = packages.cbegin(); pack != packages.cend(); ++pack) {
        if (pack != starter) {
            others.append(*pack);
        }
    }
    if (starter != packages.cend()) {
        _starterItem = new StarterPackItemController();
        _starterItem->setParent(this);
        _starterItem->Setup(*starter, [this](ShopItem* item) { OnBuy(item); });
        _starterItem->SetScale(0);
        _pendingAnims.push_back({_starterItem.data(), 0});
    }
    // Cash goes first, so the entrance runs from the starter through cash to coins. A pack whose
    // first item is of neither kind gets no card here.
    AddPacks(_cashItems, others, _cashPackIcons, &CurrencyFormatter::IsCash);
    AddPacks(_coinItems, others, _coinPackIcons, &CurrencyFormatter::IsCoin);
    emit changed();
    StartScaleIn();
    FetchIapPrices(packages);
}

void ShopPage::Clear() {
    _layoutRoutine.Stop();
    _pendingAnims.clear();
    for (ShopItem* item : AllItems()) {
        // Deleted later, as the template may show the old cards until Build emits `changed`.
        item->deleteLater();
    }
    _cashItems.clear();
    _coinItems.clear();
    _starterItem.clear();
}

void ShopPage::AddPacks(QList<ShopPackageItem*>& section, const QList<ShopPackageDto>& packages,
                        const QStringList& icons, bool (*isOfSection)(const QString&)) {
    for (const ShopPackageDto& package : packages) {
        if (!isOfSection(FirstCurrencyCode(package))) {
            continue;
        }
        auto* item = new ShopPackageItem();
        item->setParent(this);
        item->Setup(package, [this](ShopItem* bought) { OnBuy(bought); });
        // The section's size is this card's place: with three pictures, the fourth pack keeps the
        // card's own.
        if (section.size() < icons.size()) {
            item->SetIcon(icons.at(section.size()));
        }
        item->SetScale(0);
        // The size before the push is the index: after a starter at 0 and two cash packs at 1 and
        // 2, the first coin pack gets 3 and starts 0.18 s in.
        _pendingAnims.push_back({item, static_cast<int>(_pendingAnims.size())});
        section.append(item);
    }
}

void ShopPage::StartScaleIn() {
    // The cards come in once the layout has placed them all, two frames on.
    _framesToWait = 2;
    _scaleInSeconds = 0;
    _layoutRoutine.Start([this](double seconds) { StepScaleIn(seconds); });
}

void ShopPage::StepScaleIn(double seconds) {
    // The time of the waiting frames doesn't count towards the entrance.
    if (_framesToWait > 0) {
        --_framesToWait;
        return;
    }
    _scaleInSeconds += seconds;
    bool running = false;
    for (const PendingAnimation& pending : _pendingAnims) {
        // Index 3 starts at 0.18 s and ends at 0.46 s. A card whose turn has not come has a
        // negative time, which still counts as running below; a deleted one doesn't hold up the
        // end.
        const double elapsed = _scaleInSeconds - pending.index * ScaleInStagger;
        if (pending.item && elapsed >= 0) {
            pending.item->SetScale(elapsed >= ScaleInSeconds ? 1 : ScaleInAt(elapsed));
        }
        running = running || (pending.item && elapsed < ScaleInSeconds);
    }
    if (!running) {
        _pendingAnims.clear();
        _layoutRoutine.Stop();
    }
}

void ShopPage::FetchIapPrices(const QList<ShopPackageDto>& packages) {
    _pricesStop.request_stop();
    // A stop source can't be taken back once stopped, so the new query needs a fresh one.
    _pricesStop = {};
    QStringList productIds;
    for (const ShopPackageDto& package : packages) {
        if (const QString id = package.IapProductId(); !id.isEmpty() && !productIds.contains(id)) {
            productIds.append(id);
        }
    }
    if (!productIds.isEmpty()) {
        Start(ApplyIapPricesAsync(productIds, _pricesStop.get_token()));
    }
}

// The ids come by value, because the coroutine outlives the call that started it.
Task<> ShopPage::ApplyIapPricesAsync(QStringList productIds, CancellationToken token) {
    const QPointer self(this);
    try {
        const QList<IapProductInfo> products =
            co_await ServiceLocator::Find<IapService>().GetProductsAsync(productIds, token);
        // During the wait the page may have gone, or a newer load may have replaced the cards and
        // cancelled this query.
        if (!self || token.stop_requested()) {
            co_return;
        }
        for (ShopItem* item : AllItems()) {
            const auto product = std::ranges::find(products, item->IapProductId(), &IapProductInfo::productId);
            if (!item->IapProductId().isEmpty() && product != products.cend()) {
                item->SetIapPrice(product->price);
            }
        }
    } catch (const OperationCanceled&) {
    } catch (const std::exception& error) {
        Log::Warning(u"[ShopPage] IAP price fetch failed, falling back to server prices: "_s +
                     QString::fromUtf8(error.what()));
        if (self && !token.stop_requested()) {
            for (ShopItem* item : AllItems()) {
                item->SetPriceFromServer();
            }
        }
    }
}

QList<ShopItem*> ShopPage::AllItems() const {
    QList<ShopItem*> items{_cashItems.cbegin(), _cashItems.cend()};
    items.append({_coinItems.cbegin(), _coinItems.cend()});
    if (_starterItem) {
        items.append(_starterItem);
    }
    return items;
}

void ShopPage::OnBuy(ShopItem* item) {
    item->SetBusy(true);
    if (item->IapProductId().isEmpty()) {
        BuyAvatarPackage(item);
        return;
    }
    const ShopPackageDto& package = item->GetPackage();
    Analytics::Track(AnalyticsEvents::PurchaseInitiated(item->IapProductId(), package.code, package.packageType,
                                                        package.price.value_or(0)));
    // The starter test is made now, since a reload during the purchase can replace _starterItem.
    Start(BuyInStoreAsync(item, item == _starterItem, _purchasesStop.get_token()));
}

void ShopPage::BuyAvatarPackage(ShopItem* item) {
    // Busy until the answer, so that a second tap doesn't pay again.
    const QString code = item->PackageCode();
    const auto settle = [item = QPointer(item)] {
        if (item) {
            item->SetBusy(false);
        }
    };
    // Not wrapped in WhileAlive: the purchase is done by then, so the wallet is updated even after
    // the page has gone. `this` is used only once `page` is known to live.
    ServiceLocator::Find<ShopService>().PurchaseAvatarPackage(
        code,
        [this, page = QPointer(this), code, settle](const std::optional<PurchaseAvatarShopResultDto>& result) {
            settle();
            if (result && result->profile) {
                WalletAnalytics::Apply(result->profile->wallet, AnalyticsResourceItemTypes::Shop, page.data(), code);
            }
            if (page) {
                _loaded = false;
                LoadPacks();
            }
        },
        [settle](const ApiFailure& failure) {
            settle();
            AlertPopup::Show(failure.message);
        });
}

Task<> ShopPage::BuyInStoreAsync(QPointer<ShopItem> item, bool isStarter, CancellationToken token) {
    const QPointer self(this);
    // Copied before the wait, since a reload may delete the card meanwhile.
    const ShopPackageDto package = item->GetPackage();
    const QString detail = isStarter ? package.name : ShopPackageItem::AmountText(package);
    try {
        const IapPurchaseFlowResult result =
            co_await ServiceLocator::Find<IapService>().PurchaseAsync(package.IapProductId(), package.code, token);
        if (result.IsCanceled()) {
            // Nothing to show.
        } else if (!result.IsSuccess()) {
            ShowResult(false, detail, result.errorMessage.isEmpty() ? u"خرید ناموفق بود"_s : result.errorMessage);
        } else if (!result.verified) {
            // Bought but not verified yet: shown as a success with a notice, and the pack isn't
            // removed here.
            ShowResult(
                true, detail,
                u"خرید ثبت شد و پس از تایید به حساب شما اعمال می‌شود."_s);
        } else {
            ShowResult(true, detail, u"خرید با موفقیت انجام شد!"_s);
            if (self && package.oneTimePurchase) {
                RemoveBoughtOnce(package.code);
            }
        }
    } catch (const OperationCanceled&) {
    } catch (const std::exception& error) {
        AlertPopup::Show(u"خطا در خرید: "_s + QString::fromUtf8(error.what()));
    }
    if (item) {
        item->SetBusy(false);
    }
}

void ShopPage::RemoveBoughtOnce(const QString& code) {
    _purchasedOneTimeCodes.insert(code);
    // AllItems returns a new list, so DropItem may shorten the sections during the loop.
    for (ShopItem* item : AllItems()) {
        if (item->PackageCode() == code) {
            DropItem(item);
        }
    }
    emit changed();
}

void ShopPage::DropItem(ShopItem* item) {
    _cashItems.removeOne(item);
    _coinItems.removeOne(item);
    if (item == _starterItem) {
        _starterItem.clear();
    }
    item->deleteLater();
}

template <class Service, class Item>
void ShopPage::LoadFreeReward(Service* service, Item& item, bool& hasContent, const QString& failureWarning) {
    if (!service) {
        return;
    }
    // Counted before the call, so that an answer given at once still brings the count back to 0.
    ++_freeRewardsAwaited;
    // `item` and `hasContent` are the page's own members, so the references hold as long as
    // WhileAlive lets the callback run.
    service->GetStatus(WhileAlive(this,
                                  [this, service, &item, &hasContent](const auto& status) {
                                      --_freeRewardsAwaited;
                                      _freeRewardsLoaded = true;
                                      if (status) {
                                          hasContent =
                                              item.Setup(status, service, ServiceLocator::TryFind<AdManager>());
                                          emit freeRewardsChanged();
                                      }
                                  }),
                       WhileAlive(this, [this, failureWarning](const ApiFailure& failure) {
                           // _freeRewardsLoaded stays as it is, so if the other call fails too,
                           // the next showing asks again.
                           --_freeRewardsAwaited;
                           Log::Warning(failureWarning + failure.message);
                       }));
}

void ShopPage::LoadFreeRewards() {
    LoadFreeReward(_dailyRewardService, _dailyRewardItem, _dailyRewardHasContent,
                   u"[ShopPage] Free rewards status failed: "_s);
    LoadFreeReward(_luckyWheelService, _luckyWheelItem, _luckyWheelHasContent,
                   u"[ShopPage] Lucky wheel status failed: "_s);
}
