/*
 * Turns a coach's championships into trophy rows, one for each league with the number of wins.
 */
#include "account/profile/TrophyHolder.h"

#include "platform/core/Strings.h"

TrophyHolder TrophyHolder::Setup(const PlayerChampionshipTrohyDto& trophy, int count) {
    return {.name = trophy.leagueName, .cupUrl = trophy.leagueCupUrl, .countText = u"x"_s + QString::number(count)};
}

QList<TrophyHolder> TrophyHolder::Group(const QList<PlayerChampionshipTrohyDto>& championships) {
    // Three lists in step: one index is one league. Leagues 7, 3, 7 give the keys 7 and 3 and the
    // counts 2 and 1, so the rows read "x2" and "x1".
    QStringList keys;
    QList<const PlayerChampionshipTrohyDto*> firsts;
    QList<int> counts;
    for (const PlayerChampionshipTrohyDto& championship : championships) {
        const QString key = championship.leagueId.isEmpty() ? championship.leagueName : championship.leagueId;
        if (key.isEmpty()) {
            continue;
        }
        if (const qsizetype group = keys.indexOf(key); group >= 0) {
            ++counts[group];
            continue;
        }
        keys.append(key);
        // Points into the caller's list, which stays unchanged until the rows are built.
        firsts.append(&championship);
        counts.append(1);
    }
    QList<TrophyHolder> rows;
    for (qsizetype group = 0; group < keys.size(); ++group) {
        rows.append(Setup(*firsts[group], counts[group]));
    }
    return rows;
}
