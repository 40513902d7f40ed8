/*
 * Makes the requests for the team's status, the leagues, contracts and season results. Two answers
 * are kept: the last team status, which the getters read, and the list of leagues. A new status is
 * stored first and announced afterwards with TeamStatusChangedEvent. Answers that carry a wallet
 * also update the player's balance.
 */
#include "team/leagues/LeaguesService.h"

#include "foundation/wallet/WalletAnalytics.h"
#include "team/leagues/LeagueEvents.h"

#include <stdexcept>

using Api::FootballPath;
using Api::Segment;
using Api::TeamPath;

namespace {

// Shared by the requests for a league instance and for the leaderboard.
const QString LeagueFallback = u"خطا در دریافت اطلاعات لیگ"_s;
const QString UnusableLeaguesFallback = u"خطا در دریافت اطلاغات"_s;

} // namespace

QString LeaguesService::TeamStatusPath() {
    return FootballPath(u"/me/team-instance"_s);
}

void LeaguesService::SetTeamStatus(std::optional<TeamInstanceStatus> status) {
    _teamStatus = std::move(status);
    // Comes after the assignment, so that a listener who asks this service gets the new status.
    NotifyStatusChanged();
}

void LeaguesService::GetTeamStatus(Callback<std::optional<TeamInstanceStatus>> callback, FailureCallback onFailure,
                                   bool notifyChange) {
    const auto onStatus = [=, this](const std::optional<TeamInstanceStatus>& status) {
        // Stored before the callback, which can therefore use the getters. The event comes last,
        // so the caller has handled the status before the listeners hear of it. A missing status
        // clears the old one.
        _teamStatus = status;
        callback(status);
        if (notifyChange) {
            NotifyStatusChanged();
        }
    };
    Api::Send<std::optional<TeamInstanceStatus>>({u"GET"_s, TeamStatusPath(), u"خطا در دریافت وضعیت تیم"_s}, onStatus,
                                                 std::move(onFailure));
}

void LeaguesService::GetLeagues(Callback<QList<LeagueDto>> callback, FailureCallback onFailure) {
    // An empty list counts as unknown, so the next call asks the server again.
    if (!_leagues.isEmpty()) {
        Api::AnswerWith(_leagues, UnusableLeaguesFallback, callback, onFailure);
        return;
    }
    Api::Send<std::optional<QList<LeagueDto>>>(
        {u"GET"_s, FootballPath(u"/leagues"_s), u"خطا در دریافت اطلاعات از سرور"_s},
        [=, this](const std::optional<QList<LeagueDto>>& leagues) {
            // Keeps the list and hands it on in one step. An answer without a list becomes an
            // empty one.
            callback(_leagues = leagues.value_or(QList<LeagueDto>()));
        },
        [=](ApiFailure failure) {
            // A refusal keeps its own message. Every other failure gets the general text.
            if (!failure.refusal) {
                failure.message = UnusableLeaguesFallback;
            }
            onFailure(failure);
        });
}

void LeaguesService::GetLeagueInstance(const QString& leagueId, Callback<LeagueInstanceDto> callback,
                                       FailureCallback onFailure) {
    // This is a POST despite the method's name, because the server picks an instance for the
    // player.
    Api::Post(FootballPath(u"/leagues/%1/select-instance"_s.arg(Segment(leagueId))), LeagueFallback,
              std::move(callback), std::move(onFailure));
}

void LeaguesService::GetContractPreview(const QString& leagueId, const QString& teamId, Callback<ContractDto> callback,
                                        FailureCallback onFailure) {
    const auto onContract = [callback = std::move(callback)](const ContractDto& contract) {
        // Throwing here keeps the callback from running, so callers can rely on a club id in the
        // contract.
        if (contract.team.teamId.isEmpty()) {
            throw std::runtime_error("The contract names no team");
        }
        callback(contract);
    };
    Api::Get<ContractDto>(
        FootballPath(u"/leagues/%1/teams/%2/contract-preview"_s.arg(Segment(leagueId), Segment(teamId))),
        u"خطا در دریافت اطلاعات قرارداد"_s, onContract, std::move(onFailure));
}

