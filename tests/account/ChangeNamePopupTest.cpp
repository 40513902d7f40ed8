/*
 * Drives the rename popup on a test screen, with server answers given by hand. A test opens the
 * popup with a policy, enters and submits a name, then answers or refuses the PUT and checks the
 * screen, the stored name and the happened list. That list gathers the events and the popup's
 * callback in the order they come, so it also proves which came first.
 */
#include "account/profile/ChangeNamePopup.h"

#include "account/AccountRegistration.h"
#include "foundation/events/Events.h"
#include "foundation/store/Keys.h"
#include "support/ScreenTest.h"

#include <QQuickItem>

using testing::ElementsAre;

namespace {

const QString Popup = u"ChangeNamePopup/"_s;
const QString Free = uR"({"can_change_free":true})"_s;
const QString Paid = uR"({"can_change_free":false,"change_cost":{"amount":200,"currency_code":"COIN"}})"_s;

// The name goes into the JSON unescaped, so it must hold no quote or backslash; censored becomes a
// bare true or false. Both markers are filled in one arg call, so a %2 inside a name would stay as
// it is.
QString Changed(const QString& name, bool censored) {
    return uR"({"profile":{"player":{"display_name":"%1"},"wallet":{"entries":[{"currency_code":"COIN","balance":300}]}},
                "name_censored":%2})"_s.arg(name, censored ? u"true"_s : u"false"_s);
}

class ChangeNamePopupTest : public ScreenTest {
protected:
    ChangeNamePopupTest() {
        RegisterAccount();
        DataManager::Set<ProfileName>(u"کسری"_s);
        NoteEvent<DisplayNameChangedEvent>(u"name changed"_s);
        NoteEvent<WalletChangedEvent>(u"wallet changed"_s);
    }

    // The policy is parsed into an optional, so the text null opens the popup without one. The
    // wait for the input field is needed because tests dereference items of the popup right after.
    ChangeNamePopup* Open(const QString& policy) {
        auto* popup = PopupManager::Show<ChangeNamePopup>(
            Json::Parse<std::optional<DisplayNameChangePolicyDto>>(policy), QString(), Note(u"changed"_s));
        Await(Popup + u"displayNameInputField"_s);
        return popup;
    }

    bool Shown(const QString& name) const { return Find(Popup + name) != nullptr; }
    bool CanSubmit() const { return Find(Popup + u"submitButton"_s)->isEnabled(); }
};

TEST_F(ChangeNamePopupTest, TrimsWhiteSpaceButKeepsTheZeroWidthNonJoiner) {
    // U+200C is a format character and not white space, so it stays even at the ends: in the
    // second case only the space after the last one goes.
    const std::pair<QString, QString> cases[] = {
        {u" \t\n\u00A0\u2028\u2029\u0085\u000B علی \u3000"_s, u"علی"_s},
        {u"\u200Cمی\u200Cروم\u200C "_s, u"\u200Cمی\u200Cروم\u200C"_s},
        {u"   "_s, QString()},
        {QString(), QString()},
    };
    for (const auto& [text, normalized] : cases) {
        EXPECT_EQ(ChangeNamePopup::Normalize(text), normalized);
    }
}

TEST_F(ChangeNamePopupTest, SubmitsOnlyANewNameThatIsNotBlank) {
    auto* popup = Open(Free);
    EXPECT_EQ(TextOf(Popup + u"displayNamePreview"_s), u"کسری"_s);
    for (const QString& same : {u"کسری"_s, u"  کسری \t"_s, u"    "_s, QString()}) {
        popup->SetInput(same);
        EXPECT_FALSE(CanSubmit()) << qPrintable(same);
        // Called straight, past the disabled button, so the handler has to refuse these names
        // itself.
        popup->OnSubmitClicked();
        EXPECT_EQ(http.Unanswered(), 0) << "nor does the field's Enter send it";
    }
    // Looks like the stored name but isn't equal to it: the trailing U+200C survives trimming, so
    // this counts as a new name.
    popup->SetInput(u"کسری\u200C"_s);
    EXPECT_TRUE(CanSubmit());
    EXPECT_TRUE(Shown(u"freeChangePanel"_s));
    EXPECT_FALSE(Shown(u"chargedChangePanel"_s));
    Screenshot(u"change-name-free"_s);
    Window().resize(384, 860);
    Screenshot(u"change-name-free-860"_s);
}

TEST_F(ChangeNamePopupTest, APaidChangeShowsItsPriceAndWithoutAPolicyNothingIsSent) {
    Open(Paid);
    Type(Popup + u"displayNameInputField"_s, u"Nima"_s);
    EXPECT_TRUE(Shown(u"chargedChangePanel"_s));
    EXPECT_EQ(TextOf(Popup + u"submitButton"_s), u"ثبت نام\n200"_s);
    Screenshot(u"change-name-paid"_s);
    Window().resize(384, 860);
    Screenshot(u"change-name-paid-860"_s);
    popups->ClosePopup<ChangeNamePopup>();
    // The second popup has the same path, so the first must be gone or Find could meet it instead.
    AwaitGone(Popup);

    auto* popup = Open(u"null"_s);
    popup->SetInput(u"نیما"_s);
    EXPECT_TRUE(Shown(u"chargedChangePanel"_s));
    // No policy means no price: the button lacks its second line, though the charged panel is
    // shown.
    EXPECT_EQ(TextOf(Popup + u"submitButton"_s), u"ثبت نام"_s);
    popup->OnSubmitClicked();
    EXPECT_TRUE(http.requests.isEmpty());
}

