/*
 * Builds the card of an open bid and keeps its countdown text and its due state in step with the
 * server's clock. A bid without an answer time gets no countdown and never falls due.
 */
#include "market/buy/TransferMyOfferCard.h"

#include "foundation/http/ServerClock.h"
#include "market/format/MarketCountdown.h"
#include "market/format/TransferMarketFormat.h"

TransferMyOfferCard TransferMyOfferCard::Setup(OfferDto offer) {
    TransferMyOfferCard card;
    card.amount = TransferMarketFormat::Amount(offer.amount, offer.currency);
    card.amountColor = TransferMarketFormat::AmountColor(offer.currency);
    // The server's own flag wins; without one, only a bid that isn't a system offer gets the
    // button.
    card.canInstantAnswer = offer.canInstantAnswer.value_or(!offer.isSystemOffer);
    card.offer = std::move(offer);
    card.Tick();
    return card;
}

void TransferMyOfferCard::Tick() {
    if (!offer.resolveAt) {
        return;
    }
    const TimeSpan remaining = ServerClock::Until(*offer.resolveAt);
    // Worked out afresh on each tick, so a bid due at exactly zero can count again if the
    // remaining time grows.
    _isDue = remaining <= 0s;
    countdown = _isDue ? u"در حال بررسی…"_s : MarketCountdown::Text(remaining);
}
