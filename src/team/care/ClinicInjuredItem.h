#pragma once

#include "team/care/PlayerCareRecords.h"
#include "team/management/TeamManagementPageDto.h"
#include "team/squad/PlayerHolder.h"

#include <QVariantList>

/// An injured footballer and the price of his treatment. ClinicInjuredRow draws it.
struct ClinicInjuredItem {
    Q_GADGET
    Q_PROPERTY(QString instanceId MEMBER instanceId)
    Q_PROPERTY(PlayerHolder player MEMBER player)
    Q_PROPERTY(QString injuryNote MEMBER injuryNote)
    Q_PROPERTY(QString matchesLeft MEMBER matchesLeft)
    Q_PROPERTY(QVariantList recoveryPips MEMBER recoveryPips)
    Q_PROPERTY(QString treatCost MEMBER treatCost)
    Q_PROPERTY(QString treatCurrency MEMBER treatCurrency)

public:
    /// The injured of a squad, those who return soonest first.
    static QList<TeamHubPlayerView> InjuredOf(QList<TeamHubPlayerView> squad);

    /// Without an offer the rows have no price.
    static QList<ClinicInjuredItem> Rows(const QList<TeamHubPlayerView>& injured, const PlayerCareOfferDto* offer);

    QString instanceId;
    PlayerHolder player;
    QString injuryNote;
    QString matchesLeft;
    /// A colour for each match, first those that he has served.
    QVariantList recoveryPips;
    QString treatCost;
    QString treatCurrency;
};
