/*
 * Plays the signing of a club's contract from the menu to the accept button, once by a coach who
 * can pay and once by one who cannot. Both tests compare the header's coins with what the server
 * holds or was asked, and the first launches again to see that the club stays.
 */
#include "journeys/Journey.h"

using testing::IsEmpty;

namespace {

class SigningJourney : public Journey {};

TEST_F(SigningJourney, ACoachPaysForAClubAndStillHasItAfterARestart) {
    LaunchToMenu();
    Screenshot(u"home-no-team"_s);
    Tap(u"HomePage/play"_s);
    Await(u"league3/comingSoon"_s);
    Screenshot(u"leagues"_s);
    Tap(u"league1"_s);
    Await(u"team1/occupiedSign"_s);
    Screenshot(u"teams"_s);
    Tap(u"team2/openContract"_s);
    AwaitText(u"TeamDetailPopup/accept"_s, u"100"_s);
    Screenshot(u"contract"_s);
    Tap(u"rewards"_s);
    Screenshot(u"contract-rewards"_s);
    Tap(u"TeamDetailRewardPopup/close"_s);
    Tap(u"allPlayers"_s);
    AwaitText(u"PlayerListPopup/player0"_s, u"GK"_s);
    Screenshot(u"contract-players"_s);
    Tap(u"PlayerListPopup/close"_s);

    // Both taps may bring only one request. The contract costs 100, so 400 coins are left of 500,
    // where a second charge would leave 300.
    DoubleTap(u"accept"_s);
    AwaitText(u"AlertPopup"_s, u"قرارداد با موفقیت امضا شد."_s);
    Tap(u"okay"_s);
    AwaitText(u"nextMatchPanel"_s, u"دلفین هرمز"_s);
    EXPECT_EQ(TextOf(u"header/coins"_s), u"400"_s);
    EXPECT_EQ(server.Count(u"POST"_s, u"/contracts/accept"_s), 1);

    LaunchToMenu();
    AwaitText(u"nextMatchPanel"_s, u"دلفین هرمز"_s);
    EXPECT_EQ(TextOf(u"header/coins"_s), u"400"_s);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SigningJourney, ACoachWhoCannotPayKeepsTheOfferAndTheMoney) {
    // Set before the launch, so that the game starts with 99 coins.
    Wallet().coins = 99;
    LaunchToMenu();
    Tap(u"navTeam"_s);
    Tap(u"TeamManagementPage/play"_s);
    Tap(u"league1"_s);
    Tap(u"team0/openContract"_s);
    Tap(u"accept"_s);
    AwaitText(u"AlertPopup"_s, u"موجودی سکه شما برای امضای این قرارداد کافی نیست."_s);
    Tap(u"okay"_s);
    EXPECT_EQ(TextOf(u"header/coins"_s), u"99"_s);
    // The refusal leaves the contract open behind the alert, and the coach still without a team.
    EXPECT_TRUE(Find(u"TeamDetailPopup"_s) && Find(u"withoutTeam"_s));
    EXPECT_FALSE(server.State().seasons.contains(Coach().id));
}

} // namespace
