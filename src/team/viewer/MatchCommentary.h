#pragma once

#include "team/viewer/MatchStats.h"
#include "team/viewer/MatchWatchDto.h"

/// The Persian texts of a match. Within a sentence, names are isolated so that they keep their own layout.
namespace MatchCommentary {

/// Empty for an event that is credited to neither side.
QString AttackerTeamName(const MatchEventDto& event, const QString& homeName, const QString& awayName);

// The names in an event's log line; empty when it names nobody.
QString ExtractScorerName(const MatchEventDto& event);
QString ExtractDisciplinePlayerName(const MatchEventDto& event);

/// Empty for an unknown kind of event.
QString FeedText(const MatchEventDto& event, const QString& homeName, const QString& awayName);

QString HalfLabel(int minute, bool playing, bool isHalftime, bool isFullTime);
QString StatsLine(const MatchStats& stats);
QString ResultLine(int homeGoals, int awayGoals, const QString& homeName, const QString& awayName);

/// The outcome and the score, for the player's team.
QString ShortScore(int myGoals, int opponentGoals);

} // namespace MatchCommentary
