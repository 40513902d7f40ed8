#pragma once

#include "platform/async/Task.h"
#include "shop/service/ShopRecords.h"

/// The front door of the offer popup, and the codes of the offers shown in this run, which stay shown until the game
/// quits.
namespace LimitedOfferPopupPresenter {

/// Through the offers' queue. True once a popup was shown and has closed; false at once for an offer without a code,
/// or without the queue or a popup stack.
Task<bool> ShowAsync(LimitedOfferDto offer, bool browseOffers, bool userInitiated);

bool HasBeenShown(const QString& code);
void MarkShown(const QString& code);

} // namespace LimitedOfferPopupPresenter
