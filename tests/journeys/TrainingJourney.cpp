/*
 * Takes trainings from the start to the claimed gain, and pays to finish one at once. Time is
 * moved on by hand with Pass, so a training ends without a real wait. The tests compare the popups
 * with the player's power and the coins that the server holds.
 */
#include "foundation/text/PersianFloatNumberFixer.h"
#include "journeys/HubJourney.h"

using testing::Contains;

namespace {

const QString Training = u"TeamTrainingPopup/"_s;
const QString Picker = u"TrainingPlayerPickerPopup/"_s;
const QString Gain = u"FinishTrainingAnimationPopup/"_s;

class TrainingJourney : public HubJourney {
protected:
    void OpenTraining() {
        OpenHub();
        Tap(u"TeamManagementPage/training"_s);
    }

    /// Answers the id of the player who trains.
    QString StartTraining(const QString& category) {
        // The timer appears once the training runs, so the wait must come before the server's
        // season is asked who trains.
        Tap(Training + category + u"/start"_s);
        Tap(Picker + u"player0"_s);
        Await(Training + category + u"/timer"_s);
        return Season().trainings[category].footballerId;
    }

    // Finds the player by id, so the answer doesn't depend on the place he has in the squad.
    float PowerOf(const QString& id) { return static_cast<float>(Club().squad[Club().PlaceOf(id)].power); }
};

TEST_F(TrainingJourney, TrainsAPlayerFromTheStartToHisGain) {
    OpenTraining();
    const QString trainee = StartTraining(u"defender"_s);
    const float before = PowerOf(trainee);
    Pass(60s);
    StartTraining(u"forward"_s);
    // The defender has now trained for 90 seconds and the forward for 30.
    Pass(30s);
    Await(Training + u"defender/claim"_s);
    Screenshot(u"training"_s);

    Tap(Training + u"defender/claim"_s);
    Await(Gain);
    const float after = PowerOf(trainee);
    EXPECT_GT(after, before);
    Pass(3s);
    // The gain popup drops the fraction, while the picker below shows one decimal: 71.8 would read
    // 71 here.
    EXPECT_EQ(TextOf(Gain + u"power"_s), QString::number(static_cast<int>(after)));
    Screenshot(u"training-gain"_s);
    AwaitGone(Gain);
    EXPECT_THAT(speaker.played, Contains(u"trainfinish"_s));
    ExpectCoins(100);

    Tap(Training + u"defender/start"_s);
    AwaitText(Picker + u"player0/power"_s, PersianFloatNumberFixer::Fix(after, 1));
    Screenshot(u"training-picker"_s);
}

TEST_F(TrainingJourney, PaysOnceForAnInstantFinishAndIsRefusedTheNext) {
    Wallet().coins = 20;
    OpenTraining();
    StartTraining(u"midfielder"_s);
    DoubleTap(Training + u"midfielder/instantFinish"_s);
    Tap(Gain + u"close"_s);
    AwaitGone(Gain);
    // The instant finish cost 15 of the 20 coins, once despite the double tap; the 5 left can't
    // pay for the next.
    ExpectCoins(5);
    EXPECT_EQ(server.Count(u"POST"_s, u"/complete"_s), 1);

    StartTraining(u"goalkeeper"_s);
    Tap(Training + u"goalkeeper/instantFinish"_s);
    Tap(u"AlertPopup/okay"_s);
    AwaitGone(Training);
    ExpectCoins(5);
    // The slot still shows a percentage, so the refused training goes on.
    EXPECT_TRUE(TextOf(u"TeamManagementPage/training/slot#0"_s).contains(u'%'));
}

} // namespace
