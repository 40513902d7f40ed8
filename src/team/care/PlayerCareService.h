#pragma once

#include "foundation/events/EventSubscription.h"
#include "foundation/http/CachedDocument.h"
#include "team/care/PlayerCareRecords.h"

/// The energy drink and the clinic: reads their offer, and buys from it.
class PlayerCareService final : public IService {
public:
    PlayerCareService();

    /// Null while none is held.
    std::shared_ptr<PlayerCareOfferDto> CachedOffer(const QString& teamInstanceId) const {
        return _offer.Held(teamInstanceId);
    }

    /// Answers at once when that team's offer is held.
    void GetPlayerCareOffer(const QString& teamInstanceId, SharedCallback<PlayerCareOfferDto> callback,
                            FailureCallback onFailure);

    /// Also writes the next price into the held offer, for the screens that share it.
    void BuyEnergyDrink(const QString& teamInstanceId, Callback<BuyEnergyDrinkResultDto> callback,
                        FailureCallback onFailure);
    void TreatInjury(const QString& teamInstanceId, const QString& playerInstanceId,
                     Callback<TreatInjuryResultDto> callback, FailureCallback onFailure);

    void Invalidate() { _offer.Invalidate(); }

private:
    // These outlive the offer: a screen may buy from one that has been dropped since it was shown.
    QString _energyDrinkCurrency;
    QString _clinicCurrency;

    CachedDocument<PlayerCareOfferDto> _offer{[this](const PlayerCareOfferDto& offer) {
        _energyDrinkCurrency = offer.energyDrinkCurrency;
        _clinicCurrency = offer.clinicCurrency;
    }};

    EventSubscription _events;
};
