/*
 * Gives away two things on a cooldown: a fixed daily reward and a spin of the lucky wheel. Each
 * has a status route that only reports and an action route that refuses when it is too early, sets
 * the next time and pays into the wallet. The next times are kept in the coach's Shopper record
 * and run independently of each other.
 */
#include "devserver/Routes.h"
#include "devserver/http/Router.h"
#include "devserver/http/Wire.h"
#include "devserver/world/Dice.h"
#include "devserver/world/World.h"

namespace devserver {
namespace {

constexpr Wallet DailyReward{.coins = 100, .cash = 1'500'000'000};

struct Slot {
    Price prize;
    /// How often it wins, against the others.
    int weight;
};

// Clockwise from the top, small and large prizes taking turns.
const QList<Slot> WheelSlots{
    {{20}, 25},  {{500'000'000, Currency::Cash}, 20},  {{50}, 18}, {{1'000'000'000, Currency::Cash}, 14},
    {{100}, 10}, {{2'500'000'000, Currency::Cash}, 7}, {{250}, 4}, {{5'000'000'000, Currency::Cash}, 2},
};

// A time that was never set is invalid and counts as ready, so a new coach can claim at once. The
// exact moment of the next time is ready too.
bool IsReady(const QDateTime& next, const QDateTime& now) {
    return !next.isValid() || now >= next;
}

// Null stands for "now": a time is sent only while there is still a wait.
QJsonValue NextTime(const QDateTime& next, const QDateTime& now) {
    return IsReady(next, now) ? QJsonValue() : WireTime(next);
}

QJsonValue DailyStatus(const Call& call) {
    const QDateTime& next = call.world.shoppers[call.Caller().id].nextDailyReward;
    return QJsonObject{
        {"can_claim", IsReady(next, call.now)},
        {"next_available_at", NextTime(next, call.now)},
        {"reward", RewardsDocument(DailyReward)},
        {"wallet", WalletDocument(call.CallersWallet())},
    };
}

QJsonValue Claim(const Call& call) {
    QDateTime& next = call.world.shoppers[call.Caller().id].nextDailyReward;
    if (!IsReady(next, call.now)) {
        throw Refusal{409, u"daily_reward_not_ready"_s};
    }
    // The wait runs from this claim, not from when the reward became due, so days left out don't
    // add up. As next is a reference, this writes to the shopper.
    next = call.now + call.options.dailyRewardCooldown;
    Wallet& wallet = call.CallersWallet();
    wallet.Add(DailyReward);
    return QJsonObject{
        {"rewards", RewardsDocument(DailyReward)},
        {"next_available_at", WireTime(next)},
        {"wallet", WalletDocument(wallet)},
    };
}

QJsonObject RewardDocument(Price prize) {
    return {{"currency_code", CodeOf(prize.currency)}, {"amount", prize.amount}};
}

QJsonValue WheelStatus(const Call& call) {
    const QDateTime& next = call.world.shoppers[call.Caller().id].nextSpin;
    QJsonArray prizes;
    // The index sent with each prize is its place in WheelSlots. Spin answers with the same index,
    // so the wheel shown and the slot won agree.
    for (int index = 0; index < WheelSlots.size(); ++index) {
        prizes.append(Merged(RewardDocument(WheelSlots[index].prize), {{"index", index}}));
    }
    return QJsonObject{
        {"can_spin", IsReady(next, call.now)},
        {"next_available_at", NextTime(next, call.now)},
        {"slots", prizes},
        {"wallet", WalletDocument(call.CallersWallet())},
    };
}

// Each slot wins in proportion to its weight. The weights add up to 100, so the throw runs from 0
// to 99. A throw of 50 passes the first slot (25 left) and the second (5 left), and stops at index
// 2, as 5 is below 18. The throw must stay below the total, or the loop would run past the last
// slot.
int DrawSlot(Dice& dice) {
    int total = 0;
    for (const Slot& slot : WheelSlots) {
        total += slot.weight;
    }
    int throwOf = dice.Between(0, total - 1);
    int index = 0;
    while (throwOf >= WheelSlots[index].weight) {
        throwOf -= WheelSlots[index++].weight;
    }
    return index;
}

QJsonValue Spin(const Call& call) {
    const Coach& coach = call.Caller();
    Shopper& shopper = call.world.shoppers[coach.id];
    if (!IsReady(shopper.nextSpin, call.now)) {
        throw Refusal{409, u"lucky_wheel_not_ready"_s};
    }
    // The spin counter is part of the dice's name and moves on with each spin, so that no two
    // spins of a coach share a name. It comes after the check above, so a refused spin doesn't use
    // up a number.
    Dice dice(u"%1:spin:%2"_s.arg(coach.id).arg(shopper.spins++), call.world.seed);
    const int index = DrawSlot(dice);
    shopper.nextSpin = call.now + call.options.wheelCooldown;
    Wallet& wallet = call.CallersWallet();
    wallet.Add(WheelSlots[index].prize);
    return QJsonObject{
        {"slot_index", index},
        {"reward", RewardDocument(WheelSlots[index].prize)},
        {"next_available_at", WireTime(shopper.nextSpin)},
        {"wallet", WalletDocument(wallet)},
    };
}

} // namespace

// The two GET routes may be asked at any time; each POST succeeds once per cooldown.
void AddFreeRewardRoutes(Router& router) {
    router.Add(u"GET /api/v1/football-domain/daily-reward"_s, DailyStatus);
    router.Add(u"POST /api/v1/football-domain/daily-reward/claim"_s, Claim);
    router.Add(u"GET /api/v1/football-domain/lucky-wheel"_s, WheelStatus);
    router.Add(u"POST /api/v1/football-domain/lucky-wheel/spin"_s, Spin);
}

} // namespace devserver
