/*
 * Runs a friendly as a chain of callbacks: Start reads the status, ConfirmTeamEnergy the squad,
 * ConfirmPrice decides on a price warning, and StartPaid sends the paid request, whose answer
 * opens the popup with the two sides. Nothing is stored between steps, so the team id and status
 * travel as copies inside the lambdas. Watch is the second entry, for a friendly that exists
 * already, and ends in Play. A line-up problem ends in ShowLineupBlocked, whether the status
 * reports it beforehand or the paid request is refused for it.
 */
#include "team/friendly/FriendlyMatchLauncher.h"

#include "foundation/football/FootballDomainApiErrors.h"
#include "team/care/RefillEnergyPopup.h"
#include "team/friendly/FriendlyMatchService.h"
#include "team/friendly/FriendlyResultPresenter.h"
#include "team/friendly/FriendlyWarnings.h"
#include "team/friendly/StartFriendlyMatchPopup.h"
#include "team/hub/TeamManagementPage.h"
#include "team/management/TeamManagementService.h"
#include "team/seams/ShortfallOfferPresenter.h"
#include "team/viewer/LiveMatchPopup.h"
#include "ui/menu/MenuManager.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/Wait.h"

namespace {

using Blockers = QList<FriendlyLineupBlockerDto>;

constexpr float TiredTeamEnergy = 40;

FriendlyMatchService& Friendlies() {
    return ServiceLocator::Find<FriendlyMatchService>();
}

void OpenClinic() {
    MenuManager* menu = MenuManager::Instance();
    if (auto* hub = menu ? menu->GoToPage<TeamManagementPage>() : nullptr) {
        hub->OpenClinicWhenReady();
    }
}

// The empty check matters because all_of is true for an empty list: without it, a refusal that
// names nobody would open the energy refill.
bool AllBlockersAre(const Blockers& blockers, QLatin1StringView reason) {
    return !blockers.isEmpty() &&
           std::ranges::all_of(blockers, [=](const FriendlyLineupBlockerDto& each) { return each.reason == reason; });
}

void ShowLineupBlocked(const QString& team, const Blockers& blockers) {
    if (AllBlockersAre(blockers, FriendlyBlockerReason::LowEnergy)) {
        // The popup's callback runs after this call has returned, hence the copy of the team id.
        // It restarts the whole chain, so line-up, energy and price are checked again after the
        // refill.
        RefillEnergyPopup::Open(team, [team] {
            Friendlies().Invalidate();
            FriendlyMatchLauncher::Start(team);
        });
        return;
    }
    // The clinic action goes along only if every blocker is injured. With one injured and one
    // suspended player the alert has an empty action.
    AlertPopup::Show(FriendlyWarnings::BuildBlockerMessage(blockers),
                     AllBlockersAre(blockers, FriendlyBlockerReason::Injured) ? &OpenClinic : Action<>());
}

void ShowUnavailable(const QString& team, const FriendlyStatusDto& status) {
    if (status.unavailableReason == FriendlyUnavailableReason::LineupNotReady) {
        ShowLineupBlocked(team, status.lineupBlockers);
    } else if (status.unavailableReason == FriendlyUnavailableReason::LeagueMatchInProgress) {
        AlertPopup::Show(
            u"تا پایان بازی لیگ نمی‌توانید بازی دوستانه انجام دهید"_s);
    } else {
        AlertPopup::Show(u"بازی دوستانه در حال حاضر در دسترس نیست"_s);
    }
}

void StartPaid(const QString& team) {
    const auto onMatchup = [](const FriendlyMatchupDto& matchup) {
        PopupManager::Show<StartFriendlyMatchPopup>(matchup);
    };
    const auto onFailure = [team](const ApiFailure& failure) {
        // `refusal` is tested before it is dereferenced below. Failures other than an incomplete
        // line-up, and those without a refusal, go to the shortfall offer.
        if (failure.refusal && failure.code == FootballDomainApiErrors::FriendlyLineupIncomplete) {
            ShowLineupBlocked(team, FriendlyMatchService::ParseBlockers(*failure.refusal));
        } else {
            ShortfallOfferPresenter::Show(failure);
        }
    };
    const Wait wait(u"در حال آماده‌سازی بازی"_s);
    Friendlies().StartFriendly(team, wait.Then(onMatchup), wait.Then(onFailure));
}

void ConfirmPrice(const QString& team, const FriendlyStatusDto& status) {
    // Warns only before the last match at the current price. With nextTierAt 5, 4 matches played
    // leave 1 and bring up the warning, while 3 leave 2 and go straight to payment.
    if (!status.HasNextTier() || status.MatchesUntilNextTier() > 1) {
        StartPaid(team);
        return;
    }
    PopupManager::Show<AlertPopup>(FriendlyWarnings::BuildPriceWarning(status), u"ادامه"_s,
                                   [team] { StartPaid(team); });
}

std::optional<float> AverageLineupEnergy(const TeamManagementPageDto& page) {
    float total = 0;
    float starters = 0;
    for (const TeamHubPlayerView& player : page.players) {
        if (player.squadRole == u"lineup") {
            total += static_cast<float>(player.energy);
            ++starters;
        }
    }
    // No starters gives nullopt instead of a division by zero, and the caller then skips the
    // energy question.
    return starters > 0 ? std::optional(total / starters) : std::nullopt;
}

/// The wait lasts until the squad has been read: with the screen free, a second tap would pay for a second friendly.
void ConfirmTeamEnergy(const QString& team, const Wait& wait, const Action<>& onConfirmed) {
    const auto onPage = [onConfirmed](const std::shared_ptr<TeamManagementPageDto>& page) {
        const std::optional<float> average = AverageLineupEnergy(*page);
        // Exactly the threshold still passes: starters with 50 and 30 average 40 and raise no
        // question, while 50 and 28 average 39 and do.
        if (!average || *average >= TiredTeamEnergy) {
            onConfirmed();
        } else if (auto* question =
                       PopupManager::Show<ConfirmPopup>(FriendlyWarnings::BuildTiredTeamWarning(*average))) {
            question->OnConfirm = onConfirmed;
        }
    };
    // The energy question is only advice, so failing to load the squad continues to the price step
    // instead of stopping the friendly.
    ServiceLocator::Find<TeamManagementService>().GetTeamManagementPage(
        team, wait.Then(onPage), wait.Then([onConfirmed](const ApiFailure&) { onConfirmed(); }));
}

void Play(const FriendlyWatchDto& report) {
    if (report.events.isEmpty()) {
        AlertPopup::Show(u"گزارش این بازی دوستانه در دسترس نیست"_s);
        return;
    }
    // The viewer gets the friendly's id as its match id, and the result presenter waits for the
    // closing event with that same id.
    PopupManager::Show<LiveMatchPopup>(report.ToMatchWatch(), u"بازی دوستانه"_s, true);
    FriendlyResultPresenter::ShowAfterPlayback(report);
}

} // namespace

