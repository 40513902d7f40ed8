/*
 * Defines the leagues with their clubs, and makes the team that a club fields in a given season.
 * Leagues are fixed data built once, while NewTeam rolls a squad with dice made from the club's id
 * and the world's seed, then adds some cards, tiredness and an injury.
 */
#include "devserver/leagues/League.h"

#include "devserver/world/Dice.h"
#include "devserver/world/Formation.h"
#include "devserver/world/Names.h"
#include "devserver/world/Season.h"

namespace devserver {
namespace {

League NewLeague(int tier, const QString& name, const QStringList& clubNames) {
    League league{u"league-%1"_s.arg(tier + 1), name, tier, 100 * tier};
    for (int index = 0; index < clubNames.size(); ++index) {
        // Numbers run on across the leagues, which holds only while those with clubs have equally
        // many. With 8 each, index 2 of tier 1 is number 10: "club-11", with a power of 68 + 8 -
        // 2.6 = 73.4.
        const int number = tier * int(clubNames.size()) + index;
        league.clubs.append({
            .id = u"club-%1"_s.arg(number + 1),
            .name = clubNames[index],
            .kit = number,
            .expectedRank = index + 1,
            .power = 68 + 8 * tier - 1.3 * index,
            .isTaken = index % 3 == 1,
        });
    }
    return league;
}

// Draws until a name is new to the squad, so there must be more possible names than players, or
// the loop won't end.
QString UnusedName(const QList<Footballer>& squad, Dice& dice) {
    QString name;
    do {
        name = FootballerName(dice);
    } while (std::ranges::count(squad, name, &Footballer::name) > 0);
    return name;
}

void Recruit(Team& team, const QString& position, double power, Dice& dice) {
    // Ids and shirt numbers follow the order of recruitment, starting from 1.
    const int number = int(team.squad.size()) + 1;
    team.squad.append({
        .id = u"%1-player-%2"_s.arg(team.id).arg(number),
        .name = UnusedName(team.squad, dice),
        .position = position,
        .power = std::round(10 * (power + dice.Between(-3.0, 3.0))) / 10,
        .age = dice.Between(18, 34),
        .number = number,
        .energy = dice.Between(84, Footballer::FullEnergy),
    });
}

/// Pre-season leaves its marks, so that a new coach has a use for the clinic from the first day.
void AddPreSeasonWear(QList<Footballer>& squad) {
    // The places are fixed, so the squad needs at least 17 players, and a change in the order of
    // recruitment moves the marks to others.
    squad[2].yellowCards = squad[2].accumulatedYellows = Footballer::YellowsForSuspension - 1;
    squad[6].energy = 62;
    squad[14].energy = 44;
    squad[16].energy = 26;
    squad.last().injuredFor = 2;
}

} // namespace

const QList<League>& Leagues() {
    // Built on the first call and kept for the whole run, so references to a league or club stay
    // valid.
    static const QList<League> leagues{
        NewLeague(0, u"لیگ دسته سه"_s,
                  {u"شاهین البرز"_s, u"موج کارون"_s, u"سرو شیراز"_s, u"یوز توران"_s, u"آذرخش سهند"_s, u"ستاره کاسپین"_s,
                   u"کاروان کویر"_s, u"نخل اروند"_s}),
        NewLeague(1, u"لیگ دسته دو"_s,
                  {u"سیمرغ دماوند"_s, u"پلنگ زاگرس"_s, u"دلفین هرمز"_s, u"طوفان مکران"_s, u"خورشید لوت"_s,
                   u"باران هیرکان"_s, u"آهوی دنا"_s, u"کمان بیستون"_s}),
        NewLeague(2, u"لیگ دسته یک"_s,
                  {u"شیران الوند"_s, u"ققنوس پارس"_s, u"عقاب سبلان"_s, u"رخش هامون"_s, u"تندر تفتان"_s,
                   u"مروارید لاوان"_s, u"اخگر بینالود"_s, u"سپر الموت"_s}),
        NewLeague(3, u"لیگ ستارگان"_s, {}),
    };
    return leagues;
}

const League& LeagueOf(const Season& season) {
    // The season's leagueId must be one from Leagues(), as the result is dereferenced unchecked.
    return *FindById(Leagues(), season.leagueId);
}

Team NewTeam(const Club& club, const QString& seasonId, quint32 seed) {
    constexpr int CommonFormations = 3;
    const Formation& formation = Formations()[club.kit % CommonFormations];
    // One Dice serves the whole team, so the order of the draws matters: an extra one shifts what
    // those after it give.
    Dice dice(club.id, seed);
    // Stars go up by one for every 6 points of power above 52, within 1 to 5: 68 gives 3, and 84
    // would give 6 but is held at 5.
    Team team{
        .id = seasonId + u'-' + club.id,
        .name = club.name,
        .kit = club.kit,
        .stars = std::clamp(int((club.power - 52) / 6) + 1, 1, 5),
        .formationId = formation.id,
        .tactics = dice.Pick(Tactics),
    };
    // A taken club gets a rival coach; SignContract later overwrites both fields for the team that
    // the coach signs with.
    if (club.isTaken) {
        team.coachId = u"rival-"_s + club.id;
        team.coachName = CoachName(dice);
    }
    for (const PitchPlace& place : formation.places) {
        Recruit(team, place.position, club.power, dice);
    }
    // Ten reserves, 4 points weaker than the starters. The CF comes last and so is the one who
    // starts out injured.
    for (const QString& position : u"GK CB LB CM RM ST LW CDM RB CF"_s.split(u' ')) {
        Recruit(team, position, club.power - 4, dice);
    }
    AddPreSeasonWear(team.squad);
    return team;
}

} // namespace devserver
