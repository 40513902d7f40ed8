/*
 * Tests the clinic and the energy refill popup against a server that the test answers by hand. The
 * clinic works on a squad list that it shares with its opener, so the tests read the effect of a
 * purchase from that list. Calls to http.Answer and http.Refuse decide when a request ends, which
 * lets a test look at a popup in between. What the popups report lands in `happened`.
 */
#include "support/BareDocument.h"
#include "support/ScreenTest.h"
#include "team/care/ClinicPopup.h"
#include "team/care/PlayerCareService.h"
#include "team/care/RefillEnergyPopup.h"
#include "team/friendly/FriendlyMatchService.h"
#include "team/tactics/TeamPolicyService.h"

#include <QQuickItem>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Five purchases against a limit of three, so that the number left must stop at 0 and not become
// -2.
const QString Offer = uR"({"energy_drink_price":30,"energy_drink_available":true,"energy_drink_max_per_day":3,
    "energy_drink_purchases_today":5,"clinic_price_per_match":10,
    "clinic_treatments":[{"player_instance_id":"A","price":25}]})"_s;

// Zero matches means a fit player with an empty reason.
TeamHubPlayerView Footballer(const QString& name, int energy, int injuredFor = 0) {
    TeamHubPlayerView player{.instanceId = name, .name = name, .energy = energy};
    player.unavailableReason = injuredFor > 0 ? u"injured"_s : QString();
    player.unavailableMatches = injuredFor;
    return player;
}

class CareScreensTest : public ScreenTest {
protected:
    CareScreensTest() {
        http.ignoresPictures = true;
        Register<PlayerCareService>();
        Register<FriendlyMatchService>();
    }

    // Refills the shared list in place, so the popup and the test look at the same players.
    ClinicPopup* OpenClinic(const QList<TeamHubPlayerView>& players) {
        *squad = players;
        return PopupManager::Show<ClinicPopup>(u"T"_s, nullptr, squad, Note(u"changed"_s));
    }

    // Initialised before the constructor's body runs, so this service is registered ahead of the
    // two there.
    TeamPolicyService& policy = Register<TeamPolicyService>();
    ClinicPopup::Squad squad = std::make_shared<QList<TeamHubPlayerView>>();
};

TEST_F(CareScreensTest, ListsThoseWhoReturnSoonestFirstWithTheirPricesAndPips) {
    // The offer quotes a price for A alone. B and C fall back to the price per match: 2 matches at
    // 10 make 20.
    const PlayerCareOfferDto offer{.clinicPricePerMatch = 10, .clinicTreatments = {{u"A"_s, {}, 7, 25}}};
    const QList players{Footballer(u"A"_s, 0, 7), Footballer(u"fit"_s, 0), Footballer(u"B"_s, 0, 2),
                        Footballer(u"C"_s, 0, 2)};
    QStringList rows;
    for (const ClinicInjuredItem& row : ClinicInjuredItem::Rows(ClinicInjuredItem::InjuredOf(players), &offer)) {
        rows.append(u"%1 %2 %3"_s.arg(row.instanceId, row.treatCost).arg(row.recoveryPips.count(QColor(70, 179, 74))));
    }
    // The fit player is left out, B and C keep their order on a tie, and A with 7 matches comes
    // last without a pip in that green.
    EXPECT_THAT(rows, ElementsAre(u"B ۲۰ 3"_s, u"C ۲۰ 3"_s, u"A ۲۵ 0"_s));
}

