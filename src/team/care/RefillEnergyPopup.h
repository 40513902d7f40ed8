#pragma once

#include "team/care/PlayerCareRecords.h"
#include "ui/popups/Popup.h"

/// Sells the energy drink alone, to a coach whose line-up is too tired to play.
class RefillEnergyPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QString price READ Price NOTIFY changed)
    Q_PROPERTY(QString currency READ Currency NOTIFY changed)
    Q_PROPERTY(bool canRefill READ CanRefill NOTIFY changed)

public:
    /// Fetches the price first. `onPurchased` runs once the popup has closed.
    static void Open(const QString& teamInstanceId, Action<> onPurchased = {});

    void Setup(const QString& teamInstanceId, std::shared_ptr<PlayerCareOfferDto> offer, Action<> onPurchased = {});

    QString Price() const;
    QString Currency() const;
    bool CanRefill() const { return !_isBusy && _offer && _offer->energyDrinkAvailable; }

    Q_INVOKABLE void OnRefillClicked();

signals:
    void changed();

private:
    QString _teamInstanceId;
    std::shared_ptr<PlayerCareOfferDto> _offer;
    Action<> _onPurchased;
    bool _isBusy = false;
};
