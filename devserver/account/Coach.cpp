/*
 * Finds coaches by their device, opens new accounts in the world and turns session tokens into
 * SHA-256 digests.
 */
#include "devserver/account/Coach.h"

#include "devserver/world/Dice.h"
#include "devserver/world/Names.h"
#include "devserver/world/World.h"

#include <QCryptographicHash>

namespace devserver {

QString Session::Digest(const QString& token) {
    return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

Coach* FindCoach(World& world, const QString& deviceId) {
    const auto found = std::ranges::find(world.coaches, deviceId, &Coach::deviceId);
    return found == world.coaches.end() ? nullptr : &*found;
}

Coach& AddCoach(World& world, const QString& deviceId) {
    // Numbered from the count: with two coaches the next is "coach-3". Ids stay unique only as
    // long as no coach is removed.
    const QString id = u"coach-%1"_s.arg(world.coaches.size() + 1);
    // Seeded with the id; the name is drawn before the support number.
    Dice dice(id);
    world.wallets[id] = {.coins = 500, .cash = 25'000'000};
    return world.coaches.emplace_back(Coach{
        .id = id,
        .deviceId = deviceId,
        .name = CoachName(dice),
        .supportId = u"KV%1"_s.arg(dice.Between(100'000, 999'999)),
    });
}

} // namespace devserver
