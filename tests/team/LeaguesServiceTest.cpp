/*
 * Tests what LeaguesService remembers from server answers and in which order it reports them.
 * Callbacks, errors and events each append a text to one list, happened, so a single comparison
 * covers both outcome and sequence. Each call is followed by a scripted answer, except where a
 * kept league list makes a request needless. The last test covers how a coach's name and avatar
 * become a CoachView.
 */
#include "team/leagues/LeaguesService.h"

#include "foundation/events/Events.h"
#include "foundation/store/Keys.h"
#include "support/ServiceTest.h"
#include "team/leagues/CoachView.h"
#include "team/leagues/LeagueEvents.h"

using testing::ElementsAre;

namespace {

// The second assignment is there to be ignored: the player's team is T, the first.
const QString WithTeam = uR"({"has_team_instance":true,"assignments":[
    {"team_instance_id":"T","league_instance_id":"L"},{"team_instance_id":"other"}]})"_s;
const QString WithWallet = uR"({"wallet":{"entries":[{"currency_code":"COIN","balance":80}]}})"_s;

class LeaguesServiceTest : public ServiceTest {
protected:
    LeaguesServiceTest() {
        NoteEvent<TeamStatusChangedEvent>(u"status changed"_s);
        NoteEvent<WalletChangedEvent>(u"wallet changed"_s);
    }

    // The change event is raised on request, so reads leave notifyChange off unless the test is
    // about the event.
    void ReadStatus(const QString& body, int status = 200, bool notifyChange = false) {
        leagues.GetTeamStatus(Note(u"answer"_s), NoteError(), notifyChange);
        http.Answer(body, status);
    }

    LeaguesService& leagues = Register<LeaguesService>();
};

TEST_F(LeaguesServiceTest, TheFirstAssignmentIsThePlayersOnlyWhileTheServerSaysSo) {
    ReadStatus(WithTeam, 200, true);
    EXPECT_THAT(happened, ElementsAre(u"answer"_s, u"status changed"_s));
    EXPECT_EQ(leagues.LeagueId(), u"L"_s);

    // A server error or an unreadable body says nothing about the team, so T is kept.
    ReadStatus({}, 500);
    ReadStatus(u"<html>"_s);
    EXPECT_EQ(leagues.TeamInstanceID(), u"T"_s);

    // These bodies can be read and do deny a team: the flag is false despite the assignments, the
    // assignments are missing, or the status is null. Each follows a body that gave T or cleared
    // it, and the id must be empty.
    for (const QString& body :
         {QString(WithTeam).replace(u"true"_s, u"false"_s), uR"({"has_team_instance":true})"_s, u"null"_s}) {
        ReadStatus(body);
        EXPECT_EQ(leagues.TeamInstanceID(), u""_s);
    }
    EXPECT_EQ(happened.count(u"status changed"_s), 1);
}

TEST_F(LeaguesServiceTest, OnlyANonEmptyLeagueListIsKept) {
    // An empty list is delivered but not kept, so the next call asks again. An object instead of a
    // list is an error. The third body is kept without its null entry, so a comes first.
    for (const QString& body : {u"[]"_s, uR"({"id":"a"})"_s, uR"([null,{"id":"a"}])"_s}) {
        leagues.GetLeagues(Note(u"answer"_s), NoteError());
        http.Answer(body);
    }
    // Answered from the kept list: the request count stays at three.
    leagues.GetLeagues([this](const QList<LeagueDto>& list) { happened.append(list.first().id); }, {});
    EXPECT_THAT(happened, ElementsAre(u"answer"_s, u"خطا در دریافت اطلاغات"_s, u"answer"_s, u"a"_s));
    EXPECT_EQ(http.requests.size(), 3);

    // An exception thrown by the receiving screen ends up in the failure callback instead of
    // leaving the service.
    leagues.GetLeagues([](const QList<LeagueDto>&) { throw std::runtime_error("screen"); }, NoteError());
    EXPECT_EQ(happened.last(), u"خطا در دریافت اطلاغات"_s);
}

TEST_F(LeaguesServiceTest, NumbersInTheServersOwnMessageKeepTheirOrder) {
    ReadStatus(uR"({"code":"too_poor","message":"دست کم 1,500 سکه"})"_s, 400);
    // The server's text is wrapped in direction isolates, so that 1,500 is not reordered by the
    // text around it.
    EXPECT_THAT(happened, ElementsAre(u"\u2068دست کم 1,500 سکه\u2069"_s));
}

TEST_F(LeaguesServiceTest, SigningAppliesTheWalletFirstAndTellsAShortfallByItsCode) {
    // The first refusal is noted by its code, the second by the message shown for that code. On
    // success the wallet is stored before the callback, so a screen that reacts to the signing
    // already finds 80 coins.
    const auto sign = [this](FailureCallback onFailure) {
        leagues.AcceptContract(u"l"_s, u"i"_s, u"t"_s, Note(u"signed"_s), std::move(onFailure));
    };
    sign([this](const ApiFailure& failure) { happened.append(failure.code); });
    EXPECT_EQ(
        http.Last(),
        uR"(POST /api/v1/football-domain/contracts/accept {"league_Id":"l","team_id":"t","team_instance_id":"i"})"_s);
    http.Refuse(u"insufficient_funds"_s);
    sign(NoteError());
    http.Refuse(u"insufficient_funds"_s);
    sign(NoteError());
    http.Answer(WithWallet);

    EXPECT_THAT(happened, ElementsAre(u"insufficient_funds"_s, u"موجودی کافی برای انجام این عملیات نیست"_s,
                                      u"wallet changed"_s, u"signed"_s));
    EXPECT_EQ(DataManager::Get<CoinAmount>(), 80);
}

TEST_F(LeaguesServiceTest, AcknowledgingASeasonEndsTheTeamUnlessTheCallbackFails) {
    ReadStatus(WithTeam);
    happened.clear();
    // The callback runs before the team is given up. If it throws, the team stays and neither
    // event is raised; otherwise the status change follows and then the wallet, the reverse of
    // signing, where the wallet comes first.
    leagues.AcknowledgeSeasonResult(u"T"_s, [](const auto&) { throw std::runtime_error("screen"); }, NoteError());
    http.Answer(WithWallet);
    EXPECT_TRUE(leagues.HasTeam());

    leagues.AcknowledgeSeasonResult(u"T"_s, Note(u"answer"_s), NoteError());
    http.Answer(WithWallet);
    EXPECT_FALSE(leagues.HasTeam());
    EXPECT_THAT(happened,
                ElementsAre(u"خطا در تایید نتیجه فصل"_s, u"answer"_s, u"status changed"_s, u"wallet changed"_s));
}

TEST(CoachView, AFallbackNameMakesACoachWithoutAnAvatar) {
    EXPECT_EQ(CoachView::Apply({}), CoachView());
    EXPECT_EQ(CoachView::Apply({}, u"Ali"_s), CoachView({.name = u"Ali"_s, .hasCoach = true}));

    // The avatar address is taken from url here. The same coach passed to ApplyAvatar with false
    // gives an empty view.
    const auto coach = Json::Parse<CoachDto>(uR"({"avatar":{"config":{"image_url":"","url":"a.png"}}})"_s);
    EXPECT_EQ(CoachView::Apply(coach).avatarUrl, u"a.png"_s);
    EXPECT_EQ(CoachView::ApplyAvatar(coach, false), CoachView());
}

} // namespace
