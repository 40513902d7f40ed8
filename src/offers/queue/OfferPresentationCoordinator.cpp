/*
 * Runs popup jobs one after another and gives each requester a task that ends with its job. A
 * request either joins a job of the same identity or is appended, and a single drain loop then
 * waits for a clear screen, takes the most urgent job, opens it and waits until it has closed.
 * Offers are checked when their turn comes, not when they are queued. The loop, the queue, the
 * current job and the startup hold are shared state, changed between awaits without locks, so
 * calls belong on one thread.
 */
#include "offers/queue/OfferPresentationCoordinator.h"

#include "foundation/analytics/OfferAnalytics.h"
#include "foundation/http/ServerClock.h"
#include "offers/popup/LimitedOfferPopup.h"
#include "offers/popup/LimitedOfferPopupPresenter.h"
#include "offers/service/ContextualOfferService.h"
#include "offers/service/OfferCopy.h"
#include "platform/core/Log.h"
#include "shop/service/LimitedOfferPolicy.h"
#include "ui/popups/PopupManager.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUuid>

namespace {

// The activation wins over the code, so two activations of one package queue separately while a
// repeated request for one activation joins the first. Offers with neither share one identity.
QString Identity(const LimitedOfferDto& offer) {
    if (offer.contextualOffer && !offer.contextualOffer->activationId.isEmpty()) {
        return offer.contextualOffer->activationId;
    }
    return offer.code.isEmpty() ? u"invalid"_s : offer.code;
}

/// Also when the scene, and the popup with it, goes first. Ends a turn of the event loop later, so that what the
/// popup opens as it closes, such as a purchase's result, comes before the next popup of the queue.
Task<> WaitClosedAsync(QPointer<Popup> popup) {
    if (!popup || popup->IsClosed()) {
        co_return;
    }
    const Completion<> closed;
    popup->OnClosed([closed] {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [closed] { closed.Complete(); }, Qt::QueuedConnection);
    });
    QObject::connect(popup, &QObject::destroyed, [closed] { closed.Complete(); });
    co_await closed.Wait();
}

} // namespace

Task<bool> OfferPresentationCoordinator::EnqueueAsync(QString identity, int priority,
                                                      std::function<Task<Popup*>()> open) {
    // The running job has already left the queue, so it is compared separately. A caller who joins
    // gets that job's result, and its own priority and opener are dropped: a job queued at 5 stays
    // at 5 even if asked for again at 1.
    if (_current && _current->identity == identity) {
        return _current->completion.Wait();
    }
    for (const Job& job : _queue) {
        if (job.identity == identity) {
            return job.completion.Wait();
        }
    }
    _queue.append({.identity = std::move(identity), .priority = priority, .open = std::move(open), .completion = {}});
    // Copied before the drain starts, because draining may take the job out of the queue and leave
    // a reference to it dangling.
    const Completion<bool> completion = _queue.last().completion;
    Start(DrainAsync());
    return completion.Wait();
}

Task<bool> OfferPresentationCoordinator::ShowAsync(LimitedOfferDto offer, bool browseOffers, bool userInitiated) {
    const int priority = OfferCopy::Priority(offer.contextualOffer ? offer.contextualOffer->offerType : QString());
    // Read before the call, because the lambda moves the offer away and the order in which
    // arguments are evaluated is not fixed.
    QString identity = Identity(offer);
    return EnqueueAsync(std::move(identity), priority, [this, offer = std::move(offer), browseOffers, userInitiated] {
        return OpenAuthorizedAsync(offer, browseOffers, userInitiated);
    });
}

void OfferPresentationCoordinator::HoldStartup() {
    _startupBlocked = true;
}

void OfferPresentationCoordinator::ReleaseStartup() {
    _startupBlocked = false;
    // Jobs queued during the hold could not start a drain. If an earlier loop is still under way,
    // this one returns at once and that loop carries on.
    Start(DrainAsync());
}

Task<> OfferPresentationCoordinator::WaitForClearAsync(CancellationToken token) {
    // The state is tested again after each wake-up, since another popup may have opened or the
    // manager may have gone by the time this resumes.
    for (;;) {
        PopupManager* const popups = PopupManager::Instance();
        if (!popups || !popups->HasOpenPopups()) {
            break;
        }
        const Completion<> changed;
        // Serves as the context of both connections, so they are cut when this pass ends, also
        // when the wait throws.
        const QObject listening;
        connect(popups, &PopupManager::cleared, &listening, [changed] { changed.Complete(); });
        connect(popups, &QObject::destroyed, &listening, [changed] { changed.Complete(); });
        co_await changed.Wait(token);
    }
    // Without an open popup nothing above looks at the token, so a cancelled caller is stopped
    // here.
    ThrowIfCancelled(token);
}

