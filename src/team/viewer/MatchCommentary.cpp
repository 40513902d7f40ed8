/*
 * Reads player names out of the English log lines with regular expressions and builds Persian
 * sentences round them. FeedText picks the sentence by event type and passes the team name on
 * already isolated, so the helpers isolate only the players. When a log line doesn't match, the
 * name is empty and the sentence falls back to the team alone. The rest turns clock, tallies and
 * scores into short labels.
 */
#include "team/viewer/MatchCommentary.h"

#include "foundation/text/Isolation.h"

#include <QRegularExpression>

namespace {

// "GOAL! Player One scores for the home team" gives "Player One" as group 1. Text after "team"
// would spoil the match.
const QRegularExpression GoalRegex(uR"(^GOAL!\s+(.+?)\s+scores for the (home|away) team$)"_s);
// The name runs to the end of the line, as no closing words mark it off.
const QRegularExpression YellowCardRegex(uR"(^Yellow card for\s+(.+)$)"_s);
const QRegularExpression RedCardRegex(uR"(^RED CARD!\s+(.+?)\s+is sent off)"_s);
const QRegularExpression SecondYellowRegex(uR"(^SECOND YELLOW!\s+(.+?)\s+is sent off)"_s);
const QRegularExpression InjuryRegex(uR"(^(.+?)\s+goes down injured)"_s);
// Group 1 comes on, group 2 goes off.
const QRegularExpression
    SubstitutionRegex(uR"(^Substitution for the (?:home|away) team:\s+(.+?)\s+replaces\s+(.+)$)"_s);
const QRegularExpression NoReplacementRegex(u"^No replacement available"_s);

// All have the name in group 1. InjuryRegex opens with the name instead of a fixed word, so it
// goes last.
const std::array PlayerNameRegexes{&YellowCardRegex, &RedCardRegex, &SecondYellowRegex, &InjuryRegex};

QRegularExpressionMatch MatchLog(const QRegularExpression& regex, const MatchEventDto& event) {
    // Trimmed, as ^ and $ would otherwise trip over spaces at the ends of the line.
    return regex.match(event.logText.trimmed());
}

QString GoalText(const MatchEventDto& event, const QString& team) {
    const QString scorer = MatchCommentary::ExtractScorerName(event);
    return scorer.isEmpty() ? u"گل! برای "_s + team : u"گل! %1 برای %2"_s.arg(Isolated(scorer), team);
}

QString SubstitutionText(const MatchEventDto& event, const QString& team) {
    const QRegularExpressionMatch players = MatchLog(SubstitutionRegex, event);
    if (!players.hasMatch()) {
        return u"تعویض در "_s + team;
    }
    // One arg() call for all three: chained calls would replace a %2 or %3 inside a name.
    return u"تعویض در %1: %2 به جای %3"_s.arg(team, Isolated(players.captured(1)), Isolated(players.captured(2)));
}

QString DisciplineText(const MatchEventDto& event, const QString& team) {
    if (event.eventType == MatchEventType::Substitution) {
        return SubstitutionText(event, team);
    }
    const QString name = MatchCommentary::ExtractDisciplinePlayerName(event);
    // The tests below ask name, not player, and so don't depend on what Isolated makes of an empty
    // string.
    const QString player = Isolated(name);
    if (event.eventType == MatchEventType::YellowCard) {
        return u"کارت زرد برای "_s + (name.isEmpty() ? team : player);
    }
    if (event.eventType == MatchEventType::RedCard) {
        // A second yellow arrives as a red card event; only its log line tells them apart.
        const QString card = MatchLog(SecondYellowRegex, event).hasMatch() ? u"کارت زرد دوم و اخراج"_s : u"کارت قرمز"_s;
        return name.isEmpty() ? u"%1 — %2 ده نفره شد"_s.arg(card, team)
                              : u"%1! %2 اخراج شد — %3 ده نفره شد"_s.arg(card, player, team);
    }
    if (MatchLog(NoReplacementRegex, event).hasMatch()) {
        return u"بازیکن جایگزین نیست — %1 با نفرات کمتر ادامه می‌دهد"_s.arg(
            team);
    }
    return name.isEmpty() ? u"مصدومیت در "_s + team
                          : player + u" مصدوم شد و نمی‌تواند ادامه دهد"_s;
}

QString Tally(int home, int away) {
    return u"%1–%2"_s.arg(home).arg(away);
}

} // namespace

