/*
 * Presents the stored season result through properties that read it directly, and starts the
 * acknowledgement. Setup must come first, since the request uses the team id of that result.
 */
#pragma once

#include "team/contracts/ContractRewardRowView.h"
#include "team/leagues/SeasonRecords.h"
#include "ui/popups/Popup.h"

/// How the season ended. Acknowledging it pays the rewards and ends the contract.
class LeagueResultPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString logoUrl READ LogoUrl NOTIFY changed)
    Q_PROPERTY(int rank READ Rank NOTIFY changed)
    Q_PROPERTY(int totalTeams READ TotalTeams NOTIFY changed)
    Q_PROPERTY(bool hasGoal READ HasGoal NOTIFY changed)
    Q_PROPERTY(bool isGoalAchieved READ IsGoalAchieved NOTIFY changed)
    Q_PROPERTY(QString goalTitle READ GoalTitle NOTIFY changed)
    Q_PROPERTY(ContractRewardRowView rewardsRow READ RewardsRow NOTIFY changed)

public:
    // Leaves _acknowledgementSent as it is.
    void Setup(const LeagueResultDto& leagueResultDto);

    QString Title() const { return _leagueResultDto.teamName; }
    QString LogoUrl() const { return _leagueResultDto.teamLogoUrl; }
    int Rank() const { return _leagueResultDto.finalRank; }
    int TotalTeams() const { return _leagueResultDto.totalTeams; }
    // To be checked before the two goal properties, which fall back to a default goal when the
    // list is empty.
    bool HasGoal() const { return !_leagueResultDto.goals.isEmpty(); }
    // Looks at the first goal, the same one that GoalTitle describes.
    bool IsGoalAchieved() const { return _leagueResultDto.goals.value(0).isAchieved; }
    QString GoalTitle() const;
    // Built again from the final rewards at each read, so there is no second copy to keep up to
    // date.
    ContractRewardRowView RewardsRow() const { return ContractRewardRowView::Setup(_leagueResultDto.finalRewards); }

    Q_INVOKABLE void OnClickOnLeaderboard();
    Q_INVOKABLE void OnFinishLeagueButtonClicked();

signals:
    void changed();

private:
    LeagueResultDto _leagueResultDto;
    // True from the click until a failure comes back; after a success it stays true, so the season
    // is not acknowledged twice.
    bool _acknowledgementSent = false;
};
