/*
 * Checks how a player's condition is presented: energy as a band, colour and fill, absences and
 * yellow cards as badges, and power and photo as the values a holder shows.
 */
#include "support/Testing.h"
#include "team/squad/PlayerEnergy.h"
#include "team/squad/PlayerHolder.h"
#include "team/squad/PlayerStateBadges.h"

namespace {

TEST(PlayerConditionTest, EachEnergyBandStartsAtItsMinimum) {
    using enum PlayerEnergy::Band;
    // Each pair of neighbours marks a border: 70 is still green, 69 already yellow.
    const std::pair<int, PlayerEnergy::Band> cases[] = {{70, Green},  {69, Yellow}, {50, Yellow},
                                                        {49, Orange}, {30, Orange}, {29, Red}};
    for (const auto& [energy, band] : cases) {
        EXPECT_EQ(PlayerEnergy::BandOf(energy), band) << energy;
        // The comparison relies on the bands being declared from Green to Red, so Orange and Red
        // count as low.
        EXPECT_EQ(PlayerEnergy::IsLowEnergy(energy), band >= Orange) << energy;
        EXPECT_EQ(PlayerEnergy::ShouldPulse(energy), band == Red) << energy;
    }
    // Energy outside 0 to 100 is clamped: −5 fills nothing, 120 fills the bar to 1.
    EXPECT_EQ(PlayerEnergy::LabelColorOf(-5).name(), u"#8b2525"_s);
    EXPECT_EQ(PlayerEnergy::Fill(-5), 0);
    EXPECT_EQ(PlayerEnergy::Fill(120), 1);
}

TEST(PlayerConditionTest, TheYellowChipFollowsAnInjuryButNeverASuspension) {
    // An unknown reason gets no badge of its own and leaves the yellow chip in place; a suspension
    // removes the chip even at 2 of 3.
    const std::pair<QString, QStringList> cases[] = {
        {u"injured"_s, {u"3 بازی مصدوم"_s, u"کارت زرد 2/3"_s}},
        {u"suspended"_s, {u"3 بازی محروم"_s}},
        {u"abroad"_s, {u"کارت زرد 2/3"_s}},
    };
    for (const auto& [reason, expected] : cases) {
        QStringList texts;
        for (const PlayerStateBadge& badge : PlayerStateBadges::Build({.unavailableReason = reason,
                                                                       .unavailableMatches = 3,
                                                                       .accumulatedYellows = 2,
                                                                       .yellowsForSuspension = 3})) {
            texts.append(badge.text);
        }
        EXPECT_EQ(texts, expected);
    }
}

} // namespace

TEST(PlayerHolderTest, HandsThePowerToTheLabelWithItsFractionFirst) {
    // The photo address is the folder, the name and .png joined together.
    const PlayerHolder holder = PlayerHolder::Setup(u"Ali"_s, 72.5F, u"/players/"_s);
    EXPECT_EQ(holder.power, u"5.72"_s);
    EXPECT_EQ(holder.photoUrl, u"/players/Ali.png"_s);
}
