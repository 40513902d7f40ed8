/*
 * Reports one viewing of a match to analytics and to the offers. The constructor tracks the start
 * and notes the time, and ReportEnd uses that time for the duration. The result is worked out from
 * the final score and from which side is the player's own.
 */
#include "team/viewer/MatchViewing.h"

#include "foundation/analytics/Analytics.h"
#include "platform/time/Clock.h"
#include "team/leagues/LeaguesService.h"
#include "team/seams/IContextualOfferDetector.h"

namespace {

// False for an absent team or an empty id, so an empty id can't match a player who has no team id.
bool IsPlayersTeam(const std::optional<MatchWatchTeamDto>& side) {
    return side && !side->teamInstanceId.isEmpty() &&
           side->teamInstanceId == ServiceLocator::Find<LeaguesService>().TeamInstanceID();
}

} // namespace

MatchViewing::MatchViewing(MatchWatchDto match, MatchResultDto finalScore)
    : _match(std::move(match)), _finalScore(finalScore), _openRealtime(Clock::Monotonic()) {
    // Reads _match, as the parameter has been moved from by now.
    const bool isHome = IsPlayersTeam(_match.homeTeam);
    const std::optional<MatchWatchTeamDto>& opponent = isHome ? _match.awayTeam : _match.homeTeam;
    Analytics::Track(AnalyticsEvents::MatchStart(_match.matchId, opponent ? opponent->name : QString(), isHome));
}

bool MatchViewing::PlayerWon() const {
    return Result() == u"win";
}

void MatchViewing::ReportEnd(bool watchedToEnd) {
    // Taking the time out also marks the end as reported, so a second call finds nothing and
    // returns.
    const std::optional<TimeSpan> opened = std::exchange(_openRealtime, std::nullopt);
    if (!opened) {
        return;
    }
    // The monotonic clock keeps a change of the device's time out of the duration. Seconds are
    // rounded to the nearest, so 59.6 becomes 60.
    const auto seconds = std::chrono::round<std::chrono::seconds>(Clock::Monotonic() - *opened).count();
    const QString score = u"%1-%2"_s.arg(_finalScore.homeGoals).arg(_finalScore.awayGoals);
    Analytics::Track(
        AnalyticsEvents::MatchEnd(_match.matchId, Result(), score, static_cast<int>(seconds), watchedToEnd));
}

void MatchViewing::ReportInjuries() const {
    QStringList playerIds;
    for (const MatchEventDto& event : _match.events) {
        if (event.eventType == MatchEventType::Injury && !event.playerInstanceId.isEmpty()) {
            playerIds.append(event.playerInstanceId);
        }
    }
    // The detector is optional, and isn't called for a match without known injured players.
    auto* detector = ServiceLocator::TryFind<IContextualOfferDetector>();
    if (detector && !playerIds.isEmpty()) {
        Start(detector->OnLeagueInjuryAsync(ServiceLocator::Find<LeaguesService>().TeamInstanceID(), _match.matchId,
                                            playerIds));
    }
}

QString MatchViewing::Result() const {
    const bool isHome = IsPlayersTeam(_match.homeTeam);
    if (!isHome && !IsPlayersTeam(_match.awayTeam)) {
        return u"spectate"_s;
    }
    if (_finalScore.homeGoals == _finalScore.awayGoals) {
        return u"draw"_s;
    }
    // Draws are gone by here. For a player on the away side at 1-2, "home leads" is false and
    // isHome is false; they are equal, so it is a win.
    return (_finalScore.homeGoals > _finalScore.awayGoals) == isHome ? u"win"_s : u"lose"_s;
}
