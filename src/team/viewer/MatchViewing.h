#pragma once

#include "team/viewer/MatchWatchDto.h"

/// What the rest of the game is told about one opening of the viewer. It reports its start as it is made.
class MatchViewing {
public:
    MatchViewing(MatchWatchDto match, MatchResultDto finalScore);

    /// Whether the player's own team won, however far the match was watched.
    bool PlayerWon() const;

    /// Only the first call reports.
    void ReportEnd(bool watchedToEnd);

    /// Hands the injured players of both sides to the offers.
    void ReportInjuries() const;

private:
    QString Result() const;

    MatchWatchDto _match;
    MatchResultDto _finalScore;
    std::optional<TimeSpan> _openRealtime;
};
