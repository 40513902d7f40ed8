/*
 * Fills the picker's rows and reports a click as the chosen player's instance id. `_rows` and
 * `_players` share one order, which lets a row number find its player.
 */
#include "team/training/TrainingPlayerPickerPopup.h"

#include "platform/core/Strings.h"
#include "team/management/TeamManagementLabels.h"

void TrainingPlayerPickerPopup::Setup(const QString& categoryId, const QList<PitchPlayerView>& players,
                                      const QSet<QString>& starterIds, Action<const QString&> onPlayerSelected) {
    _title = u"انتخاب بازیکن (%1)"_s.arg(TeamManagementLabels::GetTrainingCategoryLabel(categoryId));
    _players = players;
    _onPlayerSelected = std::move(onPlayerSelected);

    QList<FormationPlayerItem> rows;
    for (const PitchPlayerView& player : players) {
        rows.append(FormationPlayerItem::Setup({}, player));
    }
    _rows.Set(rows);
    // Needs players with an instance id, as CollectEligiblePlayers returns them. With starters A
    // and B, the list A, B, C gives row 2; a list of starters only gives row 0.
    const auto substitute = std::ranges::find_if(
        players, [&starterIds](const PitchPlayerView& player) { return !starterIds.contains(*player.instanceId); });
    _tutorialRow = substitute == players.end() ? 0 : static_cast<int>(substitute - players.begin());
    emit changed();
}

void TrainingPlayerPickerPopup::OnPlayerClicked(int row) {
    _onPlayerSelected(_players.at(row).instanceId.value_or(QString()));
}
