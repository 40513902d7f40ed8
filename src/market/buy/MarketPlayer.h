#pragma once

#include "team/squad/PlayerHolder.h"

namespace MarketPlayer {

/// A footballer on a market card or sheet: his power as a whole number, and, on the colour of his position, his line
/// in words, the `bucket` when the server gives one. Without a picture folder there is no photo to ask for.
PlayerHolder Of(const QString& name, float power, const QString& imageUrl, const QString& position,
                const QString& bucket = {});

} // namespace MarketPlayer
