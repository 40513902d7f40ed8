#pragma once

enum class FormationPlayerLocation { Goalkeeper, Slot, Bench, Reserve };

/// One position of a roster.
struct FormationPlayerRef {
    FormationPlayerLocation location = FormationPlayerLocation::Goalkeeper;
    /// The id of a pitch slot, or the place on the bench or among the reserves.
    int index = 0;

    bool operator==(const FormationPlayerRef&) const = default;
};

constexpr bool IsMatchdayZone(FormationPlayerLocation location) {
    return location == FormationPlayerLocation::Goalkeeper || location == FormationPlayerLocation::Slot;
}
