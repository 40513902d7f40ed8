/*
 * Checks how a roster changes under swaps, a new formation layout and submission, and which moves
 * matchday rules block. Rosters are written as text, goalkeeper | pitch slots | bench | reserves,
 * with a dash for an empty place, ! for an injured player and ? for a suspended one. State turns
 * the text into a FormationRosterState, and Describe turns the resulting roster back into text, so
 * a whole squad is compared at once. Slots are addressed by ids that start at 1, bench and reserve
 * places by indexes from 0.
 */
#include "team/formation/FormationRosterState.h"

#include "platform/json/Json.h"
#include "support/Testing.h"
#include "team/Rosters.h"
#include "team/formation/MatchdayRules.h"

using enum FormationPlayerLocation;
using Rosters::Describe;

namespace {

FormationRosterState State(const char* roster) {
    return FormationRosterState::From(Rosters::Parse(QString::fromLatin1(roster)));
}

// Removes the marks that isolate text direction, so the expected Persian sentences can be written
// without them.
QString Plain(QString text) {
    return text.remove(u'\u2068').remove(u'\u2069');
}

TEST(FormationRosterState, SwapsWithoutLosingAnybody) {
    // A gap left on the bench or in the reserves closes up, while one on the pitch stays: moving c
    // from the bench to the empty slot 2 turns "a - | c d" into "a c | d". Two reserves trading
    // places do reorder the text, but isChange is false for them, because Matches does not count
    // reserve order as a difference.
    const struct {
        const char* before;
        FormationPlayerRef first, second;
        const char* after;
        bool isChange = true;
    } cases[] = {
        {"g | a b | c | d", {Goalkeeper, 0}, {Slot, 2}, "b | a g | c | d"},
        {"g | a b | c d | e", {Slot, 1}, {Bench, 1}, "g | d b | c a | e"},
        {"g | a - | c d | e", {Bench, 0}, {Slot, 2}, "g | a c | d | e"},
        {"- | a | c | d e", {Reserve, 0}, {Goalkeeper, 0}, "d | a | c | e"},
        {"g | a | - c d | e", {Bench, 1}, {Bench, 2}, "g | a | d c | e"},
        {"g | a | c | - d", {Bench, 0}, {Reserve, 1}, "g | a | d | c"},
        {"g | a | c | d e", {Reserve, 0}, {Reserve, 1}, "g | a | c | e d", false},
        {"g | a | - c | d", {Bench, 1}, {Bench, 1}, "g | a | - c | d", false},
    };
    for (const auto& [before, first, second, after, isChange] : cases) {
        FormationRosterState state = State(before);
        state.Swap(first, second);
        EXPECT_EQ(Describe(state.Roster()), QString::fromLatin1(after));
        EXPECT_EQ(state.Matches(State(before).Roster()), !isChange) << before;
    }
}

TEST(FormationRosterState, ClosesRanksInTheOrderOfTheSlotIds) {
    // Players who no longer fit go to the bench behind those already there: two slots keep a and
    // b, and c and d follow e. In the last case the second a and the g, who is already in goal,
    // vanish, and e stays on the bench once.
    const struct {
        const char* before;
        int slotCount;
        const char* after;
    } cases[] = {
        {"g | a b c d | e | f", 2, "g | a b | e c d | f"},
        {"g | a - c | e | f", 4, "g | a c - - | e | f"},
        {"g | a a g e b | e | f", 1, "g | a | e b | f"},
    };
    for (const auto& [before, slotCount, after] : cases) {
        TeamFormationRoster roster = State(before).Roster();
        FormationCatalogEntry formation = Rosters::Formation({}, slotCount);
        // With both lists reversed, filling by list position would give the wrong players; the
        // expected text comes out if slot ids decide.
        std::ranges::reverse(*roster.pitchSlots);
        std::ranges::reverse(formation.slotViews);

        FormationRosterState state = FormationRosterState::From(roster);
        state.ApplyFormationLayout(formation);
        EXPECT_EQ(Describe(state.Roster()), QString::fromLatin1(after));
    }

    FormationRosterState state = State("g | a b | c | d");
    // A formation without slot views leaves the line-up as it was instead of emptying the pitch.
    state.ApplyFormationLayout({});
    EXPECT_EQ(Describe(state.Roster()), u"g | a b | c | d"_s);
}

TEST(FormationRosterState, SubmitsTheCataloguesPlacesAndABenchThatCanPlay) {
    const FormationCatalogEntry formation{.slotViews = {{2, u"ST"_s, 0.35f, 0.9f}}};
    // Injured c leaves the bench and its gap closes; f and h, the first available reserves, bring
    // it back to three places. Suspended e is passed over and i stays behind.
    const TeamFormationRoster roster = State("g | a b | c! - d | e? f h i").BuildSubmitRoster(formation);

    EXPECT_EQ(Describe(roster), u"g | a b | d f h | c! e? i"_s);
    // The catalogue entry describes slot 2 alone, so slot 1 is still submitted, with CB.
    EXPECT_EQ(roster.Slots()[0].position, u"CB"_s);
    EXPECT_EQ(roster.Slots()[1].position, u"ST"_s);
    EXPECT_EQ(roster.Slots()[1].fieldX, 0.35f);
    EXPECT_EQ(roster.Slots()[1].fieldY, 0.9f);
}

TEST(FormationRosterState, SubmitsAMissingPartAsNull) {
    // Null slots stay null and an empty list stays a list; a missing goalkeeper is written as
    // null, but a missing bench or reserve list as [].
    const auto submitted = [](const QString& roster) {
        const auto state = FormationRosterState::From(Json::Parse<TeamFormationRoster>(roster));
        return Json::Serialize(state.BuildSubmitRoster(Rosters::Formation({}, 2)));
    };
    EXPECT_EQ(submitted(uR"({"slots":null})"_s), uR"({"goalkeeper":null,"slots":null,"bench":[],"reserves":[]})"_s);
    EXPECT_EQ(submitted(uR"({"slots":[]})"_s), uR"({"goalkeeper":null,"slots":[],"bench":[],"reserves":[]})"_s);
}

TEST(MatchdayRules, LetTheUnavailableMoveAnywhereButOntoThePitch) {
    const FormationRosterState state = State("g | a? b | c! | d");
    // Both players of a swap count, each by where they would land. Suspended a may not go from
    // slot 1 into goal, yet d may replace him from the reserves, since that takes a off the pitch.
    const auto blocked = [&](FormationPlayerRef source, FormationPlayerRef destination) {
        return Plain(MatchdayRules::FirstBlockedMove(state, source, destination));
    };
    EXPECT_EQ(blocked({Bench, 0}, {Slot, 2}),
              u"c (مصدوم — 2 بازی) نمی‌تواند در ترکیب اصلی قرار بگیرد"_s);
    EXPECT_EQ(blocked({Slot, 1}, {Goalkeeper, 0}),
              u"a (محروم — 2 بازی) نمی‌تواند در ترکیب اصلی قرار بگیرد"_s);
    EXPECT_EQ(blocked({Slot, 1}, {Bench, 0}), QString());
    EXPECT_EQ(blocked({Bench, 0}, {Reserve, 0}), QString());
    EXPECT_EQ(blocked({Reserve, 0}, {Slot, 1}), QString());
}

TEST(MatchdayRules, WarnOfTheFirstUnavailableStarter) {
    // The goalkeeper is looked at first, then the slots in order, past empty places; bench and
    // reserves raise no warning.
    const auto warning = [](const char* roster) { return Plain(MatchdayRules::UnavailableWarning(State(roster))); };
    EXPECT_EQ(warning("g! | a? | c | d"), u"g 2 بازی مصدوم است — برای ثبت ترکیب باید جایگزین شود."_s);
    EXPECT_EQ(warning("- | - a? b! | c | d"), u"a 2 بازی محروم است — برای ثبت ترکیب باید جایگزین شود."_s);
    EXPECT_EQ(warning("g | a | c! | d?"), QString());
}

} // namespace
