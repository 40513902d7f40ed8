#pragma once

#include "shop/service/ShopRecords.h"

/// Turns a contextual offer into the card in which every offer view shows it.
namespace ContextualOfferCardAdapter {

/// A one-time card of the offer's package, named by its offer type, that carries the offer itself. None for an offer
/// that is invalid or sells nothing.
std::optional<LimitedOfferDto> Create(const ContextualOfferDto& offer);

} // namespace ContextualOfferCardAdapter
