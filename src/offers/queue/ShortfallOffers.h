#pragma once

#include "team/seams/IShortfallOffers.h"

/// After a paid action that failed for lack of money, and once its alert and screen have closed: the server activates
/// the offer of that situation, and its card goes through the queue as an automatic popup, asking the server's leave.
/// A failed activation or a refusal leaves the alert alone.
class ShortfallOffers final : public IShortfallOffers {
public:
    Task<> ActivateAndShowAsync(ContextualOfferRequest context, QString playerName) override;
};
