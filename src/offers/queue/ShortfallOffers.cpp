/*
 * Chains the server's activation, the conversion to a card and the queue's popup, and ends quietly
 * at the first step that yields nothing.
 */
#include "offers/queue/ShortfallOffers.h"

#include "offers/queue/OfferPresentationCoordinator.h"
#include "offers/service/ContextualOfferCardAdapter.h"
#include "offers/service/ContextualOfferService.h"

Task<> ShortfallOffers::ActivateAndShowAsync(ContextualOfferRequest context, QString /*playerName*/) {
    auto* offers = ServiceLocator::TryFind<ContextualOfferService>();
    if (!offers) {
        co_return;
    }
    const std::optional<ContextualOfferDto> offer = co_await offers->ActivateAsync(std::move(context));
    std::optional<LimitedOfferDto> card = offer ? ContextualOfferCardAdapter::Create(*offer) : std::nullopt;
    // Looked up after the activation has been awaited, so no pointer to the queue is held across
    // that wait.
    auto* queue = ServiceLocator::TryFind<OfferPresentationCoordinator>();
    if (card && queue) {
        co_await queue->ShowAsync(std::move(*card), false, false);
    }
}
