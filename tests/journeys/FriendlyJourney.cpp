/*
 * Starts friendly matches from the menu and checks what each start costs, and what comes first
 * when starters are hurt or tired. The squad is altered before the launch, so that the game reads
 * it in that state.
 */
#include "journeys/HubJourney.h"

using testing::IsEmpty;

namespace {

class FriendlyJourney : public HubJourney {
protected:
    int Starts() const { return server.Count(u"POST"_s, u"/friendly-matches"_s); }
};

TEST_F(FriendlyJourney, ADoubleTapPaysOnceAndThePaidMatchCanBeResumed) {
    LaunchToMenu();
    DoubleTap(u"friendlyMatch"_s);
    Await(u"StartFriendlyMatchPopup"_s);
    // One match takes the 100 coins down to 50; paying for both taps would leave none.
    ExpectCoins(50);
    Screenshot(u"friendly-start"_s);

    Tap(u"StartFriendlyMatchPopup/close"_s);
    Tap(u"friendlyMatch"_s);
    AwaitText(u"LiveMatchPopup/home"_s, Club().name);
    EXPECT_EQ(TextOf(u"LiveMatchPopup/context"_s), u"بازی دوستانه"_s);
    Tap(u"LiveMatchPopup/close"_s);

    const devserver::Friendly& friendly = Season().friendlies.first();
    ASSERT_FALSE(friendly.gains.isEmpty());
    // Waiting for the last row means that the whole list is there: three gains wait for player2.
    Await(u"UpgradePlayersPopup/player%1"_s.arg(friendly.gains.size() - 1));
    Screenshot(u"friendly-upgrades"_s);
    Tap(u"UpgradePlayersPopup/confirm"_s);

    EXPECT_EQ(Starts(), 1);
    ExpectCoins(50);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(FriendlyJourney, InjuredStartersLeadToTheClinic) {
    Club().squad[2].injuredFor = 1;
    Club().squad[7].injuredFor = 2;
    LaunchToMenu();
    CloseSituationsOffer();
    Tap(u"friendlyMatch"_s);
    AwaitText(u"AlertPopup"_s, u"2 بازیکن مصدوم است"_s);
    Tap(u"okay"_s);

    AwaitText(u"ClinicPopup"_s, Club().squad[7].name);
    EXPECT_EQ(Starts(), 0);
}

TEST_F(FriendlyJourney, ExhaustedStartersGetADrinkAndThenPlay) {
    Club().squad[4].energy = 10;
    LaunchToMenu();
    Tap(u"friendlyMatch"_s);
    Tap(u"RefillEnergyPopup/refill"_s);

    Tap(u"StartFriendlyMatchPopup/startMatch"_s);
    Await(u"LiveMatchPopup"_s);
    EXPECT_EQ(Starts(), 1);
    // From 100 coins, the drink takes 30 and the match 50.
    ExpectCoins(20);
}

} // namespace