QString MatchCommentary::AttackerTeamName(const MatchEventDto& event, const QString& homeName,
                                          const QString& awayName) {
    if (event.IsHomeAttack()) {
        return homeName;
    }
    return event.IsAwayAttack() ? awayName : QString();
}

QString MatchCommentary::ExtractScorerName(const MatchEventDto& event) {
    // Without a match, captured(1) is empty.
    return MatchLog(GoalRegex, event).captured(1);
}

QString MatchCommentary::ExtractDisciplinePlayerName(const MatchEventDto& event) {
    for (const QRegularExpression* regex : PlayerNameRegexes) {
        if (const QRegularExpressionMatch match = MatchLog(*regex, event); match.hasMatch()) {
            return match.captured(1);
        }
    }
    return {};
}

QString MatchCommentary::FeedText(const MatchEventDto& event, const QString& homeName, const QString& awayName) {
    const QString team = Isolated(AttackerTeamName(event, homeName, awayName));
    const QString& type = event.eventType;
    if (type == MatchEventType::Goal) {
        return GoalText(event, team);
    }
    if (type == MatchEventType::Corner) {
        return u"کرنر برای %1 — دفع شد"_s.arg(team);
    }
    if (type == MatchEventType::Foul) {
        return u"خطا — ضربه آزاد برای "_s + team;
    }
    if (type == MatchEventType::Miss || type == MatchEventType::Chance) {
        return u"موقعیت برای %1 — مهار شد"_s.arg(team);
    }
    if (type == MatchEventType::Neutral) {
        return u"پاسکاری در میانه زمین"_s;
    }
    return MatchEventType::IsDiscipline(type) ? DisciplineText(event, team) : QString();
}

QString MatchCommentary::HalfLabel(int minute, bool playing, bool isHalftime, bool isFullTime) {
    if (isFullTime) {
        return u"پایان بازی"_s;
    }
    if (isHalftime) {
        return u"بین دو نیمه"_s;
    }
    // Asked after the breaks, because the engine's playing flag can stay set through them.
    if (!playing) {
        return u"متوقف"_s;
    }
    // Minute 45 still belongs to the first half, 46 opens the second.
    return minute < 46 ? u"نیمه اول"_s : u"نیمه دوم"_s;
}

QString MatchCommentary::StatsLine(const MatchStats& stats) {
    QString line = u"شوت %1 · کرنر %2 · خطا %3"_s.arg(Tally(stats.homeShots, stats.awayShots),
                                                      Tally(stats.homeCorners, stats.awayCorners),
                                                      Tally(stats.homeFouls, stats.awayFouls));
    // Cards appear only once there are any, unlike the three tallies above, which show 0–0.
    if (stats.homeYellows + stats.awayYellows > 0) {
        line += u" · زرد "_s + Tally(stats.homeYellows, stats.awayYellows);
    }
    if (stats.homeReds + stats.awayReds > 0) {
        line += u" · قرمز "_s + Tally(stats.homeReds, stats.awayReds);
    }
    return line;
}

QString MatchCommentary::ResultLine(int homeGoals, int awayGoals, const QString& homeName, const QString& awayName) {
    if (homeGoals == awayGoals) {
        return u"مساوی"_s;
    }
    return u"برد %1!"_s.arg(Isolated(homeGoals > awayGoals ? homeName : awayName));
}

QString MatchCommentary::ShortScore(int myGoals, int opponentGoals) {
    // The opponent's goals come first: 2 against 1 gives "1 – 2". Right-to-left text puts the
    // first number on the right.
    const QString score = u" %1 – %2"_s.arg(opponentGoals).arg(myGoals);
    if (myGoals == opponentGoals) {
        return u"مساوی"_s + score;
    }
    return (myGoals > opponentGoals ? u"برد"_s : u"باخت"_s) + score;
}
