#include "offers/startup/MenuStartupPopupCoordinator.h"

#include "market/offers/MarketOffersState.h"
#include "offers/popup/LimitedOfferPopupPresenter.h"
#include "offers/queue/OfferPresentationCoordinator.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "shop/purchases/PendingIapPurchaseResolver.h"
#include "shop/service/ShopService.h"
#include "team/leagues/LeaguesService.h"
#include "team/rewards/MatchRewardsController.h"
#include "team/seams/IContextualOfferDetector.h"
#include "ui/tutorial/TutorialService.h"

namespace {

constexpr auto Prefix = "[MenuStartupPopupCoordinator] "_L1;

QString Message(const std::exception& failure) {
    return QString::fromUtf8(failure.what());
}

Task<QList<LimitedOfferDto>> NoOffers() {
    co_return {};
}

Task<bool> NothingQueued() {
    co_return false;
}

/// The offers that the menu brings up by itself keep out of a tour that the pages have begun, whose pointer they
/// would hide: a later return to the app, or a later start of the menu, may bring them.
bool IsTourPlaying() {
    const auto* tutorials = ServiceLocator::TryFind<TutorialService>();
    return tutorials && tutorials->IsPlaying();
}

MarketOffersState* MarketToAnnounce() {
    return IsTourPlaying() ? nullptr : ServiceLocator::TryFind<MarketOffersState>();
}

Task<> ReadBuyListAsync(MarketOffersState* market) {
    const auto* leagues = ServiceLocator::TryFind<LeaguesService>();
    co_await market->RefreshAsync(leagues ? leagues->TeamInstanceID() : QString());
}

Task<> DetectAsync() {
    if (auto* detector = ServiceLocator::TryFind<IContextualOfferDetector>()) {
        co_await detector->RefreshAndPresentAsync(nullptr);
    }
}

void ReleaseQueue() {
    if (auto* queue = ServiceLocator::TryFind<OfferPresentationCoordinator>()) {
        queue->ReleaseStartup();
    }
}

} // namespace

MenuStartupPopupCoordinator::MenuStartupPopupCoordinator(MatchRewardsController* matchRewards)
    : _matchRewards(matchRewards) {
    if (auto* queue = ServiceLocator::TryFind<OfferPresentationCoordinator>()) {
        queue->HoldStartup();
    }
    QMetaObject::invokeMethod(
        this,
        [this] {
            _started = true;
            Start(RunAsync(this, _scene.get_token()));
        },
        Qt::QueuedConnection);
    connect(Application::Instance(), &Application::backgroundChanged, this,
            &MenuStartupPopupCoordinator::OnBackgroundChanged);
}

MenuStartupPopupCoordinator::~MenuStartupPopupCoordinator() {
    _scene.request_stop();
    // A sequence that never began would leave the queue held for the rest of the run.
    if (!_started) {
        ReleaseQueue();
    }
}

Task<> MenuStartupPopupCoordinator::RunAsync(QPointer<MenuStartupPopupCoordinator> self, CancellationToken token) {
    try {
        co_await StepsAsync(self, token);
        Log::Info(Prefix + u"The start-up popups are through"_s);
    } catch (const OperationCanceled&) {
        // The scene has gone, or the game quits.
    } catch (const std::exception& failure) {
        Log::Warning(Prefix + u"Startup popup flow failed: "_s + Message(failure));
    }
    if (self) {
        self->_startupFinished = true;
    }
    ReleaseQueue();
}

Task<> MenuStartupPopupCoordinator::StepsAsync(QPointer<MenuStartupPopupCoordinator> self, CancellationToken token) {
    auto* shop = ServiceLocator::TryFind<ShopService>();
    Task<QList<LimitedOfferDto>> offers = shop ? shop->RefreshLimitedOffersAsync().Wait(token) : NoOffers();
    if (self && self->_matchRewards) {
        // Claimed meanwhile, and shown in its turn.
        self->_matchRewards->PreparePendingAsync();
    }
    co_await std::move(offers);

    // Paid and never verified: their results come before anything else, and may have bought an offer.
    co_await PendingIapPurchaseResolver::ResolveAndShowAsync(token);
    ThrowIfCancelled(token);
    if (shop) {
        co_await shop->RefreshLimitedOffersAsync().Wait(token);
    }

    // Shown by the scene, which may go meanwhile: the later steps run all the same.
    try {
        if (self && self->_matchRewards) {
            co_await self->_matchRewards->ShowPreparedAsync(token);
        }
    } catch (const OperationCanceled&) {
        Log::Warning(Prefix + u"Match rewards skipped: cancelled"_s);
    } catch (const std::exception& failure) {
        Log::Warning(Prefix + u"Match rewards skipped: "_s + Message(failure));
    }

    // Queued while the queue is held, so that it comes before whatever other screens queued meanwhile.
    Task<bool> market = NothingQueued();
    if (MarketOffersState* const state = MarketToAnnounce()) {
        co_await ReadBuyListAsync(state);
        market = state->QueuePreparedStartup();
    }
    ReleaseQueue();
    co_await std::move(market);

    const std::optional<LimitedOfferDto> primary = shop ? shop->PrimaryLimitedOffer() : std::nullopt;
    auto* queue = ServiceLocator::TryFind<OfferPresentationCoordinator>();
    if (primary && queue && !LimitedOfferPopupPresenter::HasBeenShown(primary->code) && !IsTourPlaying()) {
        co_await queue->ShowAsync(*primary, false, false);
    }
    co_await DetectAsync();
}

void MenuStartupPopupCoordinator::OnBackgroundChanged(bool isInBackground) {
    if (!isInBackground && _startupFinished) {
        Start(RefreshOnFocusAsync());
    }
}

Task<> MenuStartupPopupCoordinator::RefreshOnFocusAsync() {
    try {
        // The market's popup comes at most once in a launch: now, if there were no special offers at the start.
        if (MarketOffersState* const state = MarketToAnnounce(); state && ServiceLocator::TryFind<LeaguesService>()) {
            co_await ReadBuyListAsync(state);
            co_await state->QueuePreparedStartup();
        }
        co_await DetectAsync();
    } catch (const OperationCanceled&) {
        Log::Warning(Prefix + u"Focus refresh skipped: cancelled"_s);
    } catch (const std::exception& failure) {
        Log::Warning(Prefix + u"Focus refresh skipped: "_s + Message(failure));
    }
}
