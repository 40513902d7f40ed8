#pragma once

namespace devserver {

/// What a coach's league matches have earned besides money.
struct Progression {
    int xp = 0;
    int cups = 0;
    int peakCups = 0;

    static void Fields(auto& field, auto& self) {
        field("xp", self.xp);
        field("cups", self.cups);
        field("peakCups", self.peakCups);
    }
};

} // namespace devserver
