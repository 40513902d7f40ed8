/*
 * Finds the coach's own match next to a given moment, searching the fixtures forwards for the
 * first unfinished one and backwards for the last finished one.
 */
#include "devserver/world/Season.h"

namespace devserver {

const Fixture* Season::NextFixture(const QDateTime& now) const {
    const auto next = std::ranges::find_if(
        fixtures, [&](const Fixture& fixture) { return fixture.Involves(own) && !fixture.IsFinished(now); });
    // Points into fixtures, so it must not be kept across a change to that list.
    return next == fixtures.end() ? nullptr : &*next;
}

const Fixture* Season::LastFixture(const QDateTime& now) const {
    const auto last = std::find_if(fixtures.rbegin(), fixtures.rend(), [&](const Fixture& fixture) {
        return fixture.Involves(own) && fixture.IsFinished(now);
    });
    return last == fixtures.rend() ? nullptr : &*last;
}

} // namespace devserver
