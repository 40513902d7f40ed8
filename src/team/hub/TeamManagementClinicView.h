/*
 * Holds the clinic figures and the offer they are shown with; until Setup has passed in a team id,
 * OpenClinic does nothing.
 */
#pragma once

#include "team/care/ClinicPopup.h"

/// A glance at the clinic: the first injured footballers and the energy drink. All of it opens the clinic.
class TeamManagementClinicView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the team hub")
    Q_PROPERTY(QAbstractItemModel* preview READ Preview CONSTANT)
    Q_PROPERTY(QString injuredCount READ InjuredCount NOTIFY changed)
    Q_PROPERTY(QColor injuredCountColor READ InjuredCountColor NOTIFY changed)
    Q_PROPERTY(bool needsEnergy READ NeedsEnergy NOTIFY changed)
    Q_PROPERTY(QString energyDrinkCount READ EnergyDrinkCount NOTIFY changed)

public:
    void Setup(const QString& teamInstanceId, ClinicPopup::Squad squad);

    QAbstractItemModel* Preview() { return &_preview; }
    QString InjuredCount() const;
    QColor InjuredCountColor() const;
    bool NeedsEnergy() const { return _needsEnergy; }
    QString EnergyDrinkCount() const;

    Q_INVOKABLE void OpenClinic();

signals:
    void changed();
    // Tells the owner that the clinic popup has reported a change, after the figures here are up
    // to date.
    void careBought();

private:
    void RefreshFromSquad();
    void LoadOffer();
    void OnClinicChanged();

    QString _teamInstanceId;
    // Null until a first load succeeds; a later Setup keeps it until a new offer arrives.
    std::shared_ptr<PlayerCareOfferDto> _offer;
    // Shared with whoever passed it in, so changes made to that list show up at the next
    // RefreshFromSquad.
    ClinicPopup::Squad _squad;
    bool _isLoadingOffer = false;
    qsizetype _injuredCount = 0;
    bool _needsEnergy = false;
    RowModel<ClinicInjuredItem> _preview;
};
