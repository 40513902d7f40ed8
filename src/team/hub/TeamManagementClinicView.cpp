/*
 * Sums up the squad's injuries and energy for the hub and opens the full clinic from there. Setup
 * counts from the squad at once, then loads the care offer if somebody needs care; the offer's
 * arrival runs RefreshFromSquad again, so that the preview rows are built with it. When the popup
 * reports a change, the figures are counted anew and careBought tells the owner.
 */
#include "team/hub/TeamManagementClinicView.h"

#include "platform/core/Lifetime.h"
#include "team/care/PlayerCareService.h"
#include "team/squad/PlayerEnergy.h"
#include "ui/popups/PopupManager.h"

namespace {

constexpr int PreviewCount = 2;
constexpr QColor InjuredColor{224, 59, 59};
constexpr QColor HealthyColor{70, 179, 74};

} // namespace

void TeamManagementClinicView::Setup(const QString& teamInstanceId, ClinicPopup::Squad squad) {
    _teamInstanceId = teamInstanceId;
    // A null squad becomes an empty list, so that RefreshFromSquad can dereference it.
    _squad = squad ? std::move(squad) : std::make_shared<ClinicPopup::Squad::element_type>();
    RefreshFromSquad();
    if (!_teamInstanceId.isEmpty() && (_injuredCount > 0 || _needsEnergy)) {
        LoadOffer();
    }
}

QString TeamManagementClinicView::InjuredCount() const {
    return _injuredCount > 0 ? QString::number(_injuredCount) + u" مصدوم"_s : u"بدون مصدوم"_s;
}

QColor TeamManagementClinicView::InjuredCountColor() const {
    return _injuredCount > 0 ? InjuredColor : HealthyColor;
}

QString TeamManagementClinicView::EnergyDrinkCount() const {
    // Empty until an offer is there, and for an offer without a daily cap.
    return _offer && _offer->HasDailyCap()
               ? QString::number(_offer->EnergyDrinksLeft()) + u" عدد برای امروز باقی مانده"_s
               : QString();
}

void TeamManagementClinicView::OpenClinic() {
    if (_teamInstanceId.isEmpty()) {
        return;
    }
    // An offer that the service has dropped will do for a preview, but nothing may be sold at its prices.
    const bool isCurrent = _offer == ServiceLocator::Find<PlayerCareService>().CachedOffer(_teamInstanceId);
    PopupManager::Show<ClinicPopup>(_teamInstanceId, isCurrent ? _offer : nullptr, _squad,
                                    WhileAlive(this, [this] { OnClinicChanged(); }));
}

void TeamManagementClinicView::RefreshFromSquad() {
    const QList<TeamHubPlayerView> injured = ClinicInjuredItem::InjuredOf(*_squad);
    _injuredCount = injured.size();
    _needsEnergy = std::ranges::any_of(
        std::as_const(*_squad), [](const TeamHubPlayerView& player) { return player.energy < PlayerEnergy::Max; });
    // Only the rows are cut short: with five injured the count says 5 and the preview gets 2. The
    // offer may still be null here.
    _preview.Set(ClinicInjuredItem::Rows(injured.mid(0, PreviewCount), _offer.get()));
    emit changed();
}

void TeamManagementClinicView::LoadOffer() {
    // The flag is cleared on success and failure alike, or no later offer could load. A failure
    // keeps the former offer.
    if (std::exchange(_isLoadingOffer, true)) {
        return;
    }
    const auto onOffer = [this](const std::shared_ptr<PlayerCareOfferDto>& offer) {
        _isLoadingOffer = false;
        _offer = offer;
        RefreshFromSquad();
    };
    const auto onError = [this](const ApiFailure&) { _isLoadingOffer = false; };
    ServiceLocator::Find<PlayerCareService>().GetPlayerCareOffer(_teamInstanceId, WhileAlive(this, onOffer),
                                                                 WhileAlive(this, onError));
}

void TeamManagementClinicView::OnClinicChanged() {
    RefreshFromSquad();
    emit careBought();
}
