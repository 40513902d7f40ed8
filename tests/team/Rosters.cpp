/*
 * Turns the short roster notation into a TeamFormationRoster and back, so a whole line-up can be
 * stated and compared as one string. Parse cuts the text at the bars and has ParsePlayers read the
 * lists word by word; Describe writes keeper, slots, bench and reserves in the same order. Both
 * directions use the same marks, so "k | a - | b! | c" is read and written alike.
 */
#include "team/Rosters.h"

namespace {

using MaybePlayer = std::optional<PitchPlayerView>;

MaybePlayer ParsePlayer(QString word) {
    if (word == u"-") {
        return std::nullopt;
    }
    PitchPlayerView player{.position = u"CB"_s, .power = 70, .energy = 100};
    if (word.endsWith(u'!') || word.endsWith(u'?')) {
        // The mark has to be read before chop removes it: "a!" gives the id and name "a", injured
        // for 2 matches.
        player.unavailableReason = word.endsWith(u'!') ? u"injured"_s : u"suspended"_s;
        player.unavailableMatches = 2;
        word.chop(1);
    }
    player.instanceId = player.name = word;
    return player;
}

QList<MaybePlayer> ParsePlayers(const QString& words) {
    QList<MaybePlayer> players;
    std::ranges::transform(words.split(u' ', Qt::SkipEmptyParts), std::back_inserter(players), ParsePlayer);
    return players;
}

QString DescribePlayer(const MaybePlayer& player) {
    return !player ? u"-"_s
                   : *player->instanceId + (player->IsInjured()  ? u"!"_s
                                            : player->IsLocked() ? u"?"_s
                                                                 : QString());
}

} // namespace

TeamFormationRoster Rosters::Parse(const QString& text) {
    const QStringList parts = text.split(u'|');
    // Indexing needs all three bars, even around empty lists. The keeper is trimmed because "- "
    // would not equal "-" and would become a player.
    TeamFormationRoster roster{.goalkeeper = GoalkeeperPitchSlot{0.5f, 0.1f, ParsePlayer(parts[0].trimmed())},
                               .bench = ParsePlayers(parts[2]),
                               .reserves = ParsePlayers(parts[3])};
    const QList<MaybePlayer> outfield = ParsePlayers(parts[1]);
    roster.pitchSlots.emplace();
    for (const FormationSlotView& view : Formation({}, static_cast<int>(outfield.size())).slotViews) {
        // Slot ids run from 1 and the list from 0, so slot 1 takes outfield[0].
        roster.pitchSlots->append({view.slotId, view.position, view.fieldX, view.fieldY, outfield[view.slotId - 1]});
    }
    return roster;
}

QString Rosters::Describe(const TeamFormationRoster& roster) {
    QStringList words{DescribePlayer(roster.goalkeeper->player), u"|"_s};
    std::ranges::transform(roster.Slots(), std::back_inserter(words), DescribePlayer, &FormationPitchSlot::player);
    for (const QList<MaybePlayer>& list : {roster.bench, roster.reserves}) {
        words.append(u"|"_s);
        std::ranges::transform(list, std::back_inserter(words), DescribePlayer);
    }
    return words.join(u' ');
}

FormationCatalogEntry Rosters::Formation(const QString& id, int slotCount) {
    FormationCatalogEntry formation{.id = id, .name = id, .isUnlocked = true};
    for (int slot = 1; slot <= slotCount; ++slot) {
        // Dividing by one more than the count keeps slots off the edges: three stand at 0.25, 0.5
        // and 0.75.
        formation.slotViews.append({slot, u"CB"_s, static_cast<float>(slot) / static_cast<float>(slotCount + 1), 0.5f});
    }
    return formation;
}
