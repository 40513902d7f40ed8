/*
 * Opens the profile popup on parsed pages and checks what it draws, which buttons it offers and
 * how it reacts to changes made elsewhere. The page's id compared with the stored player id
 * decides between the coach's own page, which can be edited and follows events, and another's,
 * which stays as loaded. Tests find elements by path under the popup's name, so a popup has to be
 * gone before the next one is opened and searched. Answers to HTTP requests are given by hand,
 * which makes the states in between visible.
 */
#include "account/profile/ProfilePopup.h"

#include "account/AccountRegistration.h"
#include "foundation/events/Events.h"
#include "foundation/store/Keys.h"
#include "shop/service/ShopService.h"
#include "support/ScreenTest.h"

using testing::ElementsAre;

namespace {

const QString Popup = u"ProfilePopup/"_s;

/// Four championships of three leagues, and one of none.
const QString Page = uR"json({"id":"%1","display_name":"کسری <b>نوری</b>",
    "progression":{"level":12,"xp":40,"xp_to_next_level":200,"cups":315,
        "cup_tier":{"name":"نقره‌ای","logo_url":"/badges/1.png"}},
    "career_stats":{"total_matches":21,"wins":12,"draws":5,"losses":4},
    "current_team":{"team_name":"شاهین البرز","team_logo_url":"/crests/2.png","star_count":4,"power":72.4,
        "league_name":"لیگ دسته دو","league_logo_url":"/badges/1.png"},
    "trophies":{"championships":[
        {"league_id":"L1","league_name":"لیگ دسته سه","league_cup_url":"/cups/0.png"},
        {"league_id":"L2","league_name":"لیگ دسته دو","league_cup_url":"/cups/1.png"},
        {"league_id":"L1","league_name":"لیگ دسته سه (دوم)"},
        null,
        {"league_id":"","league_name":"جام تابستان"},
        {"league_id":"","league_name":""}]},
    "equipped_avatar":{"code":"AVATAR_FOX","config":{"url":"","image_url":"/avatars/fox.png"}}})json"_s;

class ProfilePopupTest : public ScreenTest {
protected:
    ProfilePopupTest() {
        http.ignoresPictures = true;
        Register<ShopService>();
        RegisterAccount();
        DataManager::Set<PlayerId>(u"me"_s);
        DataManager::Set<SupportId>(u"KV-4821"_s);
    }

    // Parses the page as an optional, as the popup takes it, and waits for the name element, so
    // callers can search the popup at once.
    ProfilePopup* Open(const QString& page) {
        auto* popup = PopupManager::Show<ProfilePopup>(Json::Parse<std::optional<PlayerProfilePageDto>>(page));
        Await(Popup + u"displayName"_s);
        return popup;
    }

    // Tells whether the element can be found at all; TextOf is only of use for a part that is
    // there.
    bool Shown(const QString& name) const { return Find(Popup + name) != nullptr; }
};

TEST_F(ProfilePopupTest, ShowsTheWholePageWithTheChampionshipsGroupedByLeague) {
    auto* popup = Open(Page.arg(u"me"_s));
    // The tags come out as typed, which shows that a name is drawn as plain text and cannot bring
    // in formatting.
    EXPECT_EQ(TextOf(Popup + u"displayName"_s), u"کسری <b>نوری</b>"_s);
    EXPECT_EQ(popup->AvatarUrl(), u"/avatars/fox.png"_s);
    EXPECT_EQ(TextOf(Popup + u"tierName"_s), u"نقره‌ای"_s);
    EXPECT_EQ(TextOf(Popup + u"level"_s), u"12"_s);
    // The goal stands before the points in this string: 200 is needed and 40 is reached, which
    // makes the bar 40 / 200 = 0.2 full.
    EXPECT_EQ(TextOf(Popup + u"xp"_s), u"200 / 40"_s);
    EXPECT_FLOAT_EQ(popup->XpRatio(), 0.2F);
    for (const auto& [name, figure] : {std::pair{u"totalText"_s, u"21"_s},
                                       {u"winsText"_s, u"12"_s},
                                       {u"drawsText"_s, u"5"_s},
                                       {u"losesText"_s, u"4"_s}}) {
        EXPECT_EQ(TextOf(Popup + name + u"/figure"_s), figure);
    }
    EXPECT_TRUE(Shown(u"withTeamPanel"_s));
    EXPECT_FALSE(Shown(u"withoutTeamPanel"_s));
    EXPECT_EQ(TextOf(Popup + u"teamName"_s), u"شاهین البرز"_s);
    EXPECT_EQ(popup->TeamStars(), 4);

    QStringList trophies;
    // Stops at the first missing number, so a gap in the numbering would shorten the list and fail
    // the comparison below.
    for (int row = 0; Shown(u"trophy%1"_s.arg(row)); ++row) {
        trophies.append(TextOf(Popup + u"trophy%1"_s.arg(row)));
    }
    // L1 occurs twice and becomes one row, x2, at its first position and under its first name. The
    // null entry is dropped, and so is the one with neither id nor name. The cup without a league
    // id still gets a row because it has a name.
    EXPECT_THAT(trophies, ElementsAre(u"لیگ دسته سه\nx2"_s, u"لیگ دسته دو\nx1"_s, u"جام تابستان\nx1"_s));
    EXPECT_FALSE(Shown(u"noTrophyYet"_s));
    EXPECT_TRUE(TextOf(Popup + u"supportId"_s).endsWith(u"KV-4821"_s));
    Screenshot(u"profile-own"_s);
    // A second picture at a taller window shows how the layout uses the extra height.
    Window().resize(384, 860);
    Screenshot(u"profile-own-860"_s);
}