void LeaguesService::GetTeamPlayers(const QString& teamId, Callback<PlayerListDto> callback,
                                    FailureCallback onFailure) {
    Api::Get(FootballPath(u"/teams/%1/players"_s.arg(Segment(teamId))), u"خطا در دریافت لیست بازیکن ها"_s,
             std::move(callback), std::move(onFailure));
}

void LeaguesService::AcceptContract(const QString& leagueId, const QString& teamInstanceId, const QString& teamId,
                                    Callback<std::optional<AcceptContractResultDto>> callback,
                                    FailureCallback onFailure) {
    // The parameters put teamInstanceId before teamId, and the request has them the other way
    // round. All are strings, so the compiler wouldn't notice a swap; the named initialisers
    // prevent it.
    const AcceptContractRequest request{.leagueId = leagueId, .teamId = teamId, .teamInstanceId = teamInstanceId};
    Api::Send<std::optional<AcceptContractResultDto>>(
        {u"POST"_s, FootballPath(u"/contracts/accept"_s), u"خطا در قبول قرارداد"_s, Json::Serialize(request)},
        [=, this](const std::optional<AcceptContractResultDto>& result) {
            // The balance is updated before the callback, which may already show it. The team
            // status isn't touched, so a caller who needs the new team has to ask for it with
            // GetTeamStatus.
            if (result) {
                UpdateWalletBalance(result->wallet, AnalyticsResourceItemTypes::CreateLeague);
            }
            callback(result);
        },
        std::move(onFailure));
}

void LeaguesService::GetLeagueLeaderboard(const QString& teamInstanceId, Callback<LeagueLeaderboardDto> callback,
                                          FailureCallback onFailure) {
    Api::Get(TeamPath(teamInstanceId, u"/leaderboard"_s), LeagueFallback, std::move(callback), std::move(onFailure));
}

void LeaguesService::GetLeagueResult(const QString& teamInstanceId, Callback<LeagueResultDto> callback,
                                     FailureCallback onFailure) {
    Api::Get(TeamPath(teamInstanceId, u"/season-result"_s), u"خطا در دریافت نتیجه لیگ"_s, std::move(callback),
             std::move(onFailure));
}

void LeaguesService::AcknowledgeSeasonResult(const QString& teamInstanceId,
                                             Callback<std::optional<AcknowledgeResponseDto>> callback,
                                             FailureCallback onFailure) {
    const auto onAcknowledged = [=, this](const std::optional<AcknowledgeResponseDto>& answer) {
        // Runs first, while the getters still describe the finished season. Only then is the
        // status cleared and announced, even if the answer is empty, and the wallet comes last.
        callback(answer);
        SetTeamStatus(std::nullopt);
        if (answer) {
            UpdateWalletBalance(answer->wallet, AnalyticsResourceItemTypes::LeagueReward);
        }
    };
    Api::Post<std::optional<AcknowledgeResponseDto>>(TeamPath(teamInstanceId, u"/acknowledge-season"_s),
                                                     u"خطا در تایید نتیجه فصل"_s, onAcknowledged, std::move(onFailure));
}

const TeamInstanceAssignment& LeaguesService::Assignment() const {
    // Static, because the method returns a reference, which must stay valid when there is no team.
    static const TeamInstanceAssignment none;
    // HasTeam comes first, since it also makes sure that there is a status to dereference. Of
    // several assignments only the first counts.
    return HasTeam() && !_teamStatus->assignments.isEmpty() ? _teamStatus->assignments.first() : none;
}

void LeaguesService::NotifyStatusChanged() {
    // The status isn't part of the event, so listeners read it from this service.
    ServiceLocator::Find<EventService>().PropagateEvent(TeamStatusChangedEvent(), this);
}

void LeaguesService::UpdateWalletBalance(const std::optional<WalletDto>& wallet, const QString& itemType) {
    WalletAnalytics::Apply(wallet, itemType, this);
}
