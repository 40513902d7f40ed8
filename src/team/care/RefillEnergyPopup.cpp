/*
 * Loads the offer, shows its energy drink price and buys one drink on request. Open gets the offer
 * before any popup exists, so Setup starts with a price to show. A click then goes through
 * PlayerCareService, and success announces the squad change, closes the popup and runs the
 * opener's action, while failure leaves the popup open.
 */
#include "team/care/RefillEnergyPopup.h"

#include "foundation/images/IconRetrieverService.h"
#include "foundation/text/CurrencyFormatter.h"
#include "foundation/text/PersianDigits.h"
#include "team/care/PlayerCareService.h"
#include "team/management/TeamManagementEvents.h"
#include "team/seams/ShortfallOfferPresenter.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/Wait.h"

void RefillEnergyPopup::Open(const QString& teamInstanceId, Action<> onPurchased) {
    const Wait wait(u"در حال دریافت قیمت"_s);
    const auto show = [teamInstanceId,
                       onPurchased = std::move(onPurchased)](const std::shared_ptr<PlayerCareOfferDto>& offer) {
        PopupManager::Show<RefillEnergyPopup>(teamInstanceId, offer, onPurchased);
    };
    ServiceLocator::Find<PlayerCareService>().GetPlayerCareOffer(teamInstanceId, wait.Then(show), wait.OrAlert());
}

void RefillEnergyPopup::Setup(const QString& teamInstanceId, std::shared_ptr<PlayerCareOfferDto> offer,
                              Action<> onPurchased) {
    _teamInstanceId = teamInstanceId;
    _offer = std::move(offer);
    _onPurchased = std::move(onPurchased);
    emit changed();
}

// Reads the shared offer on each call, so a next price written there by BuyEnergyDrink shows up on
// the next read. Without an offer the text is empty.
QString RefillEnergyPopup::Price() const {
    return _offer
               ? ToPersianDigits(CurrencyFormatter::FormatAmount(_offer->energyDrinkPrice, _offer->energyDrinkCurrency))
               : QString();
}

QString RefillEnergyPopup::Currency() const {
    return _offer ? IconRetrieverService::IconOf(_offer->energyDrinkCurrency) : QString();
}

void RefillEnergyPopup::OnRefillClicked() {
    // The busy flag keeps a second click from buying another drink while the first request is
    // pending.
    if (_isBusy || _teamInstanceId.isEmpty()) {
        return;
    }
    const Action<> endRequest = BusyWait(this, &RefillEnergyPopup::_isBusy, u"در حال خرید"_s);
    // The popup may be gone when the answer arrives, so it is held weakly and the opener's action
    // is copied. The event and that action then still run without it.
    const auto onBought = [endRequest, self = QPointer(this),
                           onPurchased = _onPurchased](const BuyEnergyDrinkResultDto&) {
        endRequest();
        // The cached squad and line-up still show the tired players.
        ServiceLocator::Find<EventService>().PropagateEvent(TeamManagementChangedEvent(), {});
        if (self) {
            self->Close();
        }
        onPurchased();
    };
    const auto onFailed = [endRequest, self = QPointer(this)](const ApiFailure& failure) {
        endRequest();
        ShortfallOfferPresenter::Show(failure, self);
    };
    ServiceLocator::Find<PlayerCareService>().BuyEnergyDrink(_teamInstanceId, onBought, onFailed);
}