TEST_F(CareScreensTest, TheClinicSellsNothingUntilItsOfferHasCome) {
    ClinicPopup* clinic = OpenClinic({Footballer(u"A"_s, 40, 3)});
    // Calls the handlers directly, because a tap would wait for a button that is still disabled.
    // The one request is the offer's.
    clinic->OnTreatClicked(u"A"_s);
    clinic->OnEnergyDrinkClicked();
    EXPECT_EQ(http.requests.size(), 1);
    EXPECT_FALSE(Await(u"treat"_s).isEnabled());
    EXPECT_EQ(TextOf(u"treat"_s).trimmed(), u"درمان"_s);
    Screenshot(u"clinic-loading"_s);

    // A body that isn't JSON counts as a failure, and a retry must fetch the offer again.
    http.Answer(u"<html>"_s);
    AwaitText(u"offerState"_s, u"خطا در دریافت اطلاعات درمانگاه"_s);
    Screenshot(u"clinic-failed"_s);
    Tap(u"retry"_s);
    http.Answer(Offer);
    AwaitText(u"treat"_s, u"۲۵"_s);
    EXPECT_EQ(clinic->EnergyDrinkCount(), u"0 عدد مانده"_s);

    DoubleTap(u"treat"_s);
    http.Answer(uR"({"price_paid":25})"_s);
    // This failure must bring neither an error state nor a second report, as nobody is left to
    // treat.
    http.Answer(u""_s, 500);
    Await(u"noInjuries"_s);
    EXPECT_EQ(Find(u"offerState"_s), nullptr);
    EXPECT_THAT(happened, ElementsAre(u"changed"_s));
    Screenshot(u"clinic-empty"_s);
}

TEST_F(CareScreensTest, TheAverageEnergyRoundsHalvesToTheEvenNumber) {
    EXPECT_EQ(OpenClinic({})->TeamEnergyPreview(), QString());
    // The mean of 50 and 51 is 50.5 and shows as 50, while 51.5 below shows as 52. Rounding halves
    // up would give 51 here.
    EXPECT_EQ(OpenClinic({Footballer(u"A"_s, 50), Footballer(u"B"_s, 51)})->TeamEnergyPreview(), u"۵۰٪ ← ۱۰۰٪"_s);
    EXPECT_EQ(OpenClinic({Footballer(u"A"_s, 51), Footballer(u"B"_s, 52)})->TeamEnergyPreview(), u"۵۲٪ ← ۱۰۰٪"_s);
}

TEST_F(CareScreensTest, ADrinkCanBeTriedAgainAndRestoresTheOpenersSquad) {
    OpenClinic({Footballer(u"A"_s, 40)});
    http.Answer(Offer);
    Tap(u"buy"_s);
    http.Refuse(u"energy_drink_limit_reached"_s);
    Tap(u"AlertPopup/okay"_s);
    // A refused drink reports nothing and leaves the button usable for the next try.
    EXPECT_THAT(happened, IsEmpty());

    Tap(u"buy"_s);
    http.Answer(BareDocument);
    // Read from the list that the opener holds, where the energy was 40.
    EXPECT_EQ(squad->first().energy, 100);
    http.Answer(uR"({"energy_drink_available":false})"_s);
    EXPECT_FALSE(Await(u"buy"_s).isEnabled());
}

TEST_F(CareScreensTest, TheRefillClosesAndDropsTheTiredSquadBeforeItReports) {
    // Fills the cache first; otherwise the empty style expected in the callback would prove
    // nothing.
    policy.GetTeamManagementPolicy(u"T"_s, {}, {});
    http.Answer(uR"({"current_tackling":"normal"})"_s);
    // The checks sit inside the callback because the order matters: by the time it runs, the popup
    // must be closed and the cache dropped.
    RefillEnergyPopup::Open(u"T"_s, [this] {
        EXPECT_FALSE(popups->HasOpenPopups());
        EXPECT_EQ(policy.CachedTacklingStyle(u"T"_s), QString());
        happened.append(u"purchased"_s);
    });
    http.Answer(Offer);
    Screenshot(u"refill-energy"_s);

    Tap(u"refill"_s);
    http.Refuse(u"energy_drink_limit_reached"_s);
    Tap(u"AlertPopup/okay"_s);
    DoubleTap(u"refill"_s);
    // The second of two quick clicks must not buy again.
    EXPECT_EQ(http.Unanswered(), 1);
    http.Answer(uR"({"price_paid":30})"_s);
    EXPECT_THAT(happened, ElementsAre(u"purchased"_s));
}

} // namespace
