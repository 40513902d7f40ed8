#pragma once

namespace devserver {

/// The version codes below which the game is offered an update, and must take it.
struct UpdateConfig {
    int lastVersion = 0;
    int forceVersion = 0;

    static void Fields(auto& field, auto& self) {
        field("lastVersion", self.lastVersion);
        field("forceVersion", self.forceVersion);
    }
};

} // namespace devserver
