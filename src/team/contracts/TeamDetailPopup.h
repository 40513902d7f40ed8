/*
 * Exposes a single ContractDto to QML as ready-made values. All properties but the player list are
 * computed from that copy and share one changed signal, so they refresh together once Setup has
 * stored the contract. The player list is constant because the model object stays the same while
 * its rows are filled.
 */
#pragma once

#include "team/contracts/ContractGoal.h"
#include "team/leagues/ContractRecords.h"
#include "team/squad/PlayerHolder.h"
#include "ui/kit/lists/RowModel.h"
#include "ui/popups/Popup.h"

struct TopPlayerRow {
    Q_GADGET
    Q_PROPERTY(PlayerHolder player MEMBER player)

public:
    PlayerHolder player;
};

/// A club's contract offer.
class TeamDetailPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QString teamTitle READ TeamTitle NOTIFY changed)
    Q_PROPERTY(QString teamPower READ TeamPower NOTIFY changed)
    Q_PROPERTY(QString teamLogoUrl READ TeamLogoUrl NOTIFY changed)
    Q_PROPERTY(int stars READ Stars NOTIFY changed)
    Q_PROPERTY(QString totalBudget READ TotalBudget NOTIFY changed)
    Q_PROPERTY(QString averageAge READ AverageAge NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* topPlayers READ TopPlayers CONSTANT)
    Q_PROPERTY(QString contractGoal READ GoalText NOTIFY changed)
    Q_PROPERTY(QString contractLength READ ContractLength NOTIFY changed)
    Q_PROPERTY(QString feeAmountText READ FeeAmountText NOTIFY changed)
    Q_PROPERTY(QString feeCurrencyIcon READ FeeCurrencyIcon NOTIFY changed)

public:
    // Must run before the getters mean anything: until then they read a default contract.
    void Setup(const ContractDto& contract);

    QString TeamTitle() const { return _contract.team.name; }
    QString TeamPower() const;
    QString TeamLogoUrl() const { return _contract.team.logoUrl; }
    int Stars() const { return _contract.team.starCount; }
    QString TotalBudget() const;
    QString AverageAge() const;
    QAbstractItemModel* TopPlayers() { return &_topPlayers; }
    QString GoalText() const { return Goal().Text(); }
    QString ContractLength() const;
    /// Empty when no fee is due.
    QString FeeAmountText() const;
    // Given even when no fee is due, so an empty FeeAmountText, not the icon, tells that signing
    // is free.
    QString FeeCurrencyIcon() const;

    Q_INVOKABLE void ShowAllPlayers();
    Q_INVOKABLE void ShowRewards();
    Q_INVOKABLE void AcceptContract();

signals:
    void changed();

private:
    // Built from the contract on each call, so the goal text here and the goal passed to the
    // reward popup cannot differ.
    ContractGoal Goal() const { return {_contract.suggestedGoal, _contract.targetRank}; }

    // A copy, so the popup does not depend on how long the caller keeps its own.
    ContractDto _contract;
    RowModel<TopPlayerRow> _topPlayers;
};
