/*
 * Checks the rules that decide whether a situation calls for an offer, as functions of plain
 * values with the current instant passed in where it matters. The cases sit on both sides of each
 * limit, and a missing match, table or threshold has to mean no offer. The helpers build a
 * scheduled match and a fit starter by default, so that a case states only what it changes.
 */
#include "offers/detection/ContextualOfferEligibility.h"

#include "support/Testing.h"

using namespace ContextualOfferEligibility;

namespace {

const Instant Now = *Instant::Parse(u"2026-03-01T12:00:00Z"_s);

NextMatchSummary Match(TimeSpan kickoffIn, const QString& status = u"scheduled"_s, const QString& id = u"M"_s) {
    NextMatchSummary match;
    match.matchId = id;
    match.status = status;
    match.scheduledAt = Now + kickoffIn;
    match.opponentTeamInstanceId = u"O"_s;
    return match;
}

TeamHubPlayerView Player(int energy, const QString& role = u"lineup"_s, const QString& reason = {}) {
    TeamHubPlayerView player;
    player.energy = energy;
    player.squadRole = role;
    // Without a reason the field stays unset instead of holding an empty string, so the player
    // counts as able to play.
    if (!reason.isEmpty()) {
        player.unavailableReason = reason;
    }
    return player;
}

TEST(ContextualOfferEligibility, AMatchIsNearFromJustAfterNowToTheEndOfTheHorizon) {
    struct Case {
        QString name;
        NextMatchSummary match;
        std::optional<qint64> horizon;
        bool near;
    };
    // The window excludes now and includes the horizon: 3600 seconds ahead is in, while 0 and 3601
    // are out.
    const QList<Case> cases{
        {u"at the horizon"_s, Match(3600s), 3600, true},
        {u"a second beyond it"_s, Match(3601s), 3600, false},
        {u"kicking off now"_s, Match(0s), 3600, false},
        {u"live"_s, Match(10min, u"live"_s), 3600, false},
        {u"without an id"_s, Match(10min, u"scheduled"_s, {}), 3600, false},
        {u"without a horizon"_s, Match(10min), std::nullopt, false},
        {u"with a horizon of nothing"_s, Match(10min), 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name.toStdString());
        EXPECT_EQ(NearMatch(&test.match, Now, test.horizon), test.near);
    }
    EXPECT_FALSE(NearMatch(nullptr, Now, 3600));
}

TEST(ContextualOfferEligibility, AnImportantMatchIsAgainstTheClubNextToOursInTheTable) {
    struct Case {
        QString name;
        int mine;
        /// None when the opponent is not in the table.
        std::optional<int> theirs;
        bool important;
    };
    // Neighbours differ by exactly one place. So do 1 and 0, but 0 means unplaced, and the
    // difference alone must not be enough.
    const QList<Case> cases{
        {u"just below"_s, 5, 6, true},
        {u"just above"_s, 5, 4, true},
        {u"two apart"_s, 5, 7, false},
        {u"unplaced"_s, 1, 0, false},
        {u"not in the table"_s, 5, std::nullopt, false},
    };
    const NextMatchSummary match = Match(30min);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name.toStdString());
        LeagueLeaderboardDto table;
        table.entries.append({.position = test.mine, .teamInstanceId = u"T"_s});
        if (test.theirs) {
            table.entries.append({.position = *test.theirs, .teamInstanceId = u"O"_s});
        }
        EXPECT_EQ(ImportantMatch(&match, &table, u"T"_s, Now, 3600), test.important);
        // The match is 30 minutes away, beyond a horizon of 60 seconds, so even neighbours in the
        // table don't make it important.
        EXPECT_FALSE(ImportantMatch(&match, &table, u"T"_s, Now, 60));
    }
    EXPECT_FALSE(ImportantMatch(&match, nullptr, u"T"_s, Now, 3600));
}

