/*
 * Plays the team hub's paid actions against the development server: changing tackling and tactics,
 * treating an injury and buying an energy drink. Each test follows the coins from a known balance
 * and compares what the hub shows with the server's club, wallet or request counts. Paying buttons
 * are mostly tapped twice, so a second charge or request would break the sums.
 */
#include "journeys/HubJourney.h"

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class TeamHubJourney : public HubJourney {
protected:
    // Opens the setting's picker, chooses the option and submits with a double tap, which must
    // count as one change. It doesn't wait for the outcome; the caller does.
    void Change(const QString& setting, const QString& option) {
        Tap(u"TeamManagementPage/"_s + setting);
        Tap(option);
        DoubleTap(u"submit"_s);
    }
};

TEST_F(TeamHubJourney, TheFirstChangeIsFreeAndTheNextIsPaid) {
    OpenHub();
    AwaitPictures();
    Screenshot(u"hub"_s);
    Change(u"tackling"_s, u"careful"_s);
    AwaitText(u"TeamManagementPage/tackling"_s, u"محتاطانه"_s);
    ExpectCoins(100);

    Tap(u"TeamManagementPage/tackling"_s);
    Tap(u"ChangeTacklingPopup/aggressive"_s);
    EXPECT_THAT(TextOf(u"submit"_s).toStdString(), HasSubstr("20"));
    Screenshot(u"picker-tackling"_s);
    DoubleTap(u"submit"_s);
    AwaitGone(u"ChangeTacklingPopup"_s);
    // The first change left the 100 coins alone and the second took the 20 shown on the button.
    ExpectCoins(80);
    EXPECT_EQ(server.Count(u"PUT"_s, u"/tackling"_s), 2);

    OpenHub();
    AwaitText(u"TeamManagementPage/tackling"_s, u"خشن"_s);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(TeamHubJourney, AChangeThatTheWalletCannotPayIsRefused) {
    // One coin less than the 20 that a second tackling change costs above; the first tactics
    // change still goes through, being free.
    Wallet().coins = 19;
    OpenHub();
    Change(u"tactics"_s, u"long_ball"_s);
    AwaitText(u"TeamManagementPage/tactics"_s, u"توپ بلند"_s);

    Change(u"tactics"_s, u"counter_attack"_s);
    Await(u"AlertPopup"_s);
    Screenshot(u"picker-refused"_s);
    Tap(u"AlertPopup/okay"_s);
    AwaitGone(u"ChangeTacticsPopup"_s);
    EXPECT_EQ(TextOf(u"TeamManagementPage/tactics/value"_s), u"توپ بلند"_s);
    EXPECT_EQ(Club().tactics, u"long_ball"_s);
    ExpectCoins(19);
}

TEST_F(TeamHubJourney, TreatsAnInjuryAndBuysAnEnergyDrink) {
    // Clears injuries first so that the counts are known: places 1 and 5 are the only injured, and
    // one is left after the treatment.
    for (devserver::Footballer& footballer : Club().squad) {
        footballer.injuredFor = 0;
    }
    Club().squad[1].injuredFor = 3;
    Club().squad[1].isInjuryMajor = true;
    Club().squad[1].accumulatedYellows = 2;
    Club().squad[2].suspendedFor = 1;
    Club().squad[3].energy = 20;
    Club().squad[5].injuredFor = 1;
    LaunchToMenu();
    CloseSituationsOffer();
    ShowHub();
    Screenshot(u"hub-troubled"_s);

    Tap(u"clinic/treat"_s);
    AwaitText(u"ClinicPopup/treat#1"_s, u"۶۰"_s);
    Screenshot(u"clinic"_s);
    DoubleTap(u"ClinicPopup/treat#1"_s);
    ExpectCoins(40);
    EXPECT_EQ(Club().squad[1].injuredFor, 0);
    AwaitText(u"clinic/injuredCount"_s, u"1 مصدوم"_s);
    Tap(u"ClinicPopup/close"_s);
    Screenshot(u"hub-clinic"_s);

    Tap(u"clinic/energyDrink/open"_s);
    DoubleTap(u"ClinicPopup/buy"_s);
    // The treatment took 60 of the 100 coins and the drink 30 of the remaining 40.
    ExpectCoins(10);
    AwaitText(u"ClinicPopup/energyDrink"_s, u"4 عدد مانده"_s);
    EXPECT_EQ(server.Count(u"POST"_s, u"/player-care/"_s), 2);
    Tap(u"ClinicPopup/close"_s);
    AwaitGone(u"clinic/energyDrink"_s);
    EXPECT_THAT(TextOf(u"statusChips"_s).toStdString(), Not(HasSubstr("انرژی")));

    Tap(u"clinic/viewAll"_s);
    Tap(u"ClinicPopup/treat"_s);
    Tap(u"AlertPopup/okay"_s);
    AwaitGone(u"ClinicPopup"_s);
    // The 10 coins left don't pay for another treatment, so the player stays injured and the
    // balance stays put.
    EXPECT_EQ(Club().squad[5].injuredFor, 1);
    ExpectCoins(10);
}

} // namespace
