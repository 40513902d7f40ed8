#pragma once

/// Registers the services of the contextual offers and fills the seams that the shop and the team leave for them.
void RegisterOffers();
