/*
 * Holds the rules for changing a team's settings: which change is free, what another costs, which
 * formations are unlocked and when the line-up locks. Free changes rest on the season's
 * nextFreeChange, which PayForChange writes and NextFreeChange reads for the others.
 */
#include "devserver/team/Management.h"

#include "devserver/http/Wire.h"

namespace devserver {
namespace {

constexpr auto FreeChangeInterval = 10min;

// Never earlier than `now`, so a result equal to `now` means free and no countdown goes negative.
// After a free change at 12:00 it gives 12:10 at 12:04, 360 seconds away, and 12:15 at 12:15.
QDateTime NextFreeChange(const Season& season, const QString& setting, const QDateTime& now) {
    return std::max(now, season.nextFreeChange.value(setting, now));
}

} // namespace

Price ChangePrice(const QString& setting) {
    return {setting == u"formation" ? 30 : 20};
}

bool CanChangeFree(const Season& season, const QString& setting, const QDateTime& now) {
    return NextFreeChange(season, setting, now) == now;
}

void PayForChange(const Call& call, const QString& setting) {
    Season& season = call.OwnSeason();
    const bool agreesToPay = call.Flag("spend_paid");
    // Only a free change starts the countdown; a paid one leaves it as it is.
    if (CanChangeFree(season, setting, call.now)) {
        season.nextFreeChange[setting] = call.now + FreeChangeInterval;
    } else if (agreesToPay) {
        call.CallersWallet().Charge(ChangePrice(setting));
    } else {
        // For tactics the error drops the last letter: tactic_change_requires_payment.
        throw Refusal{409, (setting == u"tactics" ? u"tactic"_s : setting) + u"_change_requires_payment"_s};
    }
}

QJsonObject FreeChangeDocument(const Season& season, const QString& setting, const QDateTime& now) {
    const QDateTime next = NextFreeChange(season, setting, now);
    return {
        {"can_change_free", next == now},
        {"next_free_change_at", WireTime(next)},
        {"seconds_until_next_free_change", now.secsTo(next)},
    };
}

bool IsUnlocked(const Season& season, const Formation& formation) {
    return formation.unlockCost == 0 || season.unlockedFormations.contains(formation.id);
}

QJsonObject FormationDocument(const Season& season, const Formation& formation) {
    return {
        {"id", formation.id},
        {"name", formation.name},
        {"unlock_cost", formation.unlockCost},
        {"unlock_currency_id", CodeOf(Currency::Coin)},
        {"is_free", formation.unlockCost == 0},
        {"is_unlocked", IsUnlocked(season, formation)},
        {"is_current", formation.id == season.Own().formationId},
    };
}

// A share of the live window, so that a season with quick rounds still leaves time to change the line-up.
QDateTime LineupLockTime(const Fixture& fixture) {
    // A live window of 90 minutes gives 10: for a kick-off at 18:00 that is live until 19:30, the
    // lock falls at 17:50.
    return fixture.kickoff - (fixture.liveUntil - fixture.kickoff) / 9;
}

bool IsLineupLocked(const Season& season, const QDateTime& now) {
    const Fixture* next = season.NextFixture(now);
    // Locked from the lock time itself; no next fixture, or one with a report, leaves the line-up
    // open.
    return next && !next->report && LineupLockTime(*next) <= now;
}

} // namespace devserver
