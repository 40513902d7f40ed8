/*
 * Tests the pickers for tactics, playstyle and tackling, which share TeamSettingPopup, from the
 * choice of an option to the answer of the server. The fixture's policy is handed to a picker by
 * Open, so a test adjusts it beforehand. Successful changes and recorded offers are noted in the
 * same list, which shows what the opener and the offer service were told.
 */
#include "team/tactics/TeamSettingPopup.h"

#include "support/BareDocument.h"
#include "support/ScreenTest.h"
#include "team/management/TeamManagementService.h"
#include "team/seams/IShortfallOffers.h"
#include "team/tactics/TeamPolicyService.h"

#include <QQuickItem>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class RecordedOffers final : public IShortfallOffers {
public:
    explicit RecordedOffers(QStringList& shown) : _shown(shown) {}

    Task<> ActivateAndShowAsync(ContextualOfferRequest context, QString) override {
        // An offer shown while a popup is still open is marked in the note itself, so comparing
        // the plain context key also proves that the picker closed first.
        _shown.append(context.contextKey + (PopupManager::Instance()->HasOpenPopups() ? u" too early"_s : QString()));
        co_return;
    }

private:
    QStringList& _shown;
};

class TeamSettingPopupTest : public ScreenTest {
protected:
    TeamSettingPopupTest() {
        Register<TeamManagementService>();
        Register<TeamPolicyService>();
        ServiceLocator::Register<IShortfallOffers>(std::make_unique<RecordedOffers>(happened));
        policy->teamInstanceId = u"T"_s;
        policy->currentTactics = u"short_pass"_s;
        policy->currentPlaystyle = u"balanced"_s;
    }

    template <class Picker>
    Picker* Open() {
        return PopupManager::Show<Picker>(policy, Note(u"updated"_s));
    }

    QString LastBody() const { return QString::fromUtf8(http.requests.last().body); }

    std::shared_ptr<TeamManagementPolicyDto> policy = std::make_shared<TeamManagementPolicyDto>();
};

TEST_F(TeamSettingPopupTest, OnlyAnotherOptionThanTheCurrentOneCanBeSubmitted) {
    for (TeamSettingPopup* popup :
         std::initializer_list<TeamSettingPopup*>{Open<ChangeTacticsPopup>(), Open<ChangePlaystylePopup>()}) {
        EXPECT_FALSE(popup->CanSubmit());
    }
    // The current option comes last, so the button has to be disabled again after having been
    // enabled.
    for (const QString& option : {u"attacking"_s, u"defensive"_s, u"balanced"_s}) {
        Tap(option);
        EXPECT_EQ(Await(u"ChangePlaystylePopup/submit"_s).isEnabled(), option != u"balanced");
        Screenshot(u"picker-"_s + option);
    }
    Tap(u"ChangePlaystylePopup/close"_s);
    for (const QString& option : {u"wing_attack"_s, u"short_pass"_s, u"counter_attack"_s, u"long_ball"_s}) {
        Tap(option);
        EXPECT_EQ(Await(u"submit"_s).isEnabled(), option != u"short_pass");
        Screenshot(u"picker-"_s + option);
    }
}

TEST_F(TeamSettingPopupTest, WithoutAPolicyNothingIsSelectedOrSent) {
    // Open then passes a null policy. The options are still listed, but tapping one and submitting
    // must send no request.
    policy.reset();
    auto* popup = Open<ChangeTacticsPopup>();
    EXPECT_EQ(popup->Options()->rowCount(), 4);
    EXPECT_FALSE(popup->CanSubmit());

    Tap(u"long_ball"_s);
    Tap(u"submit"_s);
    EXPECT_THAT(http.requests, IsEmpty());
}

TEST_F(TeamSettingPopupTest, TheChangeTurnsFreeWhenTheCountdownRunsOut) {
    policy->tackling = {.nextFreeChangeAt = Clock::UtcNow() + 1h};
    policy->tacklingPaidChange = {.amount = 20};
    auto* popup = Open<ChangeTacklingPopup>();
    // One second off the hour leaves 59:59, and the timer text puts the hours last.
    Pass(1s);
    EXPECT_EQ(popup->Countdown()->TimerText(), u"59:59:00"_s);
    EXPECT_EQ(popup->Countdown()->CostText(), u"20"_s);

    DoubleTap(u"submit"_s);
    // No option was tapped: without a current tackling style the picker starts on "normal", which
    // can be submitted straight away.
    EXPECT_EQ(LastBody(), uR"({"tackling_style":"normal","spend_paid":true})"_s);
    http.Refuse(u"insufficient_funds"_s);
    Tap(u"AlertPopup/okay"_s);

    // The deadline passes while the picker is open. The timer disappears, the button loses its
    // price and the next request no longer spends anything.
    Pass(1h);
    EXPECT_EQ(Find(u"freeChangeTimer"_s), nullptr);
    EXPECT_EQ(TextOf(u"submit"_s), u"ثبت تغییر"_s);
    Tap(u"submit"_s);
    EXPECT_EQ(LastBody(), uR"({"tackling_style":"normal","spend_paid":false})"_s);
    http.Answer(BareDocument);
    EXPECT_THAT(happened, ElementsAre(u"updated"_s));
    EXPECT_FALSE(popups->HasOpenPopups());
}

TEST_F(TeamSettingPopupTest, OnlyAShortfallClosesTheTacticsPickerForAnOffer) {
    Open<ChangeTacticsPopup>();
    Tap(u"long_ball"_s);
    for (const QString& code : {u"invalid_request"_s, u"insufficient_funds"_s}) {
        Tap(u"submit"_s);
        http.Refuse(code);
        // Even for a shortfall the offer waits until the alert has been confirmed. After the first
        // code the picker must still be open, or the second tap on submit would find no button.
        EXPECT_THAT(happened, IsEmpty());
        Tap(u"AlertPopup/okay"_s);
    }
    EXPECT_THAT(happened, ElementsAre(u"tactic_shortfall:T:current"_s));
}

TEST_F(TeamSettingPopupTest, AnAnswerReachesTheOpenerAfterThePickerHasGone) {
    auto* popup = Open<ChangeTacklingPopup>();
    popup->OnSubmitClicked();
    popup->Close();
    // Lets the closing finish before the answer arrives, so the callback given to Open has to work
    // without the picker.
    ProcessEvents();

    http.Answer(BareDocument);
    EXPECT_THAT(happened, ElementsAre(u"updated"_s));
    EXPECT_FALSE(popups->HasOpenPopups());
}

} // namespace
