/*
 * Sends the requests for friendlies and keeps two caches with different lifetimes. The status is
 * dropped whenever a payment, a report or a failure may have outdated it, while finished reports
 * stay for as long as the service does. Each callback is wrapped so that this bookkeeping runs
 * before the caller's own code, which may then ask for the status again and not get the outdated
 * one.
 */
#include "team/friendly/FriendlyMatchService.h"

#include "foundation/analytics/AnalyticsVocabulary.h"
#include "foundation/football/FootballDomainApiErrors.h"
#include "foundation/wallet/ChargeWallet.h"
#include "team/care/PlayerCareService.h"
#include "team/management/TeamManagementEvents.h"

using Api::TeamPath;

QList<FriendlyLineupBlockerDto> FriendlyMatchService::ParseBlockers(const HttpResponse& response) {
    // A body that doesn't parse counts as one without blockers. The launcher then shows the
    // general line-up message instead of a list of reasons.
    try {
        return Json::Parse<FriendlyLineupErrorBody>(response.ErrorMessage).details.blockers;
    } catch (const JsonError&) {
        return {};
    }
}

void FriendlyMatchService::GetStatus(const QString& teamInstanceId, Callback<FriendlyStatusDto> callback,
                                     FailureCallback onFailure, bool forceRefresh) {
    if (forceRefresh) {
        Invalidate();
    }
    _status.Get(
        teamInstanceId,
        {u"GET"_s, TeamPath(teamInstanceId, u"/friendly-matches/status"_s), u"خطا در دریافت اطلاعات بازی دوستانه"_s},
        std::move(callback), std::move(onFailure));
}

void FriendlyMatchService::StartFriendly(const QString& teamInstanceId, Callback<FriendlyMatchupDto> callback,
                                         FailureCallback onFailure) {
    const auto onStarted = [this, callback = std::move(callback)](const FriendlyMatchupDto& matchup) {
        // The wallet is charged with the price in the answer, not the one in the status shown
        // earlier, so the stored balance follows what was really paid.
        ChargeWallet(matchup.currencyCode, matchup.pricePaid, AnalyticsPlayerCareReasons::FriendlyMatch);
        // The status held until now was read before this friendly was paid for, so it can't name
        // it as in flight.
        Invalidate();
        callback(matchup);
    };
    const auto onFailed = [this, onFailure = std::move(onFailure)](const ApiFailure& failure) {
        // The coach is to mend the line-up, and the status stays right meanwhile.
        if (failure.code != FootballDomainApiErrors::FriendlyLineupIncomplete) {
            Invalidate();
        }
        onFailure(failure);
    };
    Api::Send<FriendlyMatchupDto>(
        {u"POST"_s, TeamPath(teamInstanceId, u"/friendly-matches"_s), u"خطا در شروع بازی دوستانه"_s}, onStarted,
        Api::Offering(ContextualOfferRequest::Create(u"friendly_shortfall"_s, teamInstanceId), onFailed));
}

void FriendlyMatchService::WatchFriendly(const QString& friendlyMatchId, Callback<FriendlyWatchDto> callback,
                                         FailureCallback onFailure) {
    // A hit answers synchronously, before this method returns, and skips the event and
    // invalidations below, which ran when the report was first fetched.
    if (_watchedCache.contains(friendlyMatchId)) {
        callback(_watchedCache.value(friendlyMatchId));
        return;
    }
    const auto onReport = [this, friendlyMatchId, callback = std::move(callback)](const FriendlyWatchDto& report) {
        // Only a finished report is kept. One with another status still reaches the callback, but
        // the next call fetches it anew.
        if (report.status == FriendlyMatchStatus::Finished) {
            _watchedCache.insert(friendlyMatchId, report);
        }
        // The match has changed the squad's energy, injuries and power.
        ServiceLocator::Find<EventService>().PropagateEvent(TeamManagementChangedEvent(), this);
        ServiceLocator::Find<PlayerCareService>().Invalidate();
        Invalidate();
        callback(report);
    };
    const auto onFailed = [this, onFailure = std::move(onFailure)](const ApiFailure& failure) {
        // A failed simulation ends the wait for this friendly, so the held status is dropped.
        // Other failures, such as a pending simulation, leave it in place.
        if (failure.code == FootballDomainApiErrors::FriendlySimulationFailed) {
            Invalidate();
        }
        onFailure(failure);
    };
    Api::Send<FriendlyWatchDto>({u"GET"_s,
                                 Api::FootballPath(u"/friendly-matches/%1/watch"_s.arg(Api::Segment(friendlyMatchId))),
                                 u"خطا در دریافت گزارش بازی دوستانه"_s},
                                onReport, onFailed);
}

void FriendlyMatchService::GetHistory(const QString& teamInstanceId, Callback<QList<FriendlyHistoryItemDto>> callback,
                                      FailureCallback onFailure, int limit) {
    using History = QList<FriendlyHistoryItemDto>;
    Api::Get<std::optional<History>>(
        TeamPath(teamInstanceId, u"/friendly-matches?limit=%1"_s.arg(limit)),
        u"خطا در دریافت تاریخچه بازی‌های دوستانه"_s,
        [callback = std::move(callback)](const std::optional<History>& history) {
            // An answer without a list reaches the callback as an empty list, so callers needn't
            // tell the two apart.
            callback(history.value_or(History()));
        },
        std::move(onFailure));
}
