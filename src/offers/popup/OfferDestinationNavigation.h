#pragma once

#include "shop/service/ContextualOfferDto.h"

/// Takes the coach to the screen that a contextual offer is about.
namespace OfferDestinationNavigation {

/// "friendly" goes to the home page. Any other destination drops the team's cached documents and opens the team hub,
/// which then opens the formation, the tactics, the training or the clinic. Nothing without an offer, a menu or, for
/// the hub, a hub among its pages.
void Open(const std::optional<ContextualOfferDto>& offer);

} // namespace OfferDestinationNavigation
