#pragma once

#include "foundation/football/TeamInstanceStatus.h"

/// How long it is, by the server's clock, until a match kicks off or its live window ends.
struct MatchCountdown {
    static MatchCountdown Of(const NextMatchSummary& match);

    /// The match's status is out of date from here on.
    bool HasRunOut() const { return isLive ? left <= 0s : left < 0s; }
    QString Text() const;

    bool isLive = false;
    TimeSpan left{};
};
