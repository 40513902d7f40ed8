/*
 * Checks the helpers behind the team management screens by calling them directly, without a page
 * or a popup. They cover the labels, the paid or free state of a change, the position penalty and
 * the flat player list. The platform fixture supplies the clock that the countdown test moves.
 */
#include "support/PlatformTest.h"
#include "team/management/TeamManagementLabels.h"
#include "team/management/TeamManagementPaidChangeUi.h"
#include "team/training/TeamHubPlayerListBuilder.h"

using testing::ElementsAre;

namespace {

using TeamManagementHelpersTest = PlatformTest;

TEST_F(TeamManagementHelpersTest, AnUnknownIdIsItsOwnLabelButHasNoDescription) {
    EXPECT_EQ(TeamManagementLabels::GetTacticLabel(u"long_ball"_s), u"توپ بلند"_s);
    // The lookup minds the case, so the upper-case id counts as unknown and comes back unchanged.
    EXPECT_EQ(TeamManagementLabels::GetTacticLabel(u"LONG_BALL"_s), u"LONG_BALL"_s);
    EXPECT_EQ(TeamManagementLabels::GetTacklingDescription(u"wild"_s), u""_s);
}

TEST_F(TeamManagementHelpersTest, EveryReasonButInjuryReadsAsASuspension) {
    const std::pair<PlayerAvailabilityDto, QString> cases[] = {
        {{u""_s, 2}, u""_s},
        {{u"abroad"_s, 2}, u"محروم — 2 بازی"_s},
        {{u"injured"_s, 3}, u"مصدوم — 3 بازی"_s},
        {{u"injured"_s, 3, u"major"_s}, u"مصدومیت شدید — 3 بازی"_s},
    };
    for (const auto& [availability, label] : cases) {
        EXPECT_EQ(TeamManagementLabels::GetAvailabilityLabel(availability), label);
    }
}

TEST_F(TeamManagementHelpersTest, AChangeIsPaidUntilTheCountdownFreesTheSharedRecord) {
    using TeamManagementPaidChangeUi::Refresh;
    const TeamManagementCost cost{1500};
    std::optional<TeamManagementChangeAvailability> availability;
    EXPECT_EQ(Refresh(availability, cost), PaidChangeState());

    availability = {.nextFreeChangeAt = Clock::UtcNow() + 61s};
    // Hours come last in the timer text, so 61 seconds read "01:01:00". Without a cost the change
    // is still paid, only its price text is empty.
    EXPECT_EQ(Refresh(availability, cost), (PaidChangeState{true, u"01:01:00"_s, u"1500"_s}));
    EXPECT_EQ(Refresh(availability, {}), (PaidChangeState{true, u"01:01:00"_s}));

    clock.Advance(61s);
    EXPECT_EQ(Refresh(availability, cost), PaidChangeState());
    // Refresh takes the record by reference and marks it free itself once the time has come.
    EXPECT_TRUE(availability->canChangeFree);
}

TEST_F(TeamManagementHelpersTest, APenaltyNeitherAddsPowerNorMakesItNegative) {
    // Unbounded, a penalty of -5 percent would give 84 and one of 150 percent -40.
    EXPECT_EQ(TeamHubPlayerListBuilder::ApplyPositionPenalty(80, -5), 80);
    EXPECT_EQ(TeamHubPlayerListBuilder::ApplyPositionPenalty(80, 150), 0);
}

TEST_F(TeamManagementHelpersTest, AFlatRosterRunsFromTheGoalToTheReserves) {
    // Slots 9 and 1 stand in the wrong order and places are empty or null, so the result shows
    // sorting by slot id and skipping of gaps.
    const auto roster = Json::Parse<TeamFormationRoster>(uR"({"reserves":[{"number":5}],"bench":[null,{"number":4}],
        "slots":[{"slot_id":9,"player":{"number":3}},{"slot_id":5},null,{"slot_id":1,"player":{"number":2}}],
        "goalkeeper":{"player":{"number":1}}})"_s);
    QList<int> numbers;
    for (const PitchPlayerView& player : TeamHubPlayerListBuilder::FlattenRoster(roster)) {
        numbers.append(player.number);
    }
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3, 4, 5));
}

} // namespace
