/*
 * Finds coaches by their device, adds new ones, and hashes session tokens into hex text. A pointer
 * from the search is null for an unknown device.
 */
#include "devserver/world/World.h"

#include "devserver/world/Dice.h"
#include "devserver/world/Names.h"

#include <QCryptographicHash>

namespace devserver {

QString Session::Digest(const QString& token) {
    return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

Coach* World::FindCoach(const QString& deviceId) {
    const auto found = std::ranges::find(coaches, deviceId, &Coach::deviceId);
    return found == coaches.end() ? nullptr : &*found;
}

Coach& World::AddCoach(const QString& deviceId) {
    // With two coaches present the next is coach-3; ids stay unique only while none is removed.
    const QString id = u"coach-%1"_s.arg(coaches.size() + 1);
    // The name is drawn before the support number, and that order decides what each gets.
    Dice dice(id);
    return coaches.emplace_back(Coach{
        .id = id,
        .deviceId = deviceId,
        .name = CoachName(dice),
        .supportId = u"KV%1"_s.arg(dice.Between(100'000, 999'999)),
    });
}

} // namespace devserver