TEST_F(ProfilePopupTest, OnlyTheOwnPageOffersTheEditsAndOnlyAnothersTheReport) {
    struct Case {
        QString storedId;
        QString pageId;
        bool edits;
        bool report;
    };
    // Editing needs two equal ids and reporting needs two different ones, and in both cases
    // neither may be empty. With an unknown player or a page without an id, neither is offered.
    const Case cases[] = {
        {u"me"_s, u"me"_s, true, false},
        {u"me"_s, u"rival-3"_s, false, true},
        {QString(), u"rival-3"_s, false, false},
        {u"me"_s, QString(), false, false},
    };
    for (const Case& each : cases) {
        // Stored before the popup opens, so that the comparison with the page's id uses this
        // round's player.
        DataManager::Set<PlayerId>(each.storedId);
        auto* popup = Open(Page.arg(each.pageId));
        const QString which = each.storedId + u" sees "_s + each.pageId;
        EXPECT_EQ(Shown(u"changeName"_s), each.edits) << qPrintable(which);
        EXPECT_EQ(Shown(u"changeAvatar"_s), each.edits) << qPrintable(which);
        EXPECT_EQ(Shown(u"reportPlayer"_s), each.report) << qPrintable(which);
        EXPECT_EQ(Shown(u"supportId"_s), each.edits) << qPrintable(which);
        popup->Close();
        // The next round searches the same paths, so a popup still closing could be mistaken for
        // the new one.
        AwaitGone(Popup);
    }
}

// A page with only an id and a name is enough: missing statistics read as 0, a missing avatar
// falls back to the default picture, and the level is left out altogether.
TEST_F(ProfilePopupTest, AnotherCoachWithoutTeamProgressOrCupsShowsTheEmptyPanels) {
    DataManager::Set<PlayerId>(u"me"_s);
    auto* popup = Open(uR"({"id":"rival-3","display_name":"نیما"})"_s);
    EXPECT_FALSE(Shown(u"withTeamPanel"_s));
    EXPECT_TRUE(Shown(u"withoutTeamPanel"_s));
    EXPECT_TRUE(Shown(u"noTrophyYet"_s));
    EXPECT_FALSE(Shown(u"level"_s));
    EXPECT_EQ(TextOf(Popup + u"totalText/figure"_s), u"0"_s);
    EXPECT_EQ(popup->AvatarUrl(), u"/football-assets/avatars/default_avatar.png"_s);
    Screenshot(u"profile-other"_s);
    Window().resize(384, 860);
    Screenshot(u"profile-other-860"_s);

    // Setting up without a page is ignored, so the popup keeps what it showed before.
    popup->Setup(std::nullopt);
    EXPECT_EQ(TextOf(Popup + u"displayName"_s), u"نیما"_s);
}

TEST_F(ProfilePopupTest, TheXpBarIsEmptyWithoutAGoalAndFullPastIt) {
    struct Case {
        int xp;
        int toNext;
        QString text;
        double ratio;
    };
    // Without a positive goal only the points are written and the bar stays empty, which also
    // avoids a division by zero. 300 of 200 would be 1.5 and is capped at 1; -3 of 200 is raised
    // to 0. The text keeps the real numbers in both cases.
    const Case cases[] = {
        {40, 0, u"40"_s, 0}, {40, -5, u"40"_s, 0}, {300, 200, u"200 / 300"_s, 1}, {-3, 200, u"200 / -3"_s, 0}};
    auto* popup = Open(Page.arg(u"me"_s));
    for (const Case& each : cases) {
        // One open popup is set up again for each case, so a later page must replace the figures
        // of the one before.
        popup->Setup(Json::Parse<std::optional<PlayerProfilePageDto>>(
            uR"({"id":"me","progression":{"xp":%1,"xp_to_next_level":%2}})"_s.arg(each.xp).arg(each.toNext)));
        EXPECT_EQ(popup->XpText(), each.text);
        EXPECT_DOUBLE_EQ(popup->XpRatio(), each.ratio);
    }
}

