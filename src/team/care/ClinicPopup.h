#pragma once

#include "foundation/http/Api.h"
#include "team/care/ClinicInjuredItem.h"
#include "ui/kit/lists/RowModel.h"
#include "ui/popups/Popup.h"

/// Sells the treatment of injured footballers and the energy drink for the whole squad.
class ClinicPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QAbstractItemModel* injured READ Injured CONSTANT)
    Q_PROPERTY(QString injuredCount READ InjuredCount NOTIFY changed)
    Q_PROPERTY(bool hasOffer READ HasOffer NOTIFY changed)
    Q_PROPERTY(QString offerError READ OfferError NOTIFY changed)
    Q_PROPERTY(QString energyDrinkCount READ EnergyDrinkCount NOTIFY changed)
    Q_PROPERTY(QString energyDrinkPrice READ EnergyDrinkPrice NOTIFY changed)
    Q_PROPERTY(QString energyDrinkCurrency READ EnergyDrinkCurrency NOTIFY changed)
    Q_PROPERTY(QString averageEnergy READ AverageEnergy NOTIFY changed)
    Q_PROPERTY(QString teamEnergyPreview READ TeamEnergyPreview NOTIFY changed)
    Q_PROPERTY(bool canBuyEnergyDrink READ CanBuyEnergyDrink NOTIFY changed)

public:
    /// Shared with the opener, as the drink restores the energy in it.
    using Squad = std::shared_ptr<QList<TeamHubPlayerView>>;

    /// Without an offer the clinic loads one, and sells nothing until it has come. `onChanged` follows every purchase.
    void Setup(const QString& teamInstanceId, std::shared_ptr<PlayerCareOfferDto> offer, Squad squad,
               Action<> onChanged);

    QAbstractItemModel* Injured() { return &_rows; }
    QString InjuredCount() const;
    bool HasOffer() const { return _offer != nullptr; }
    /// Why there are no prices to show.
    QString OfferError() const { return _offer ? QString() : _offerError; }
    QString EnergyDrinkCount() const;
    QString EnergyDrinkPrice() const;
    QString EnergyDrinkCurrency() const;
    /// Empty for an empty squad, as is the preview.
    QString AverageEnergy() const;
    QString TeamEnergyPreview() const;
    bool CanBuyEnergyDrink() const { return !_isBusy && _offer && _offer->energyDrinkAvailable; }

    Q_INVOKABLE void OnTreatClicked(const QString& instanceId);
    Q_INVOKABLE void OnEnergyDrinkClicked();
    Q_INVOKABLE void ReloadOffer();

signals:
    void changed();

private:
    struct Purchase {
        Action<> onBought;
        FailureCallback onFailed;
    };

    /// Makes the clinic busy until one of the two callbacks runs. `apply` writes the effect into the clinic's lists.
    Purchase BeginPurchase(const QString& waitText, const QString& playerName, Action<> apply);
    void Refresh();

    QString _teamInstanceId;
    std::shared_ptr<PlayerCareOfferDto> _offer;
    QString _offerError;
    Squad _squad = std::make_shared<Squad::element_type>();
    QList<TeamHubPlayerView> _injured;
    Action<> _onChanged;
    bool _isBusy = false;
    RowModel<ClinicInjuredItem> _rows;
};
