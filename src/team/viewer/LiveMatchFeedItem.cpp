/*
 * Builds a feed line from a match event: its minute, its text and the three colours that belong to
 * its type. The colours come from a table that is built at first use and then shared by later
 * lines.
 */
#include "team/viewer/LiveMatchFeedItem.h"

#include "team/viewer/MatchCommentary.h"
#include "team/viewer/MatchScoreboard.h"

#include <QHash>

namespace {

struct Scheme {
    QColor text;
    QColor dot;
    QColor background;
};

// `alpha` runs from 0 to 1 and is scaled to QColor's 0 to 255: 0.18 gives 45.9, which is rounded
// to 46.
QColor Tint(int red, int green, int blue, double alpha) {
    return {red, green, blue, qRound(alpha * 255)};
}

// Related types share a scheme, so a change to `attempt` recolours both misses and chances, and
// one to `restart` both corners and substitutions.
Scheme SchemeOf(const QString& eventType) {
    static const Scheme quiet{{127, 149, 166}, Tint(255, 255, 255, 0.18), Qt::transparent};
    static const Scheme attempt{{223, 241, 253}, {86, 182, 245}, Tint(73, 188, 247, 0.1)};
    static const Scheme restart{{210, 245, 236}, {77, 214, 184}, Tint(77, 214, 184, 0.1)};
    static const QHash<QString, Scheme> schemes{
        {MatchEventType::Goal, {{255, 210, 77}, {255, 210, 77}, Tint(255, 206, 74, 0.16)}},
        {MatchEventType::Miss, attempt},
        {MatchEventType::Chance, attempt},
        {MatchEventType::Foul, {{255, 217, 199}, {255, 138, 92}, Tint(255, 138, 92, 0.1)}},
        {MatchEventType::Corner, restart},
        {MatchEventType::YellowCard, {{255, 233, 140}, {242, 196, 44}, Tint(242, 196, 44, 0.14)}},
        {MatchEventType::RedCard, {{255, 194, 190}, {224, 69, 63}, Tint(224, 69, 63, 0.18)}},
        {MatchEventType::Injury, {{255, 217, 199}, {242, 139, 44}, Tint(242, 139, 44, 0.14)}},
        {MatchEventType::Substitution, restart}};
    // A type without an entry gets the quiet scheme, with a faint dot and no background, so a new
    // event type still shows.
    return schemes.value(eventType, quiet);
}

} // namespace

LiveMatchFeedItem LiveMatchFeedItem::Of(const MatchEventDto& event, const QString& homeName, const QString& awayName) {
    const Scheme scheme = SchemeOf(event.eventType);
    return {.minute = MatchScoreboard::FormatMinute(event.minute),
            .text = MatchCommentary::FeedText(event, homeName, awayName),
            .textColor = scheme.text,
            .dotColor = scheme.dot,
            .background = scheme.background};
}