void FriendlyMatchLauncher::Start(const QString& teamInstanceId) {
    if (teamInstanceId.isEmpty()) {
        return;
    }
    const Wait wait(u"در حال بررسی بازی دوستانه"_s);
    // The callback isn't wrapped in wait.Then, because the wait has to outlive it when the squad
    // is read next. The other two branches therefore end the wait themselves before they show
    // anything.
    const auto onStatus = [wait, team = teamInstanceId](const FriendlyStatusDto& status) {
        // This comes before the availability test: a friendly in progress is itself a reason for
        // being unavailable, and would otherwise end in an alert instead of the match.
        if (status.HasInFlight()) {
            wait.End();
            Watch(status.inFlightFriendlyId);
        } else if (!status.available) {
            wait.End();
            ShowUnavailable(team, status);
        } else {
            ConfirmTeamEnergy(team, wait, [team, status] { ConfirmPrice(team, status); });
        }
    };
    // The forced refresh drops the held status, so the decision to pay rests on a fresh one.
    Friendlies().GetStatus(teamInstanceId, onStatus, wait.OrAlert(), true);
}

void FriendlyMatchLauncher::Watch(const QString& friendlyMatchId, int retriesLeft) {
    if (friendlyMatchId.isEmpty()) {
        return;
    }
    const auto onFailure = [=](const ApiFailure& failure) {
        // With the default of 2, a report that stays pending is requested three times, with 2, 1
        // and 0 retries left. The third failure shows an alert without the retry action.
        if (failure.code == FootballDomainApiErrors::FriendlySimulationPending && retriesLeft > 0) {
            PopupManager::Show<AlertPopup>(failure.message, u"تلاش دوباره"_s,
                                           [=] { Watch(friendlyMatchId, retriesLeft - 1); });
        } else {
            AlertPopup::Show(failure.message);
        }
    };
    const Wait wait(u"در حال دریافت گزارش بازی"_s);
    Friendlies().WatchFriendly(friendlyMatchId, wait.Then(&Play), wait.Then(onFailure));
}
