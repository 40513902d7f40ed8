#include "devserver/world/World.h"

#include "devserver/world/Dice.h"
#include "devserver/world/Names.h"

namespace devserver {

Coach* World::FindCoach(const QString& deviceId) {
    const auto found = std::ranges::find(coaches, deviceId, &Coach::deviceId);
    return found == coaches.end() ? nullptr : &*found;
}

Coach& World::AddCoach(const QString& deviceId) {
    const QString id = u"coach-%1"_s.arg(coaches.size() + 1);
    Dice dice(id);
    return coaches.emplace_back(Coach{
        .id = id,
        .deviceId = deviceId,
        .name = CoachName(dice),
        .supportId = u"KV%1"_s.arg(dice.Between(100'000, 999'999)),
    });
}

} // namespace devserver
