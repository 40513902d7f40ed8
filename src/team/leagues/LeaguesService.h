/*
 * Declares the service that other code asks about the player's team and league. The getters send
 * nothing: they read the status that GetTeamStatus or SetTeamStatus stored last, so one of these
 * has to come first. The requests answer through one of two callbacks, for success and for
 * failure.
 */
#pragma once

#include "foundation/football/TeamInstanceStatus.h"
#include "foundation/http/Api.h"
#include "foundation/services/ServiceLocator.h"
#include "team/leagues/ContractRecords.h"
#include "team/leagues/SeasonRecords.h"

/// Knows which team and league are the player's, and makes the league, contract and season requests.
class LeaguesService final : public IService {
public:
    static QString TeamStatusPath();

    const std::optional<TeamInstanceStatus>& CachedTeamStatus() const { return _teamStatus; }
    // False both before a status is known and when the known status has no team. CachedTeamStatus
    // tells the two apart.
    bool HasTeam() const { return _teamStatus && _teamStatus->hasTeamInstance; }

    // Without a team, these are empty.
    const TeamInstanceAssignment& Assignment() const;
    // This and the getters below return copies, which stay good when the status changes. The
    // reference from Assignment doesn't.
    QString TeamInstanceID() const { return Assignment().teamInstanceId; }
    // Gives the id of the league instance, not that of the league which GetLeagueInstance and
    // GetContractPreview expect.
    QString LeagueId() const { return Assignment().leagueInstanceId; }
    QString LeagueName() const { return Assignment().leagueName; }
    QString LeagueLogoUrl() const { return Assignment().leagueLogoUrl; }
    QString TeamName() const { return Assignment().teamName; }
    QString TeamLogoUrl() const { return Assignment().teamLogoUrl; }
    // Empty without a team, and also when the team has no next match.
    std::optional<NextMatchSummary> NextMatch() const { return Assignment().nextMatch; }
    std::optional<LastMatchResultDto> LastResult() const { return Assignment().lastResult; }
    bool RequiresSeasonAcknowledgement() const { return Assignment().requiresSeasonAcknowledgement; }

    // Replaces the status without a request and always announces it, even if nothing differs. Pass
    // nullopt to forget the team.
    void SetTeamStatus(std::optional<TeamInstanceStatus> status);
    // Asks the server each time and stores the answer. With notifyChange false, only the callback
    // learns of it.
    void GetTeamStatus(Callback<std::optional<TeamInstanceStatus>> callback, FailureCallback onFailure,
                       bool notifyChange);

    /// Answers at once when the list is known.
    void GetLeagues(Callback<QList<LeagueDto>> callback, FailureCallback onFailure);
    void GetLeagueInstance(const QString& leagueId, Callback<LeagueInstanceDto> callback, FailureCallback onFailure);
    void GetContractPreview(const QString& leagueId, const QString& teamId, Callback<ContractDto> callback,
                            FailureCallback onFailure);
    void GetTeamPlayers(const QString& teamId, Callback<PlayerListDto> callback, FailureCallback onFailure);
    // Mind the order of the ids: the team's instance comes before the club.
    void AcceptContract(const QString& leagueId, const QString& teamInstanceId, const QString& teamId,
                        Callback<std::optional<AcceptContractResultDto>> callback, FailureCallback onFailure);

    void GetLeagueLeaderboard(const QString& teamInstanceId, Callback<LeagueLeaderboardDto> callback,
                              FailureCallback onFailure);
    void GetLeagueResult(const QString& teamInstanceId, Callback<LeagueResultDto> callback, FailureCallback onFailure);
    // Success also clears the team status, so HasTeam is false until a new one is stored.
    void AcknowledgeSeasonResult(const QString& teamInstanceId,
                                 Callback<std::optional<AcknowledgeResponseDto>> callback, FailureCallback onFailure);

private:
    void NotifyStatusChanged();
    void UpdateWalletBalance(const std::optional<WalletDto>& wallet, const QString& itemType);

    // Filled by the first answer that has leagues and never cleared, so later changes on the
    // server aren't seen.
    QList<LeagueDto> _leagues;
    std::optional<TeamInstanceStatus> _teamStatus;
};
