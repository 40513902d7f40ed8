/*
 * Runs the clinic's two purchases and keeps its texts and rows in step with them. Setup takes the
 * squad and an offer, or loads the offer itself. Each purchase goes through BeginPurchase, which
 * marks the clinic busy and makes the pair of callbacks that PlayerCareService gets. Success
 * changes the local lists, asks for a new offer and tells the opener; failure leaves the lists
 * alone.
 */
#include "team/care/ClinicPopup.h"

#include "foundation/images/IconRetrieverService.h"
#include "foundation/text/PersianDigits.h"
#include "team/care/PlayerCareService.h"
#include "team/seams/ShortfallOfferPresenter.h"
#include "team/squad/PlayerEnergy.h"
#include "ui/popups/Wait.h"

#include <cmath>

namespace {

PlayerCareService& Care() {
    return ServiceLocator::Find<PlayerCareService>();
}

} // namespace

void ClinicPopup::Setup(const QString& teamInstanceId, std::shared_ptr<PlayerCareOfferDto> offer, Squad squad,
                        Action<> onChanged) {
    _teamInstanceId = teamInstanceId;
    _offer = std::move(offer);
    _squad = std::move(squad);
    // These are copies, so removing a treated player later doesn't touch the shared squad.
    _injured = ClinicInjuredItem::InjuredOf(*_squad);
    _onChanged = std::move(onChanged);
    if (_offer) {
        Refresh();
    } else {
        ReloadOffer();
    }
}

QString ClinicPopup::InjuredCount() const {
    return _injured.isEmpty() ? QString() : QString::number(_injured.size()) + u" مصدوم"_s;
}

QString ClinicPopup::EnergyDrinkCount() const {
    return _offer && _offer->HasDailyCap() ? QString::number(_offer->EnergyDrinksLeft()) + u" عدد مانده"_s : QString();
}

QString ClinicPopup::EnergyDrinkPrice() const {
    return _offer ? ToPersianDigits(_offer->energyDrinkPrice) : QString();
}

QString ClinicPopup::EnergyDrinkCurrency() const {
    return _offer ? IconRetrieverService::IconOf(_offer->energyDrinkCurrency) : QString();
}

QString ClinicPopup::AverageEnergy() const {
    // Also keeps the division below from a count of zero.
    if (_squad->isEmpty()) {
        return {};
    }
    double total = 0;
    for (const TeamHubPlayerView& player : std::as_const(*_squad)) {
        total += player.energy;
    }
    // Halves go to the even number.
    const auto average = static_cast<float>(total / static_cast<double>(_squad->size()));
    return ToPersianDigits(std::llrint(average)) + u'٪';
}

QString ClinicPopup::TeamEnergyPreview() const {
    // The average stands on the right, so the arrow points left.
    return _squad->isEmpty() ? QString() : AverageEnergy() + u" ← ۱۰۰٪"_s;
}

void ClinicPopup::OnTreatClicked(const QString& instanceId) {
    // Takes the id by value, because the purchase keeps this predicate until the answer comes,
    // long after the argument is gone.
    const auto isPatient = [instanceId](const TeamHubPlayerView& player) { return player.instanceId == instanceId; };
    const auto patient = std::ranges::find_if(_injured, isPatient);
    if (_isBusy || !_offer || instanceId.isEmpty() || patient == _injured.end()) {
        return;
    }
    const Purchase purchase =
        BeginPurchase(u"در حال درمان بازیکن"_s, patient->name, [this, isPatient] { _injured.removeIf(isPatient); });
    Care().TreatInjury(
        _teamInstanceId, instanceId, [purchase](const auto&) { purchase.onBought(); }, purchase.onFailed);
}

void ClinicPopup::OnEnergyDrinkClicked() {
    if (!CanBuyEnergyDrink()) {
        return;
    }
    // Writes through the shared pointer, so the opener's list is restored too.
    const Purchase purchase = BeginPurchase(u"در حال خرید"_s, {}, [this] {
        for (TeamHubPlayerView& player : *_squad) {
            player.energy = PlayerEnergy::Max;
        }
    });
    Care().BuyEnergyDrink(_teamInstanceId, [purchase](const auto&) { purchase.onBought(); }, purchase.onFailed);
}

void ClinicPopup::ReloadOffer() {
    // Drops the last error before the new attempt. An offer already held stays until its successor
    // arrives, so the prices don't vanish after a purchase.
    _offerError.clear();
    Refresh();
    const auto onOffer = [this](const std::shared_ptr<PlayerCareOfferDto>& offer) {
        _offer = offer;
        Refresh();
    };
    const auto onError = [this](const ApiFailure& failure) {
        _offerError = failure.message;
        Refresh();
    };
    Care().GetPlayerCareOffer(_teamInstanceId, WhileAlive(this, onOffer), WhileAlive(this, onError));
}

ClinicPopup::Purchase ClinicPopup::BeginPurchase(const QString& waitText, const QString& playerName, Action<> apply) {
    const Action<> endRequest = BusyWait(this, &ClinicPopup::_isBusy, waitText);
    // The answer may come after the popup is gone. The QPointer is null then and the lists are
    // skipped, but the copied onChanged still runs, as the purchase was made.
    const auto onBought = [endRequest, self = QPointer(this), apply = std::move(apply), onChanged = _onChanged] {
        // Ends the busy state first, so that the Refresh in ReloadOffer reports the buttons as
        // they now are.
        endRequest();
        if (self) {
            apply();
            self->ReloadOffer();
        }
        onChanged();
    };
    const auto onFailed = [endRequest, self = QPointer(this), playerName](const ApiFailure& failure) {
        endRequest();
        if (self) {
            self->Refresh();
        }
        // `self` may be null here, as the shortfall is shown even when the clinic is gone.
        ShortfallOfferPresenter::Show(failure, self, playerName);
    };
    return {onBought, onFailed};
}

void ClinicPopup::Refresh() {
    _rows.Set(ClinicInjuredItem::Rows(_injured, _offer.get()));
    emit changed();
}
