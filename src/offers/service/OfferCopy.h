#pragma once

#include "shop/service/ShopRecords.h"

/// The words of the contextual offers, and the order in which their popups come.
namespace OfferCopy {

/// The card's title by offer type; a special offer for any type that has no words of its own.
QString Title(const QString& offerType);

/// 0 for a shortfall, 1 before an important match, 2 after a match or for the clinic, 3 for anything else. Lower
/// values are shown first.
int Priority(const QString& offerType);

/// The button that leads back to the screen which the offer helps with; "continue" for any other.
QString DestinationLabel(const QString& destination);

/// What the assistant says over the card at this moment: the server's description when it has one, else an opening
/// that names the shortfall if there was one, and the time that is left, which counts down as it is asked again.
/// Empty without a card.
QString AssistantMessage(const LimitedOfferDto* card, Instant now);

/// The pack's own description by offer type, which names the injured player when there is one.
QString Description(const QString& offerType, const QString& playerName);

} // namespace OfferCopy
