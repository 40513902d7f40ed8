/*
 * Checks the four profile requests of the player service: what is sent, which callback an answer
 * leads to and which text a failure carries. A table describes each operation by its expected
 * request, its two failure texts and a call with uniform callbacks, and the tests run their
 * answers through that whole table. Callbacks write into one shared list, so the number and order
 * of calls can be compared as well as the texts.
 */
#include "account/profile/PlayerService.h"

#include "support/ServiceTest.h"

using testing::ElementsAre;

namespace {

// The profile page has two texts: this one for an error status without a known code, the next for
// a successful status whose body cannot be read. The policy and the name change use one text for
// both situations.
const QString PageFallback = u"خطا در دریافت اطلاعات از سرور"_s;
const QString PageUnreadable = u"خطا در دریافت اطلاعات صفحه پروفایل بازیکن"_s;
const QString PolicyText = u"خطا در دریافت اطلاعات تغییر نام"_s;
const QString ChangeText = u"خطا در تغییر نام"_s;

class PlayerServiceTest : public ServiceTest {
protected:
    /// Each operation, with the success callback that it is given.
    struct Operation {
        QString request;
        QString fallback;
        // Also what the failure callback gets when the success callback itself throws.
        QString unreadable;
        std::function<void(PlayerService&, Action<>, FailureCallback)> call;
    };

    // Each lambda hides the operation's own answer type behind a callback without arguments, which
    // lets one loop drive operations that return different data.
    static QList<Operation> Operations() {
        return {
            {u"GET /api/v1/player/profile-page"_s, PageFallback, PageUnreadable,
             [](PlayerService& players, Action<> done, FailureCallback failed) {
                 players.GetMyPlayerProfilePage([done](const auto&) { done(); }, std::move(failed));
             }},
            {u"GET /api/v1/player/profiles/rival-1/profile-page"_s, PageFallback, PageUnreadable,
             [](PlayerService& players, Action<> done, FailureCallback failed) {
                 players.GetOtherPlayerProfilePage(u"rival-1"_s, [done](const auto&) { done(); }, std::move(failed));
             }},
            {u"GET /api/v1/player/display-name-policy"_s, PolicyText, PolicyText,
             [](PlayerService& players, Action<> done, FailureCallback failed) {
                 players.GetDisplayNameChangePolicy([done](const auto&) { done(); }, std::move(failed));
             }},
            {u"PUT /api/v1/player/display-name {\"display_name\":\"علی\"}"_s, ChangeText, ChangeText,
             [](PlayerService& players, Action<> done, FailureCallback failed) {
                 players.ChangeDisplayName(u"علی"_s, [done](const auto&) { done(); }, std::move(failed));
             }},
        };
    }