TEST_F(ChangeNamePopupTest, ANameLongerThanFiftyUnitsIsRefusedBeforeAnyRequest) {
    auto* popup = Open(Free);
    EXPECT_EQ(Find(Popup + u"displayNameInputField"_s)->property("maximumLength").toInt(), 50);
    // Each emoji takes two UTF-16 units, so 25 of them and the a make 51, one over the limit.
    popup->SetInput(u"😀"_s.repeated(25) + u"a"_s);
    popup->OnSubmitClicked();
    EXPECT_EQ(TextOf(u"AlertPopup"_s), u"نام انتخاب‌شده خیلی طولانی است\nباشه"_s);
    EXPECT_TRUE(http.requests.isEmpty());
    Tap(u"AlertPopup/okay"_s);
    // This is 52 units as entered but 50 once trimmed, and it is sent: the length is measured
    // after trimming.
    popup->SetInput(u" "_s + u"😀"_s.repeated(25) + u" "_s);
    popup->OnSubmitClicked();
    EXPECT_EQ(http.Last(), u"PUT /api/v1/player/display-name {\"display_name\":\""_s + u"😀"_s.repeated(25) + u"\"}"_s);
}

TEST_F(ChangeNamePopupTest, TheServersNameIsKeptAndToldAndThePopupCloses) {
    Open(Free);
    Type(Popup + u"displayNameInputField"_s, u"  Nima  "_s);
    Tap(Popup + u"submitButton"_s);
    EXPECT_EQ(http.Last(), u"PUT /api/v1/player/display-name {\"display_name\":\"Nima\"}"_s);
    EXPECT_EQ(TextOf(u"LoadingPopup"_s), u"در حال ثبت نام"_s);
    EXPECT_FALSE(CanSubmit());
    // The answer's name differs from the typed Nima, so the check below shows that the server's
    // spelling is stored; the 300 comes from its wallet entry.
    http.Answer(Changed(u"نیما"_s, false));
    AwaitGone(Popup);
    EXPECT_EQ(DataManager::Get<ProfileName>(), u"نیما"_s);
    EXPECT_EQ(DataManager::Get<CoinAmount>(), 300);
    EXPECT_THAT(happened, ElementsAre(u"name changed"_s, u"wallet changed"_s, u"changed"_s));
}

TEST_F(ChangeNamePopupTest, ACensoredNameIsShownAsStoredAndClosesOnlyAfterTheAlert) {
    Open(Paid);
    Type(Popup + u"displayNameInputField"_s, u"Coach idiot"_s);
    Tap(Popup + u"submitButton"_s);
    http.Answer(Changed(u"Coach *****"_s, true));
    AwaitText(u"AlertPopup"_s, u"نام شما به دلیل داشتن کلمات نامناسب ویرایش شد"_s);
    EXPECT_EQ(DataManager::Get<ProfileName>(), u"Coach *****"_s);
    EXPECT_THAT(happened, ElementsAre(u"name changed"_s, u"wallet changed"_s, u"changed"_s));
    Screenshot(u"change-name-censored"_s);
    Window().resize(384, 860);
    Screenshot(u"change-name-censored-860"_s);
    TapBackground();
    EXPECT_NE(Find(u"AlertPopup"_s), nullptr);
    EXPECT_NE(Find(Popup), nullptr);
    // The field's Enter under the alert pays for nothing more.
    PopupManager::Instance()->GetPopup<ChangeNamePopup>()->OnSubmitClicked();
    EXPECT_EQ(http.Unanswered(), 0);
    Tap(u"AlertPopup/okay"_s);
    AwaitGone(Popup);
}

TEST_F(ChangeNamePopupTest, ARefusalIsAlertedAndLeavesTheTypedNameToTryAgain) {
    auto* popup = Open(Paid);
    Type(Popup + u"displayNameInputField"_s, u"Nima"_s);
    Tap(Popup + u"submitButton"_s);
    // The request is still open here, and a tap outside must not take the loading popup away.
    TapBackground();
    EXPECT_NE(Find(u"LoadingPopup"_s), nullptr);
    http.Refuse(u"insufficient_funds"_s);
    AwaitText(u"AlertPopup"_s, u"باشه"_s);
    Tap(u"AlertPopup/okay"_s);
    EXPECT_EQ(popup->Input(), u"Nima"_s);
    EXPECT_TRUE(CanSubmit());
    EXPECT_THAT(happened, ElementsAre());
}

TEST_F(ChangeNamePopupTest, AnAnswerAfterThePopupHasGoneStillKeepsTheNameAndTellsOfItsCensure) {
    auto* popup = Open(Free);
    popup->SetInput(u"نیما"_s);
    // The request outlives its popup: the answer arrives after AwaitGone and must still store the
    // name, run the callback and show the alert.
    popup->OnSubmitClicked();
    popup->Close();
    AwaitGone(Popup);
    http.Answer(Changed(u"نیما"_s, true));
    EXPECT_EQ(DataManager::Get<ProfileName>(), u"نیما"_s);
    EXPECT_THAT(happened, ElementsAre(u"name changed"_s, u"wallet changed"_s, u"changed"_s));
    AwaitText(u"AlertPopup"_s, u"نام شما به دلیل داشتن کلمات نامناسب ویرایش شد"_s);
    EXPECT_EQ(Find(u"LoadingPopup"_s), nullptr);
}

} // namespace