TEST(ContextualOfferEligibility, TheLineupIsTiredBelowTheMeanOfTheStartersWhoCanPlay) {
    const QList<TeamHubPlayerView> players{Player(80), Player(60), Player(10, u"lineup"_s, u"injured"_s),
                                           Player(5, u"lineup"_s, u"suspended"_s), Player(0, u"bench"_s)};
    // (80 + 60) / 2 = 70: the injured, the suspended and the bench are left out. Without a fit
    // starter there is no mean at all, instead of a 0 that would pass for a tired lineup.
    EXPECT_EQ(LineupEnergy(players), 70);
    EXPECT_EQ(LineupEnergy({Player(90, u"bench"_s)}), std::nullopt);

    // The comparison is strict: 70 is not below 70, but it is below 70.5. A threshold of 100 is
    // still accepted, while 101 is refused even though 70 lies below it.
    const QList<std::pair<std::optional<double>, bool>> thresholds{{70, false}, {70.5, true}, {100, true},
                                                                   {0, false},  {101, false}, {std::nullopt, false}};
    for (const auto& [threshold, low] : thresholds) {
        EXPECT_EQ(LowEnergy(players, threshold), low) << threshold.value_or(-1);
    }
    EXPECT_FALSE(LowEnergy({}, 100));
}

TEST(ContextualOfferEligibility, TheClinicBundleWantsAtLeastItsCountOfInjuredPlayers) {
    const QList<TeamHubPlayerView> players{Player(50, u"lineup"_s, u"injured"_s), Player(50),
                                           Player(50, u"bench"_s, u"injured"_s),
                                           Player(50, u"bench"_s, u"suspended"_s)};
    // Two players are injured, one of them on the bench, and the suspended one doesn't count. A
    // minimum of 0 is refused although two would satisfy it.
    const QList<std::pair<std::optional<int>, bool>> minimums{
        {1, true}, {2, true}, {3, false}, {0, false}, {std::nullopt, false}};
    for (const auto& [minimum, wanted] : minimums) {
        EXPECT_EQ(ClinicBundle(players, minimum), wanted) << minimum.value_or(-1);
    }
}

TEST(ContextualOfferEligibility, ATrainingNearTheMatchStillRunsAtItsKickOffWithTimeToSpare) {
    struct Case {
        QString name;
        TimeSpan endsIn;
        bool isActive;
        bool near;
    };
    // Kick-off is in 15 minutes and 1800 seconds are wanted. They are counted from now, not from
    // the kick-off: a slot that ends in 40 minutes has only 25 left after the kick-off and still
    // qualifies.
    const QList<Case> cases{
        {u"ends after the kick-off with time to spare"_s, 40min, true, true},
        {u"ends after the kick-off too soon"_s, 20min, true, false},
        {u"ends before the kick-off"_s, 10min, true, false},
        {u"not running"_s, 40min, false, false},
    };
    OfferCampaignThresholds campaign{.minTrainingRemainingSeconds = 1800, .matchHorizonSeconds = 3600};
    const NextMatchSummary match = Match(15min);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name.toStdString());
        const TrainingSlotView slot{.isActive = test.isActive, .startedAt = Now - 1h, .endsAt = Now + test.endsIn};
        EXPECT_EQ(TrainingNearMatch(slot, &match, campaign, Now), test.near);
    }
    // The same slot as in the first case, which qualifies, so each refusal below comes from the
    // one thing taken away: the start, the match or the minimum.
    const TrainingSlotView running{.isActive = true, .startedAt = Now - 1h, .endsAt = Now + 40min};
    EXPECT_FALSE(TrainingNearMatch({.isActive = true, .endsAt = Now + 40min}, &match, campaign, Now));
    EXPECT_FALSE(TrainingNearMatch(running, nullptr, campaign, Now));
    campaign.minTrainingRemainingSeconds = 0;
    EXPECT_FALSE(TrainingNearMatch(running, &match, campaign, Now));
}

} // namespace
