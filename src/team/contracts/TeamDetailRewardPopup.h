/*
 * Shows the season rewards of a contract as one row per outcome, next to whether the goal is the
 * championship. Setup stores both inputs, and the rows are formatted from them at each read, so
 * there are no formatted strings to keep in step.
 */
#pragma once

#include "team/contracts/ContractGoal.h"
#include "team/contracts/ContractRewardRowView.h"
#include "team/leagues/ContractRecords.h"
#include "ui/popups/Popup.h"

/// What a contract pays at the end of the season.
class TeamDetailRewardPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(bool isChampionGoal READ IsChampionGoal NOTIFY changed)
    Q_PROPERTY(ContractRewardRowView metTargetRow READ MetTargetRow NOTIFY changed)
    Q_PROPERTY(ContractRewardRowView unachievedRow READ UnachievedRow NOTIFY changed)
    Q_PROPERTY(ContractRewardRowView exceedPerRankRow READ ExceedPerRankRow NOTIFY changed)
    Q_PROPERTY(ContractRewardRowView championRow READ ChampionRow NOTIFY changed)

public:
    void Setup(const ContractRewardPreviewDto& rewards, const ContractGoal& goal);

    // Follows ContractGoal: an exact rank of 1 is true, while finishing within the top 1 is not.
    bool IsChampionGoal() const { return _goal.IsChampion(); }
    ContractRewardRowView MetTargetRow() const { return ContractRewardRowView::Setup(_rewards.metTarget); }
    ContractRewardRowView UnachievedRow() const { return ContractRewardRowView::Setup(_rewards.underachieved); }
    // The amount for a single rank, passed on as it is and not multiplied by a number of ranks.
    ContractRewardRowView ExceedPerRankRow() const { return ContractRewardRowView::Setup(_rewards.exceededPerRank); }
    ContractRewardRowView ChampionRow() const { return ContractRewardRowView::Setup(_rewards.champion); }

signals:
    void changed();

private:
    ContractRewardPreviewDto _rewards;
    ContractGoal _goal;
};