Task<> OfferPresentationCoordinator::DrainAsync() {
    if (_draining || _startupBlocked) {
        co_return;
    }
    _draining = true;
    try {
        while (!_queue.isEmpty() && !_startupBlocked) {
            co_await WaitForClearAsync(Application::ExitToken());
            // A hold may have begun during the wait. The job has not been taken yet, so it stays
            // queued for ReleaseStartup.
            if (_startupBlocked) {
                break;
            }
            // Chosen only after the wait, so that a more urgent job queued meanwhile goes first.
            const Job job = TakeNext();
            _current = job;
            try {
                const QPointer<Popup> popup = co_await job.open();
                // Noted before the wait, because the pointer turns null when the popup is
                // destroyed and a shown popup would then count as not shown.
                const bool shown = popup != nullptr;
                co_await WaitClosedAsync(popup);
                job.completion.Complete(shown);
            } catch (const std::exception& exception) {
                Log::Warning(u"[Offers] Presentation skipped: "_s + QString::fromUtf8(exception.what()));
                // A failed job still answers its waiters, and the loop goes on with the next one.
                job.completion.Complete(false);
            }
            _current.reset();
        }
    } catch (const OperationCanceled&) {
        // The game quits: whoever waits for a job unwinds by the same token.
        _current.reset();
        _queue.clear();
    }
    _draining = false;
}

OfferPresentationCoordinator::Job OfferPresentationCoordinator::TakeNext() {
    // The first of equal minima is returned, which keeps the queueing order: priorities 2, 1, 1
    // yield index 1. The queue must not be empty; only the drain loop removes jobs, so its own
    // test still holds after the wait.
    const auto first = std::ranges::min_element(_queue, {}, &Job::priority);
    return _queue.takeAt(first - _queue.begin());
}

Task<Popup*> OfferPresentationCoordinator::OpenAuthorizedAsync(LimitedOfferDto offer, bool browseOffers,
                                                               bool userInitiated) {
    auto* offers = ServiceLocator::TryFind<ContextualOfferService>();
    // The offer may have run out or been bought while it stood in the queue.
    if (!offers || !IsCurrent(offer)) {
        co_return nullptr;
    }
    QString presentationId;
    if (!userInitiated) {
        const bool contextual = offer.contextualOffer.has_value();
        const OfferPresentationRequest request{
            .offerSource = contextual ? u"contextual_offer"_s : u"limited_offer"_s,
            .activationId = contextual ? std::optional(offer.contextualOffer->activationId) : std::nullopt,
            .shopPackageId = contextual ? std::nullopt : std::optional(offer.shopPackageId),
            .surface = u"popup"_s,
            .idempotencyKey = QUuid::createUuid().toString(QUuid::Id128),
        };
        std::optional<OfferPresentationResponse> response = co_await offers->PresentAsync(request);
        // Only a network error is worth a second try, and it reuses the request with its key, so
        // both sends name the same presentation. The failure code is read at once, before another
        // request can overwrite it.
        if (!response && offers->LastFailureCode() == ContextualOfferService::NetworkError) {
            response = co_await offers->PresentAsync(request);
        }
        if (!response || !response->allowed) {
            co_return nullptr;
        }
        presentationId = response->presentationId;
    }
    const PopupManager* const popups = PopupManager::Instance();
    // The server's answer took time, in which another popup may have opened or the offer may have
    // ended, so both are tested again.
    if (!popups || popups->HasOpenPopups() || !IsCurrent(offer)) {
        co_return nullptr;
    }
    auto* const popup = PopupManager::Show<LimitedOfferPopup>(offer, browseOffers);
    if (!popup) {
        co_return nullptr;
    }
    // Reached only once the popup exists, so a refused or skipped offer is not marked as shown.
    LimitedOfferPopupPresenter::MarkShown(offer.code);
    const std::optional<ContextualOfferDto>& contextual = offer.contextualOffer;
    OfferAnalytics::PopupOpened(offer.code, contextual ? std::optional(contextual->offerType) : std::nullopt,
                                contextual && contextual->context ? contextual->context->contextKey : QString(),
                                presentationId, userInitiated);
    emit opened(offer, presentationId);
    co_return popup;
}

bool OfferPresentationCoordinator::IsCurrent(const LimitedOfferDto& offer) const {
    if (offer.contextualOffer) {
        const auto* offers = ServiceLocator::TryFind<ContextualOfferService>();
        return offers && offers->IsActive(*offer.contextualOffer);
    }
    // Until the server's clock is known a shop offer does not count as current. The package id is
    // needed because the presentation request names the offer by it.
    return ServerClock::IsSynced() && LimitedOfferPolicy::IsActive(offer, ServerClock::UtcNow()) &&
           !offer.shopPackageId.isEmpty();
}