TEST_F(ProfilePopupTest, TheOwnPageFollowsTheNameAndAvatarThatChangeAboveIt) {
    auto* own = Open(Page.arg(u"me"_s));
    // The store is written before the events are sent. The events carry no new value here, so the
    // popup can only take the name and the avatar from the store.
    DataManager::Set<ProfileName>(u"کسری تازه"_s);
    DataManager::Set<AvatarUrl>(u"/avatars/bear.png"_s);
    ServiceLocator::Find<EventService>().PropagateEvent(DisplayNameChangedEvent(), {});
    ServiceLocator::Find<EventService>().PropagateEvent(AvatarChangedEvent(), {});
    EXPECT_EQ(TextOf(Popup + u"displayName"_s), u"کسری تازه"_s);
    EXPECT_EQ(own->AvatarUrl(), u"/avatars/bear.png"_s);
    own->Close();
    AwaitGone(Popup);

    // The store still holds the new name and avatar from above, so a popup that followed the
    // events without checking whose page it shows would put them on this player.
    auto* other = Open(Page.arg(u"rival-3"_s));
    ServiceLocator::Find<EventService>().PropagateEvent(DisplayNameChangedEvent(), {});
    ServiceLocator::Find<EventService>().PropagateEvent(AvatarChangedEvent(), {});
    ServiceLocator::Find<EventService>().PropagateEvent(ProgressionChangedEvent(), {});
    // The change in progression starts no load either, since a reload fetches the coach's own page
    // and not this one's.
    EXPECT_EQ(http.Unanswered(), 0);
    EXPECT_EQ(TextOf(Popup + u"displayName"_s), u"کسری <b>نوری</b>"_s);
    EXPECT_EQ(other->AvatarUrl(), u"/avatars/fox.png"_s);
}

// A match settled while the coach's own page is open: the page is loaded again, so its record and cups agree with the
// header's; a failed load leaves the page as it was.
TEST_F(ProfilePopupTest, TheOwnPageFollowsASettledMatch) {
    Open(Page.arg(u"me"_s));
    ServiceLocator::Find<EventService>().PropagateEvent(ProgressionChangedEvent(), {});
    EXPECT_EQ(http.Last(), u"GET /api/v1/player/profile-page"_s);
    // The replacements edit this copy in place and return it, so the answer is the same page with
    // cups going from 315 to 320 and matches from 21 to 22.
    QString settled = Page.arg(u"me"_s);
    http.Answer(settled.replace(u"\"cups\":315"_s, u"\"cups\":320"_s)
                    .replace(u"\"total_matches\":21"_s, u"\"total_matches\":22"_s));
    AwaitText(Popup + u"cups"_s, u"320"_s);
    EXPECT_EQ(TextOf(Popup + u"totalText/figure"_s), u"22"_s);

    ServiceLocator::Find<EventService>().PropagateEvent(ProgressionChangedEvent(), {});
    // The failure is also silent: the coach did not ask for this load, and no alert covers the
    // page.
    http.Refuse(u"server_error"_s, 500);
    EXPECT_EQ(TextOf(Popup + u"cups"_s), u"320"_s);
    EXPECT_EQ(Find(u"AlertPopup"_s), nullptr);
}

TEST_F(ProfilePopupTest, TheEditButtonsOpenTheirPopupsAboveTheProfileOrAlert) {
    Open(Page.arg(u"me"_s));
    // The policy is fetched first, under a loading popup, and the name popup opens only when that
    // succeeds. A refusal ends in an alert instead.
    Tap(Popup + u"changeName"_s);
    EXPECT_EQ(TextOf(u"LoadingPopup"_s), u"در حال دریافت اطلاعات"_s);
    EXPECT_EQ(http.Last(), u"GET /api/v1/player/display-name-policy"_s);
    http.Refuse(u"player_profile_not_found"_s, 404);
    // The text of the alert includes its button's label, joined by a line break.
    EXPECT_EQ(TextOf(u"AlertPopup"_s), u"پروفایل بازیکن یافت نشد\nباشه"_s);
    Tap(u"AlertPopup/okay"_s);
    AwaitGone(u"AlertPopup"_s);

    Tap(Popup + u"changeName"_s);
    http.Answer(uR"({"can_change_free":true})"_s);
    Await(u"ChangeNamePopup/displayNameInputField"_s);
    // The edit popup lies on top and the profile stays active below it, so the second button can
    // be tapped after closing the first popup.
    EXPECT_TRUE(popups->IsPopupActive<ProfilePopup>());
    Tap(u"ChangeNamePopup/close"_s);
    AwaitGone(u"ChangeNamePopup"_s);

    Tap(Popup + u"changeAvatar"_s);
    EXPECT_EQ(http.Last(), u"GET /api/v1/player/shop/avatars"_s);
    http.Answer(uR"({"owned_avatars":[{"code":"AVATAR_BEAR","name":"خرس"}]})"_s);
    AwaitText(u"ChangeAvatarPopup/avatar0/name"_s, u"خرس"_s);
}

} // namespace
