/*
 * Fetches a team's energy drink and clinic offer through a cached document and sends the two
 * purchases made from it. After a successful purchase the cached offer is dropped first, then the
 * wallet is charged, and the caller's callback runs last, so code reacting to the purchase cannot
 * pick up the old offer. The currency charged comes from fields filled when an offer loads, not
 * from the purchase result.
 */
#include "team/care/PlayerCareService.h"

#include "foundation/analytics/AnalyticsVocabulary.h"
#include "foundation/wallet/ChargeWallet.h"
#include "team/leagues/LeagueEvents.h"
#include "team/management/TeamManagementEvents.h"

using Api::TeamPath;

PlayerCareService::PlayerCareService() {
    // A played match or a new season changes who needs care, and at what price.
    _events.On<TeamStatusChangedEvent>([this] { Invalidate(); });
}

void PlayerCareService::GetPlayerCareOffer(const QString& teamInstanceId, SharedCallback<PlayerCareOfferDto> callback,
                                           FailureCallback onFailure) {
    _offer.Get(teamInstanceId,
               {u"GET"_s, TeamPath(teamInstanceId, u"/player-care"_s), u"خطا در دریافت اطلاعات درمانگاه"_s},
               std::move(callback), std::move(onFailure));
}

void PlayerCareService::BuyEnergyDrink(const QString& teamInstanceId, Callback<BuyEnergyDrinkResultDto> callback,
                                       FailureCallback onFailure) {
    // The currency is copied when the request is sent, so an offer that loads while the purchase
    // is pending cannot change which currency is charged.
    const auto onBought = [this, callback, teamInstanceId,
                           currency = _energyDrinkCurrency](const BuyEnergyDrinkResultDto& result) {
        // This has to come before Invalidate(), after which the offer can no longer be looked up.
        // Screens holding the same shared object then read the next price from it.
        if (const auto offer = CachedOffer(teamInstanceId)) {
            offer->energyDrinkPrice = result.nextPrice;
        }
        Invalidate();
        ChargeWallet(currency, result.pricePaid, AnalyticsPlayerCareReasons::EnergyDrink, this);
        callback(result);
    };
    const auto context = ContextualOfferRequest::Create(u"energy_shortfall"_s, teamInstanceId);
    Api::Send<BuyEnergyDrinkResultDto>({u"POST"_s, TeamPath(teamInstanceId, u"/player-care/energy-drink"_s),
                                        u"خطا در خرید نوشیدنی انرژی‌زا"_s},
                                       onBought, Api::Offering(context, std::move(onFailure)));
}

void PlayerCareService::TreatInjury(const QString& teamInstanceId, const QString& playerInstanceId,
                                    Callback<TreatInjuryResultDto> callback, FailureCallback onFailure) {
    const auto onTreated = [this, callback, currency = _clinicCurrency](const TreatInjuryResultDto& result) {
        Invalidate();
        ChargeWallet(currency, result.pricePaid, AnalyticsPlayerCareReasons::ClinicTreatment, this);
        // The treatment is announced here, after Invalidate(), so listeners that ask for the offer
        // again do not get the one from before it. BuyEnergyDrink sends no such event and leaves
        // that to its caller.
        ServiceLocator::Find<EventService>().PropagateEvent(TeamManagementChangedEvent(), this);
        callback(result);
    };
    auto context = ContextualOfferRequest::Create(u"clinic_shortfall"_s, teamInstanceId, playerInstanceId);
    context.playerInstanceId = playerInstanceId;
    Api::Send<TreatInjuryResultDto>(
        {u"POST"_s, TeamPath(teamInstanceId, u"/player-care/treat/"_s + Api::Segment(playerInstanceId)),
         u"خطا در درمان بازیکن"_s},
        onTreated, Api::Offering(context, std::move(onFailure)));
}
