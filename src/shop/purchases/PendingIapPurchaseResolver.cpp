/*
 * Makes one pass over the purchases left unverified: it readies the purchase service, retries the
 * verifications, looks up the packs' names, and shows one popup per result. The names are fetched
 * once for the whole pass. Errors and cancellation end the pass here and don't reach the caller.
 */
#include "shop/purchases/PendingIapPurchaseResolver.h"

#include "platform/async/Completion.h"
#include "platform/core/Log.h"
#include "shop/purchases/IapService.h"
#include "shop/result/PurchaseResultPopup.h"
#include "shop/service/ShopService.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/PopupManager.h"

#include <QScopedValueRollback>

namespace {

// Shared by all calls and not atomic, so they must come from one thread.
bool IsRunning = false;

/// The packs' names by code, the server's packs' over the active limited offers'. Without the shop, none; after a
/// failed read, the offers' alone.
Task<QMap<QString, QString>> PackageNamesAsync() {
    QMap<QString, QString> names;
    auto* shop = ServiceLocator::TryFind<ShopService>();
    if (!shop) {
        co_return names;
    }
    const auto add = [&names](const ShopPackageDto& package) {
        if (!package.code.isEmpty() && !package.name.isEmpty()) {
            names.insert(package.code, package.name);
        }
    };
    // Goes first because insert replaces: the server's packs, added below, then win for a code
    // found in both.
    std::ranges::for_each(shop->ActiveLimitedOffers(), add);
    const Completion<QList<ShopPackageDto>> packages;
    // Both callbacks complete the wait. It has no token, so an outcome that completed nothing
    // would hold up the whole run.
    shop->GetShopPackages(
        [packages](const std::optional<ShopPackagesResponseDto>& answer) {
            packages.Complete(answer ? answer->packages : QList<ShopPackageDto>());
        },
        [packages](const ApiFailure&) { packages.Complete(); });
    std::ranges::for_each(co_await packages.Wait(), add);
    co_return names;
}

/// Ends once the popup is gone, or the token is cancelled; at once when none could be opened.
Task<> ShowAsync(IapPendingVerificationResult result, QMap<QString, QString> packageNames, CancellationToken token) {
    PurchaseResultPopup* popup = PopupManager::Show<PurchaseResultPopup>(
        result.success, packageNames.value(result.packageCode),
        result.success ? PendingIapPurchaseResolver::SuccessMessage : PendingIapPurchaseResolver::FailureMessage,
        AlertPopup::OkayText);
    if (!popup) {
        co_return;
    }
    const Completion<> gone;
    // Listens for the popup's destruction, so it doesn't matter how the popup was closed. Nothing
    // suspends between showing and connecting, so the signal can't be missed.
    QObject::connect(popup, &QObject::destroyed, [gone] { gone.Complete(); });
    co_await gone.Wait(token);
}

} // namespace

Task<> PendingIapPurchaseResolver::ResolveAndShowAsync(CancellationToken token) {
    auto* service = ServiceLocator::TryFind<IapService>();
    if (IsRunning || !service) {
        co_return;
    }
    // Set before the first co_await, so that a call made while this one is suspended sees it. It
    // goes back to false on every way out, an exception included.
    const QScopedValueRollback running(IsRunning, true);
    try {
        co_await service->InitializeAsync(token);
        const QList<IapPendingVerificationResult> results = co_await service->RetryPendingVerificationsAsync(token);
        // With no results there is nothing to name, which spares the request to the server.
        const QMap<QString, QString> packageNames =
            results.isEmpty() ? QMap<QString, QString>() : co_await PackageNamesAsync();
        for (const IapPendingVerificationResult& result : results) {
            if (token.stop_requested()) {
                break;
            }
            co_await ShowAsync(result, packageNames, token);
        }
    } catch (const OperationCanceled&) {
    } catch (const std::exception& error) {
        Log::Warning(u"[IAP] Pending purchase resolution failed: "_s + QString::fromUtf8(error.what()));
    }
}
