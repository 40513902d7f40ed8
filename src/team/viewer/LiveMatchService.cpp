/*
 * Fetches a match report and checks it, and keeps finished ones by match id so that a repeated
 * call needs no request.
 */
#include "team/viewer/LiveMatchService.h"

void LiveMatchService::WatchMatch(const QString& matchId, Callback<MatchWatchDto> callback, FailureCallback onFailure) {
    if (_finishedCache.contains(matchId)) {
        callback(_finishedCache.value(matchId));
        return;
    }
    const auto onReport = [=, this](const MatchWatchDto& report) {
        // Thrown before caching and callback, so neither sees such a report. Without events, a
        // team may be lacking.
        if (!report.events.isEmpty() && !(report.homeTeam && report.awayTeam)) {
            throw JsonError(u"The match report lacks a team."_s);
        }
        if (report.status == u"finished") {
            _finishedCache.insert(matchId, report);
        }
        callback(report);
    };
    Api::Send<MatchWatchDto>({u"GET"_s, Api::FootballPath(u"/matches/%1/watch"_s.arg(Api::Segment(matchId))),
                              u"خطا در دریافت اطلاعات بازی"_s},
                             onReport, std::move(onFailure));
}
