#pragma once

#include "foundation/http/HttpResponse.h"
#include "market/service/TransferMarketRecords.h"

/// The market's refusals and the sentences that the coach reads for them. Inside the market these win over the
/// football catalogue, and the server's own message is never shown.
namespace TransferMarketErrors {

inline constexpr auto ShopShortfall = "shop_shortfall"_L1;
inline constexpr auto ListingUnavailable = "listing_unavailable"_L1;
inline constexpr auto OfferUnavailable = "offer_unavailable"_L1;
inline constexpr auto OfferSlotsFull = "offer_slots_full"_L1;
inline constexpr auto SelfOffer = "self_offer"_L1;
inline constexpr auto ListingSlotsFull = "listing_slots_full"_L1;
inline constexpr auto SquadFloor = "squad_floor"_L1;
inline constexpr auto PlayerInStartingXi = "player_in_starting_xi"_L1;
inline constexpr auto PlayerAlreadyListed = "player_already_listed"_L1;
inline constexpr auto OfferSlotAlreadyOwned = "offer_slot_already_owned"_L1;
inline constexpr auto NoSupplyToRefresh = "no_supply_to_refresh"_L1;
inline constexpr auto OfferTooLow = "offer_too_low"_L1;
inline constexpr auto AskOutOfRange = "ask_out_of_range"_L1;
inline constexpr auto PlayerOnMarket = "player_on_market"_L1;
inline constexpr auto PlayerNotOnTeam = "player_not_on_team"_L1;

/// The sentence for a refusal: by its code, else the fallback, or the signed-out sentence for a 401.
QString Message(const HttpResponse& refusal, const QString& fallback);

/// The market's sentence for the code, else the football catalogue's, else the fallback.
QString MessageForCode(const QString& code, const QString& fallback);

/// What a "shop_shortfall" refusal says is missing. None when it says nothing readable.
std::optional<ShopShortfallDto> ParseShortfall(const HttpResponse& refusal);

} // namespace TransferMarketErrors
