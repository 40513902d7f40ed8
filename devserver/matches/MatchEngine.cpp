/*
 * Simulates a match minute by minute with dice and returns the goals and the log of events. Each
 * minute one side is given the initiative according to the strength of both, and may then shoot,
 * be fouled, win a corner or do nothing of note. MatchSide keeps who is on the pitch and how
 * strong the side is; the Match class decides what happens and writes it into the report. Strength
 * is asked anew each minute, so a sending-off or a substitution tells from then on.
 */
#include "devserver/matches/MatchEngine.h"

#include "devserver/matches/MatchSide.h"

namespace devserver {
namespace {

// Lots per footballer, indexed by the Line of his position. Among the shooters, one in the last
// line has nine lots for each one held in the second, and a line with 0 is not drawn.
constexpr MatchSide::Weights Shooters{0, 1, 3, 9};
constexpr MatchSide::Weights Tacklers{0, 4, 3, 1};
constexpr MatchSide::Weights Dribblers{0, 1, 2, 3};

// The game reads the names out of these log lines, so their wording is fixed.
class Match {
public:
    Match(const Team& home, const Team& away, Dice& dice)
        : _home(home, away, true), _away(away, home, false), _dice(dice), _report{home.Form(), away.Form()} {}

    // Meant for one call per Match, since goals, events and the changes to both sides pile up in
    // the members.
    Report Play() {
        for (_minute = 1; _minute <= 90; ++_minute) {
            // Boldness cancels out in the sum of attack and defence, so the playstyle does not
            // affect who has the initiative. A lead of 0 gives the home side 50 % of the minutes,
            // and a lead of 40 gives 1 / (1 + e^-1), about 73 %.
            const double homeLead = _home.Attack() + _home.Defence() - _away.Attack() - _away.Defence();
            if (_dice.Chance(1 / (1 + std::exp(-homeLead / 40)))) {
                PlayMinute(_home, _away);
            } else {
                PlayMinute(_away, _home);
            }
            for (MatchSide* side : {&_home, &_away}) {
                // Minutes 56 to 85. Thirty minutes at 5 % make about 1.5 attempts for each side;
                // an attempt with no substitution or bench left changes nothing.
                if (_minute > 55 && _minute < 86 && _dice.Chance(0.05)) {
                    Substitute(*side, side->Weakest());
                }
            }
        }
        return _report;
    }

private:
    void PlayMinute(MatchSide& attack, MatchSide& defence) {
        // Each chance applies to what the branches above have left. Against a defence of risk 1,
        // 20 % of minutes bring a shot, 0.8 * 0.17 = 13.6 % a foul and about 8.6 % a corner; some
        // 46 % leave no event at all.
        if (_dice.Chance(0.2)) {
            Shoot(attack, defence);
        } else if (_dice.Chance(0.17 * std::sqrt(defence.Risk()))) {
            Foul(attack, defence);
        } else if (_dice.Chance(0.13)) {
            Log(EventType::Corner, attack, u"Corner for the %1 team"_s.arg(attack.Name()));
        } else if (_dice.Chance(0.2)) {
            Log(EventType::Neutral, attack, u"The ball goes round the midfield"_s);
        }
    }

    void Shoot(const MatchSide& attack, const MatchSide& defence) {
        const Footballer& shooter = attack.Pick(Shooters, _dice);
        // Evenly matched, 14.5 % of shots go in. An attack 18 points above the defence scores with
        // about 39 %, and from some 22 points on the cap of one half holds.
        if (_dice.Chance(std::min(0.5, 0.145 * std::exp((attack.Attack() - defence.Defence()) / 18)))) {
            ++(attack.IsHome() ? _report.homeGoals : _report.awayGoals);
            Log(EventType::Goal, attack, u"GOAL! %1 scores for the %2 team"_s.arg(shooter.name, attack.Name()),
                shooter.id);
        } else if (_dice.Chance(0.5)) {
            Log(EventType::Chance, attack, u"%1 forces a save"_s.arg(shooter.name), shooter.id);
        } else {
            Log(EventType::Miss, attack, u"%1 shoots wide"_s.arg(shooter.name), shooter.id);
        }
    }

    // Both footballers are references into the teams' squads, not into the line-up, so they stay
    // valid after a card has removed one of them.
    void Foul(MatchSide& attack, MatchSide& defence) {
        const Footballer& tackler = defence.Pick(Tacklers, _dice);
        const Footballer& victim = attack.Pick(Dribblers, _dice);
        Log(EventType::Foul, attack, u"%1 fouls %2"_s.arg(tackler.name, victim.name), victim.id);
        // A side at the minimum gets no card at all, not even a yellow one, because that might be
        // a second.
        if (defence.CanLoseOne()) {
            Caution(defence, tackler);
        }
        // A hard team hurts itself as well, and tired legs give way sooner.
        const double tiredness = 2 - double(victim.energy) / Footballer::FullEnergy;
        // At full energy the factor is 1, at half 1.5 squared = 2.25 and at none 4, so a side of
        // risk 1 has an injury from 4 %, 9 % or 16 % of these fouls. The size is tested first
        // because an injury without a replacement costs a man.
        if (attack.CanLoseOne() && _dice.Chance(0.04 * attack.Risk() * tiredness * tiredness)) {
            Injure(attack, victim);
        }
    }

    void Caution(MatchSide& side, const Footballer& footballer) {
        if (_dice.Chance(0.008 * side.Risk())) {
            SendOff(side, footballer, u"RED CARD!"_s);
        } else if (_dice.Chance(0.2 * std::sqrt(side.Risk()))) {
            // Book records the card as well as telling whether it is the first, so it must be
            // called once for each yellow card.
            if (side.Book(footballer)) {
                Log(EventType::YellowCard, side, u"Yellow card for "_s + footballer.name, footballer.id);
            } else {
                SendOff(side, footballer, u"SECOND YELLOW!"_s);
            }
        }
    }

    void SendOff(MatchSide& side, const Footballer& footballer, const QString& card) {
        Log(EventType::RedCard, side, u"%1 %2 is sent off"_s.arg(card, footballer.name), footballer.id);
        side.Remove(footballer);
    }

    void Injure(MatchSide& side, const Footballer& footballer) {
        Log(EventType::Injury, side, footballer.name + u" goes down injured"_s, footballer.id);
        // The injury is logged first, so that it stands before the substitution it causes. Without
        // a replacement the side plays on a man short, and the second line names no footballer.
        if (!Substitute(side, footballer)) {
            Log(EventType::Injury, side, u"No replacement available for the %1 team"_s.arg(side.Name()));
            side.Remove(footballer);
        }
    }

    bool Substitute(MatchSide& side, const Footballer& leaving) {
        const Footballer* coming = side.Substitute(leaving);
        if (coming) {
            Log(EventType::Substitution, side,
                u"Substitution for the %1 team: %2 replaces %3"_s.arg(side.Name(), coming->name, leaving.name),
                coming->id);
        }
        return coming != nullptr;
    }

    void Log(EventType type, const MatchSide& side, const QString& text, const QString& footballerId = {}) {
        _report.events.append({_minute, type, side.IsHome(), footballerId, text});
    }

    MatchSide _home;
    MatchSide _away;
    Dice& _dice;
    Report _report;
    int _minute = 0;
};

} // namespace

Report PlayMatch(const Team& home, const Team& away, Dice& dice) {
    return Match(home, away, dice).Play();
}

} // namespace devserver
