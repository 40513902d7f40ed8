#pragma once

#include "foundation/events/EventService.h"

#include <QString>

/// Raised by the match viewer as it closes, while its popup is still open.
struct MatchWatchClosedEvent : IEvent {
    MatchWatchClosedEvent(QString matchId, bool watchedToEnd, bool playerWon)
        : MatchId(std::move(matchId)), WatchedToEnd(watchedToEnd), PlayerWon(playerWon) {}

    /// Empty when no match was loaded.
    QString MatchId;
    bool WatchedToEnd;
    bool PlayerWon;
};
