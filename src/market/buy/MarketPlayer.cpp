/*
 * Builds the PlayerHolder of a market card or sheet from the plain fields of a listing.
 */
#include "market/buy/MarketPlayer.h"

#include "market/format/TransferMarketFormat.h"
#include "team/squad/PlayerPositionSigns.h"

#include <cmath>

PlayerHolder MarketPlayer::Of(const QString& name, float power, const QString& imageUrl, const QString& position,
                              const QString& bucket) {
    // The label prefers the bucket and falls back to one derived from the position, while the
    // colour comes from the position in both cases. A power of 82.5 becomes 82, and 83.5 becomes
    // 84.
    return {.name = name,
            // Halves go to the even neighbour, the rounding mode of every thread.
            .power = QString::number(std::lrint(power)),
            .photoUrl = imageUrl.isEmpty() ? QString() : PlayerHolder::PhotoUrl(imageUrl, name),
            .position = TransferMarketFormat::BucketLabel(
                bucket.isEmpty() ? TransferMarketFormat::BucketFromPosition(position) : bucket),
            .positionColor = PlayerPositionSigns::GetPositionSign(position)};
}