    PlayerService& players = Register<PlayerService>();
};

TEST_F(PlayerServiceTest, AnotherCoachsIdIsOneSegmentOfThePathAndANameGoesAsGiven) {
    // Left unescaped, the slash would add a segment, the question mark would start a query and the
    // hash a fragment. The callbacks can be empty because no answer is given.
    players.GetOtherPlayerProfilePage(u"a/b?c#d"_s, {}, {});
    EXPECT_EQ(http.Last(), u"GET /api/v1/player/profiles/a%2Fb%3Fc%23d/profile-page"_s);
    // An empty id is not refused: the request goes out with an empty segment between two slashes.
    players.GetOtherPlayerProfilePage(QString(), {}, {});
    EXPECT_EQ(http.Last(), u"GET /api/v1/player/profiles//profile-page"_s);
    // The outer spaces and the zero-width non-joiner survive, so the service does not trim or
    // normalize the name. Only the quotation marks change, as JSON requires.
    players.ChangeDisplayName(u"  مربی\u200Cها \"x\" "_s, {}, {});
    EXPECT_EQ(http.Last(), u"PUT /api/v1/player/display-name {\"display_name\":\"  مربی\u200Cها \\\"x\\\" \"}"_s);
}

TEST_F(PlayerServiceTest, EachAnswerCallsExactlyOneCallbackWithTheOperationsOwnWords) {
    // The expected text is chosen through a pointer to a member of Operation, so one row fits all
    // four operations. Without a pointer the fixed text applies, and an empty fixed text means
    // success.
    struct Answer {
        QString body;
        int status;
        /// What the failure says; empty for a success.
        QString Operation::* message;
        QString fixed;
    };
    // Both null and an empty object count as success, so missing fields are no error. A known code
    // has its own text whatever the operation. A 502 with HTML gives the fallback, while a 200
    // with cut-off JSON or an array gives the unreadable text.
    const Answer answers[] = {
        {u"null"_s, 200, nullptr, {}},
        {u"{}"_s, 200, nullptr, {}},
        {u"{\"code\":\"player_profile_not_found\"}"_s, 404, nullptr, u"پروفایل بازیکن یافت نشد"_s},
        {u"<html>"_s, 502, &Operation::fallback, {}},
        {u"{\"id\":"_s, 200, &Operation::unreadable, {}},
        {u"[1]"_s, 200, &Operation::unreadable, {}},
    };
    for (const Operation& operation : Operations()) {
        for (const Answer& answer : answers) {
            happened.clear();
            operation.call(players, Note(u"done"_s), NoteError());
            EXPECT_EQ(http.Last(), operation.request);
            http.Answer(answer.body, answer.status);
            // For the 502 row and the policy request this picks PolicyText; for the same row and a
            // profile page it picks PageFallback.
            const QString failure = answer.message ? operation.*answer.message : answer.fixed;
            // Exactly one element is allowed, so calling both callbacks, or one of them twice,
            // fails the test.
            EXPECT_THAT(happened, ElementsAre(failure.isEmpty() ? u"done"_s : failure))
                << qPrintable(operation.request) << " " << qPrintable(answer.body);
        }
    }
}

// The one situation in these tests where both callbacks run for a single answer: the exception is
// caught and reported as if the body had been unreadable.
TEST_F(PlayerServiceTest, ASuccessCallbackThatThrowsIsFollowedByTheFixedText) {
    for (const Operation& operation : Operations()) {
        happened.clear();
        operation.call(
            players,
            [this] {
                happened.append(u"done"_s);
                throw std::runtime_error("the popup broke");
            },
            NoteError());
        http.Answer(u"{}"_s);
        EXPECT_THAT(happened, ElementsAre(u"done"_s, operation.unreadable)) << qPrintable(operation.request);
    }
}

TEST_F(PlayerServiceTest, AProfilePageReadsWhatThePopupShows) {
    std::optional<PlayerProfilePageDto> page;
    players.GetOtherPlayerProfilePage(u"rival-1"_s, [&](const auto& answer) { page = answer; }, {});
    http.Answer(uR"({"id":"rival-1","display_name":"نیما","career_stats":{"total_matches":7,"wins":4,"draws":1,
        "losses":2},"trophies":{"championships":[{"league_id":"L1","league_name":"لیگ","league_cup_url":"/c.png"}]},
        "current_team":{"team_name":"موج","star_count":3,"power":71.6},"equipped_avatar":{"code":"AVATAR_FOX"}})"_s);
    // Stops the test here if no page arrived, since reading an empty optional below would be
    // undefined.
    ASSERT_TRUE(page);
    EXPECT_EQ(page->displayName, u"نیما"_s);
    EXPECT_EQ(page->careerStats->losses, 2);
    EXPECT_EQ(page->trophies->championships.at(0).leagueCupUrl, u"/c.png"_s);
    EXPECT_EQ(page->currentTeam->starCount, 3);
    // 71.6 has no exact binary form, so the comparison allows the small rounding difference of a
    // float.
    EXPECT_FLOAT_EQ(page->currentTeam->power, 71.6F);
    EXPECT_EQ(page->equippedAvatar->code, u"AVATAR_FOX"_s);
}

} // namespace
