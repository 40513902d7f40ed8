/*
 * Checks what the launcher opens for each kind of match report: the viewer, a retry prompt, or an
 * alert that ends the attempt. The tests start a watch, play the server's answer and read the
 * popup that results.
 */
#include "team/viewer/LiveMatchLauncher.h"

#include "SampleMatch.h"
#include "support/ScreenTest.h"
#include "team/leagues/LeaguesService.h"
#include "team/viewer/LiveMatchService.h"

namespace {

class LiveMatchLauncherTest : public ScreenTest {
protected:
    LiveMatchLauncherTest() {
        Register<LeaguesService>();
        Register<LiveMatchService>();
    }

    // Answers at once, so it suits calls that send a request; a held report has to be watched
    // through the launcher directly.
    void Watch(const QString& report) {
        LiveMatchLauncher::Watch(u"M"_s, u"جام"_s);
        http.Answer(report);
    }
};

TEST_F(LiveMatchLauncherTest, AsksAgainUntilTheReportIsFinished) {
    LiveMatchLauncher::Watch({});
    Watch(QString(SampleReport).replace(u"finished"_s, u"live"_s));
    EXPECT_THAT(http.Last().toStdString(), testing::StartsWith("GET /api/v1/football-domain/matches/M/watch"));
    popups->CloseAllPopups();
    Watch(SampleReport);
    popups->CloseAllPopups();

    LiveMatchLauncher::Watch(u"M"_s, u"جام"_s);
    // The empty id sent nothing and the live report was not held, so two requests were made, and
    // the third watch used the finished report.
    EXPECT_EQ(http.requests.size(), 2);
    EXPECT_EQ(TextOf(u"LiveMatchPopup/context"_s), u"جام"_s);
    EXPECT_FALSE(Find(u"LoadingPopup"_s));
}

TEST_F(LiveMatchLauncherTest, OffersARetryUnlessTheServerRefusesForGood) {
    LiveMatchLauncher::Watch(u"M"_s);
    http.Refuse(u"match_log_pending"_s, 409);
    EXPECT_TRUE(TextOf(u"ConfirmPopup"_s).contains(u"گزارش بازی هنوز آماده نیست"_s));

    // Each confirmation must send a new request for the next answer. A report without its away
    // team counts as unreadable too.
    for (const QString& unreadable :
         {u"null"_s, u"<html>"_s, QString(SampleReport).replace(u"away_team"_s, u"other"_s)}) {
        Tap(u"ConfirmPopup/confirm"_s);
        http.Answer(unreadable);
        EXPECT_EQ(TextOf(u"ConfirmPopup/message"_s), u"خطا در دریافت اطلاعات بازی"_s);
    }
    Tap(u"ConfirmPopup/confirm"_s);
    http.Refuse(u"match_not_watchable"_s, 409);
    Tap(u"AlertPopup/okay"_s);
    EXPECT_FALSE(popups->HasOpenPopups());
}

TEST_F(LiveMatchLauncherTest, ExplainsAMatchThatWasNotPlayed) {
    const QString base =
        u"این بازی برگزار نشد و نتیجه آن به‌صورت غیابی ثبت شد"_s;
    const QString result = u"\nنتیجه ثبت‌شده: 3 – 0"_s;
    // A missing away score counts as 0, giving 3 – 0. A forfeit outweighs any events, and a side
    // is named only when it alone forfeited and has a name.
    const std::pair<QString, QString> cases[]{
        {uR"("events":[null])"_s, base},
        {uR"("forfeit":{"side":"both"})"_s, base + result},
        {uR"("forfeit":{"side":"home"})"_s, base + result},
        {uR"("forfeit":{"side":"away"},"events":[{"minute":1}])"_s, base + u"؛ X نتوانست ترکیب کامل ببندد"_s + result},
    };
    for (const auto& [fields, message] : cases) {
        Watch(uR"({"home_team":{},"away_team":{"name":"X"},"result":{"home_goals":3},%1})"_s.arg(fields));
        EXPECT_EQ(TextOf(u"AlertPopup/message"_s), message);
        EXPECT_FALSE(Find(u"LiveMatchPopup"_s));
        popups->CloseAllPopups();
    }
}

} // namespace
