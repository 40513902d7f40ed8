/*
 * Flattens a roster into display rows, each with the reference that leads back to its position. A
 * row's number can differ from its roster index, so a click has to be resolved through the row's
 * reference. The selected row is found by comparing references too.
 */
#include "team/formation/FormationRosterViews.h"

#include "platform/core/Strings.h"

QList<FormationPlayerItem> FormationRosterViews::PitchItems(const TeamFormationRoster& roster,
                                                            std::optional<FormationPlayerRef> selection) {
    QList<FormationPlayerItem> items;
    const auto add = [&](FormationPlayerRef reference, const auto& slot, const QString& position) {
        FormationPlayerItem& item = items.emplace_back(FormationPlayerItem::Setup(reference, slot.player, position));
        // With no selection the comparison is false for every row, so none is marked.
        item.isSelected = selection == reference;
        item.place = {slot.fieldX, slot.fieldY};
    };
    if (roster.goalkeeper) {
        add({FormationPlayerLocation::Goalkeeper, 0}, *roster.goalkeeper, u"GK"_s);
    }
    for (const FormationPitchSlot& slot : roster.Slots()) {
        add({FormationPlayerLocation::Slot, slot.slotId}, slot, slot.position.value_or(QString()));
    }
    return items;
}

QList<FormationPlayerItem> FormationRosterViews::BenchItems(const TeamFormationRoster& roster,
                                                            std::optional<FormationPlayerRef> selection) {
    QList<FormationPlayerItem> items;
    const auto addSection = [&](const auto& players, FormationPlayerLocation location, QString heading) {
        for (int index = 0; index < players.size(); ++index) {
            // Empty places give no row but still count in the index: for A, empty, B, the second
            // row is B with index 2.
            if (players[index]) {
                FormationPlayerItem& item =
                    items.emplace_back(FormationPlayerItem::Setup({location, index}, players[index]));
                item.isSelected = selection == item.reference;
                // The first row takes the heading and leaves an empty one for the rest, so a
                // section without players shows no heading.
                item.heading = std::exchange(heading, {});
            }
        }
    };
    addSection(roster.bench, FormationPlayerLocation::Bench, u"نیمکت"_s);
    addSection(roster.reserves, FormationPlayerLocation::Reserve, u"ذخیره‌ها"_s);
    return items;
}
