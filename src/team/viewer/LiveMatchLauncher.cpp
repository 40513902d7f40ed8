/*
 * Fetches a match report behind a waiting notice and routes the answer. A report with events and
 * no forfeit opens the viewer, another report becomes an alert, and a failure is either shown or
 * offered for another try.
 */
#include "team/viewer/LiveMatchLauncher.h"

#include "foundation/football/FootballDomainApiErrors.h"
#include "foundation/text/Isolation.h"
#include "team/viewer/LiveMatchPopup.h"
#include "team/viewer/LiveMatchService.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/Wait.h"

void LiveMatchLauncher::Watch(const QString& matchId, const QString& headerContext) {
    if (matchId.isEmpty()) {
        return;
    }
    const auto onReport = [=](const MatchWatchDto& report) {
        if (report.IsForfeited() || report.events.isEmpty()) {
            AlertPopup::Show(BuildForfeitMessage(report));
        } else {
            PopupManager::Show<LiveMatchPopup>(report, headerContext);
        }
    };
    const auto onFailure = [=](const ApiFailure& failure) {
        // Only a failure with a code other than MatchLogPending is final. One without a code, or a
        // log that is still pending, may succeed later and so gets a retry button.
        if (!failure.code.isEmpty() && failure.code != FootballDomainApiErrors::MatchLogPending) {
            AlertPopup::Show(failure.message);
        } else if (auto* retry = PopupManager::Show<ConfirmPopup>(failure.message, u"تلاش دوباره"_s, u"بازگشت"_s)) {
            // Holds copies of both arguments, since the user may confirm long after this call has
            // returned.
            retry->OnConfirm = [=] { Watch(matchId, headerContext); };
        }
    };
    const Wait wait(u"در حال دریافت گزارش بازی"_s);
    ServiceLocator::Find<LiveMatchService>().WatchMatch(matchId, wait.Then(onReport), wait.Then(onFailure));
}

QString LiveMatchLauncher::BuildForfeitMessage(const MatchWatchDto& watch) {
    QString message =
        u"این بازی برگزار نشد و نتیجه آن به‌صورت غیابی ثبت شد"_s;
    if (!watch.forfeit) {
        return message;
    }
    const std::optional<MatchWatchTeamDto>& team = watch.forfeit->side == u"home" ? watch.homeTeam : watch.awayTeam;
    // The team is named only when a single side failed and the report has its name; otherwise the
    // general sentence stands alone.
    if (!watch.forfeit->BothFailed() && team && !team->name.isEmpty()) {
        message += u"؛ %1 نتوانست ترکیب کامل ببندد"_s.arg(Isolated(team->name));
    }
    // The score goes on a line of its own, home goals first: 3 and 0 read "3 – 0".
    if (watch.result) {
        message +=
            u"\nنتیجه ثبت‌شده: %1 – %2"_s.arg(watch.result->homeGoals).arg(watch.result->awayGoals);
    }
    return message;
}
