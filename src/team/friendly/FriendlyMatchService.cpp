#include "team/friendly/FriendlyMatchService.h"

#include "foundation/analytics/AnalyticsVocabulary.h"
#include "foundation/football/FootballDomainApiErrors.h"
#include "foundation/wallet/ChargeWallet.h"
#include "team/care/PlayerCareService.h"
#include "team/management/TeamManagementService.h"

using Api::TeamPath;

QList<FriendlyLineupBlockerDto> FriendlyMatchService::ParseBlockers(const HttpResponse& response) {
    try {
        return Json::Parse<FriendlyLineupErrorBody>(response.ErrorMessage).details.blockers;
    } catch (const JsonError&) {
        return {};
    }
}

void FriendlyMatchService::GetStatus(const QString& teamInstanceId, Callback<FriendlyStatusDto> callback,
                                     ErrorCallback error, bool forceRefresh) {
    _status.Get(teamInstanceId, u"/friendly-matches/status"_s, u"خطا در دریافت اطلاعات بازی دوستانه"_s,
                std::move(callback), std::move(error), forceRefresh);
}

void FriendlyMatchService::StartFriendly(const QString& teamInstanceId, Callback<FriendlyMatchupDto> callback,
                                         FailureCallback error,
                                         Callback<QList<FriendlyLineupBlockerDto>> lineupIncomplete) {
    const auto onStarted = [this, callback = std::move(callback)](const FriendlyMatchupDto& matchup) {
        ChargeWallet(matchup.currencyCode, matchup.pricePaid, AnalyticsPlayerCareReasons::FriendlyMatch);
        Invalidate();
        callback(matchup);
    };
    const auto onFailure = [this, error = std::move(error),
                            lineupIncomplete = std::move(lineupIncomplete)](const ApiFailure& failure) {
        if (lineupIncomplete && failure.refusal && failure.code == FootballDomainApiErrors::FriendlyLineupIncomplete) {
            lineupIncomplete(ParseBlockers(*failure.refusal));
            return;
        }
        Invalidate();
        error(failure);
    };
    Api::Send<FriendlyMatchupDto>(
        {u"POST"_s, TeamPath(teamInstanceId, u"/friendly-matches"_s), u"خطا در شروع بازی دوستانه"_s}, onStarted,
        onFailure);
}

void FriendlyMatchService::WatchFriendly(const QString& friendlyMatchId, Callback<FriendlyWatchDto> callback,
                                         FailureCallback error) {
    if (_watchedCache.contains(friendlyMatchId)) {
        callback(_watchedCache.value(friendlyMatchId));
        return;
    }
    const auto onReport = [this, friendlyMatchId, callback = std::move(callback)](const FriendlyWatchDto& report) {
        if (report.status == FriendlyMatchStatus::Finished) {
            _watchedCache.insert(friendlyMatchId, report);
        }
        // The match has changed the squad's energy, injuries and power.
        ServiceLocator::Find<TeamManagementService>().InvalidateTeamManagement();
        ServiceLocator::Find<PlayerCareService>().Invalidate();
        Invalidate();
        callback(report);
    };
    const auto onFailure = [this, error = std::move(error)](const ApiFailure& failure) {
        if (failure.code == FootballDomainApiErrors::FriendlySimulationFailed) {
            Invalidate();
        }
        error(failure);
    };
    Api::Send<FriendlyWatchDto>({u"GET"_s, Api::FootballPath(u"/friendly-matches/%1/watch"_s.arg(friendlyMatchId)),
                                 u"خطا در دریافت گزارش بازی دوستانه"_s},
                                onReport, onFailure);
}

void FriendlyMatchService::GetHistory(const QString& teamInstanceId, Callback<QList<FriendlyHistoryItemDto>> callback,
                                      ErrorCallback error, int limit) {
    using History = QList<FriendlyHistoryItemDto>;
    Api::Get<std::optional<History>>(
        TeamPath(teamInstanceId, u"/friendly-matches?limit=%1"_s.arg(limit)),
        u"خطا در دریافت تاریخچه بازی‌های دوستانه"_s,
        [callback = std::move(callback)](const std::optional<History>& history) {
            callback(history.value_or(History()));
        },
        std::move(error));
}
