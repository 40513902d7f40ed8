/*
 * Turns the state of the coach's team into offers that the server activates, popups and local
 * notifications. A periodic run goes from RefreshAndPresentAsync through RefreshCoreAsync to
 * DetectAsync, which reads the documents, lets RequestsFor apply the rules, activates what they
 * call for, and ends with PresentAsync and the notifications. A friendly or a league match takes a
 * shorter path, through Observe and ActivateResultAsync. Both paths show popups through the same
 * coordinator, whose signal fills _shownThisSession, so a run does not repeat a popup that a match
 * has opened.
 */
#include "offers/detection/ContextualOfferDetector.h"

#include "foundation/http/ServerClock.h"
#include "offers/detection/ContextualOfferEligibility.h"
#include "offers/notifications/ContextualOfferNotificationScheduler.h"
#include "offers/queue/OfferPresentationCoordinator.h"
#include "offers/service/ContextualOfferCardAdapter.h"
#include "offers/service/ContextualOfferService.h"
#include "offers/service/OfferCopy.h"
#include "platform/time/Clock.h"
#include "team/friendly/FriendlyRecords.h"
#include "team/leagues/LeaguesService.h"
#include "team/management/TeamManagementService.h"
#include "team/rewards/MatchRewardsService.h"
#include "team/tactics/TeamPolicyService.h"
#include "team/training/TeamTrainingService.h"
#include "ui/menu/MenuManager.h"

using namespace ContextualOfferEligibility;

namespace {

constexpr TimeSpan RefreshInterval = 30s;
const QString TacticsReminder = u"tactic_important_match_reminder"_s;
// The clinic bundle is not among them: it can open a popup but gets no notification.
const QStringList NotificationTypes{u"training_near_match"_s,    u"injury_new"_s,
                                    u"injury_important_match"_s, u"energy_after_friendly"_s,
                                    u"energy_important_match"_s, TacticsReminder};

/// What a team service's operation answers, or none when it fails or the service is missing.
template <class Service, class T, class Operation>
Task<T> ReadAsync(Operation operation) {
    auto* service = ServiceLocator::TryFind<Service>();
    if (!service) {
        co_return T();
    }
    // Both callbacks hold a copy of the completion and the coroutine waits on the same answer, so
    // the operation has to call one of them for the wait to end. A failure completes with an empty
    // T, which callers cannot tell from a missing service.
    const Completion<T> answered;
    operation(
        *service, [answered](const auto& answer) { answered.Complete(T(answer)); },
        [answered](const ApiFailure&) { answered.Complete(T()); });
    co_return co_await answered.Wait();
}

Task<std::optional<TeamInstanceStatus>> ReadStatusAsync() {
    return ReadAsync<LeaguesService, std::optional<TeamInstanceStatus>>(
        [](LeaguesService& leagues, auto done, auto failed) { leagues.GetTeamStatus(done, failed, false); });
}

// The lambda owns its copy of the team's id, and ReadAsync takes the lambda by value, so the id is
// still there when the operation runs or answers after this function has returned.
Task<std::shared_ptr<TeamManagementPageDto>> ReadHubAsync(QString team) {
    return ReadAsync<TeamManagementService, std::shared_ptr<TeamManagementPageDto>>(
        [team](TeamManagementService& hubs, auto done, auto failed) {
            hubs.GetTeamManagementPage(team, done, failed);
        });
}

Task<std::shared_ptr<TeamTrainingDto>> ReadTrainingAsync(QString team) {
    return ReadAsync<TeamTrainingService, std::shared_ptr<TeamTrainingDto>>(
        [team](TeamTrainingService& trainings, auto done, auto failed) {
            trainings.GetTeamTraining(team, done, failed);
        });
}

Task<std::optional<LeagueLeaderboardDto>> ReadLeaderboardAsync(QString team) {
    return ReadAsync<LeaguesService, std::optional<LeagueLeaderboardDto>>(
        [team](LeaguesService& leagues, auto done, auto failed) { leagues.GetLeagueLeaderboard(team, done, failed); });
}

Task<std::shared_ptr<TeamManagementPolicyDto>> ReadPolicyAsync(QString team) {
    return ReadAsync<TeamPolicyService, std::shared_ptr<TeamManagementPolicyDto>>(
        [team](TeamPolicyService& policies, auto done, auto failed) {
            policies.GetTeamManagementPolicy(team, done, failed);
        });
}

/// Its squad as the server has it now, rather than as a screen last held it.
Task<std::shared_ptr<TeamManagementPageDto>> ReadFreshHubAsync(QString team) {
    if (auto* hubs = ServiceLocator::TryFind<TeamManagementService>()) {
        hubs->InvalidateTeamManagementPage();
    }
    return ReadHubAsync(std::move(team));
}

/// The first campaign of the type and kind, in the order of the configuration.
std::optional<OfferCampaignThresholds> CampaignOf(const ContextualOfferService& offers, const QString& eventKey,
                                                  const QString& kind = u"iap"_s) {
    const std::optional<ContextualOfferConfig>& config = offers.Config();
    if (!config || !config->campaigns) {
        return std::nullopt;
    }
    // The kind has to match as well: a tactics reminder of kind "reminder" is not found under the
    // default "iap". The result is a copy, so callers can keep it across an await.
    for (const OfferCampaignThresholds& campaign : *config->campaigns) {
        if (campaign.eventKey == eventKey && campaign.kind == kind) {
            return campaign;
        }
    }
    return std::nullopt;
}

// For a run that ends before it knows the active offers or the team's status. It reconciles with
// no active offer and no match, so no earlier notification is vouched for.
void CancelUnverifiedNotifications() {
    if (auto* notifications = ServiceLocator::TryFind<ContextualOfferNotificationScheduler>()) {
        notifications->Reconcile({}, {});
    }
}

/// Has the server activate the offer of a match just played, shows it, and schedules its notification.
Task<> ActivateResultAsync(ContextualOfferRequest request) {
    auto* offers = ServiceLocator::TryFind<ContextualOfferService>();
    const std::optional<ContextualOfferDto> offer =
        offers ? co_await offers->ActivateAsync(std::move(request)) : std::nullopt;
    if (!offer) {
        co_return;
    }
    const std::optional<LimitedOfferDto> card = ContextualOfferCardAdapter::Create(*offer);
    // The result of ShowAsync is not needed here, as the constructor's listener records the popup
    // when it opens. The notification is weighed after this wait, whether or not a popup came.
    if (auto* queue = ServiceLocator::TryFind<OfferPresentationCoordinator>(); card && queue) {
        co_await queue->ShowAsync(*card, false, false);
    }
    auto* notifications = ServiceLocator::TryFind<ContextualOfferNotificationScheduler>();
    // This path has not read the team's next match, so it passes none, while DetectAsync passes
    // the one it knows.
    if (notifications && ContextualOfferDetector::IsNotificationEligible(*offer)) {
        co_await notifications->ScheduleAsync(*offer, std::nullopt);
    }
}

/// What a detection run weighs: the team, its next match and hub, and the campaigns by offer type.
struct Situation {
    QString team;
    std::optional<NextMatchSummary> next;
    // Server time, taken once, so that every rule weighs the same moment.
    Instant now;
    // RequestsFor reads it without a check, so that function may be called only when a hub is
    // there.
    std::shared_ptr<TeamManagementPageDto> hub;
    /// The first campaign of each offer type that sells a pack.
    QHash<QString, OfferCampaignThresholds> byEvent;
    // Only a campaign of kind "reminder" counts here, while the flag below takes any kind.
    std::optional<OfferCampaignThresholds> reminder;
    /// Some campaign, of any kind, is the tactics reminder.
    bool remindsOfTactics = false;
};

/// The activations that the situation calls for, in the order of the rules.
Task<QList<ContextualOfferRequest>> RequestsFor(Situation situation) {
    // The situation is a parameter held by value in the coroutine, so this reference, the match
    // pointer and the player list stay valid across the awaits below.
    const QString& team = situation.team;
    const Instant now = situation.now;
    const NextMatchSummary* next = situation.next ? &*situation.next : nullptr;
    const QList<TeamHubPlayerView>& players = situation.hub->players;
    // The pointers lead into byEvent, which must not change while the rules run.
    const auto campaign = [&situation](const QString& type) -> const OfferCampaignThresholds* {
        const auto found = situation.byEvent.constFind(type);
        return found == situation.byEvent.cend() ? nullptr : &*found;
    };
    QList<ContextualOfferRequest> requests;

    // Weighs the squad alone, so it can hold without a next match.
    if (const auto* clinic = campaign(u"clinic_bundle"_s); clinic && ClinicBundle(players, clinic->minInjuredPlayers)) {
        requests.append(ContextualOfferRequest::Create(u"clinic_bundle"_s, team));
    }
    // The match is checked first, so the trainings are read only when one is near. A failed read
    // counts as no slots.
    if (const auto* training = campaign(u"training_near_match"_s);
        training && NearMatch(next, now, training->matchHorizonSeconds)) {
        const std::shared_ptr<TeamTrainingDto> trainings = co_await ReadTrainingAsync(team);
        for (const TrainingSlotView& slot : trainings ? trainings->trainingSlots : QList<TrainingSlotView>()) {
            // Each slot that qualifies gives its own request. TrainingNearMatch has proved that
            // startedAt is set, so it can be read for the key. As the start is part of the key, a
            // later training of the same category gets a new one.
            if (TrainingNearMatch(slot, next, *training, now)) {
                requests.append(
                    {.eventKey = u"training_near_match"_s,
                     .contextKey = u"training:%1:%2:%3"_s.arg(team, slot.category, slot.startedAt->ToFullString()),
                     .teamInstanceId = team,
                     .matchId = next->matchId,
                     .trainingCategory = slot.category});
            }
        }
    }

    // Decides whether the table is worth a request. The suffix finds the injury and energy
    // campaigns, but the tactics type ends in "reminder", so it needs its own flag.
    const bool weighsImportance =
        situation.remindsOfTactics || std::ranges::any_of(situation.byEvent.keys(), [](const QString& type) {
            return type.endsWith(u"important_match");
        });
    const std::optional<LeagueLeaderboardDto> table =
        next && weighsImportance ? co_await ReadLeaderboardAsync(team) : std::nullopt;
    // Each campaign brings its own horizon. With kick-off two hours away, 7200 seconds, a horizon
    // of 86400 holds and one of 3600 does not. Without a table the answer is false, and a true
    // answer proves that there is a next match, which the rules below rely on.
    const auto important = [&](const OfferCampaignThresholds& thresholds) {
        return ImportantMatch(next, table ? &*table : nullptr, team, now, thresholds.matchHorizonSeconds);
    };

    if (const auto* injury = campaign(u"injury_important_match"_s); injury && important(*injury)) {
        // One request at most, for the injured player with the highest realPower. The comparison
        // is strict, so the first of equals wins: of injured players with 70, 82 and 82, the
        // second is chosen.
        const TeamHubPlayerView* strongest = nullptr;
        for (const TeamHubPlayerView& player : players) {
            if (player.IsInjured() && (!strongest || player.realPower > strongest->realPower)) {
                strongest = &player;
            }
        }
        if (strongest) {
            requests.append({.eventKey = u"injury_important_match"_s,
                             .contextKey = u"injury:%1:%2:%3"_s.arg(team, strongest->instanceId, next->matchId),
                             .teamInstanceId = team,
                             .playerInstanceId = strongest->instanceId,
                             .matchId = next->matchId});
        }
    }
    if (const auto* energy = campaign(u"energy_important_match"_s);
        energy && important(*energy) && LowEnergy(players, energy->energyBelowPercent)) {
        requests.append({.eventKey = u"energy_important_match"_s,
                         .contextKey = u"energy:%1:%2"_s.arg(team, next->matchId),
                         .teamInstanceId = team,
                         .matchId = next->matchId});
    }
    const std::optional<OfferCampaignThresholds>& reminder = situation.reminder;
    // The cheap checks come before the policy is read. A value of at least 1 also proves that
    // tacticsUnchangedSeconds is set, as the comparison below dereferences it.
    if (reminder && reminder->tacticsUnchangedSeconds.value_or(0) >= 1 && important(*reminder)) {
        const std::shared_ptr<TeamManagementPolicyDto> policy = co_await ReadPolicyAsync(team);
        const std::optional<Instant> changed = policy ? policy->lastTacticsChangeAt : std::nullopt;
        // With a limit of 172800 seconds, tactics changed exactly two days ago qualify and those
        // changed yesterday do not. An unknown time of change gives no request. The time is part
        // of the key, so a new change leads to a new key.
        if (changed && now - *changed >= std::chrono::seconds(*reminder->tacticsUnchangedSeconds)) {
            requests.append({.eventKey = TacticsReminder,
                             .contextKey = u"tactics:%1:%2:%3"_s.arg(team, next->matchId, changed->ToFullString()),
                             .teamInstanceId = team,
                             .matchId = next->matchId});
        }
    }
    co_return requests;
}

} // namespace

ContextualOfferDetector::ContextualOfferDetector() {
    if (auto* queue = ServiceLocator::TryFind<OfferPresentationCoordinator>()) {
        // Hears every popup that the coordinator opens, also those that this class did not ask
        // for. Offers without a contextual part or an activation id are passed over, as there is
        // nothing to remember them by.
        connect(queue, &OfferPresentationCoordinator::opened, this, [this](const LimitedOfferDto& offer) {
            if (offer.contextualOffer && !offer.contextualOffer->activationId.isEmpty()) {
                _shownThisSession.insert(offer.contextualOffer->activationId);
            }
        });
    }
}

Task<> ContextualOfferDetector::RefreshAndPresentAsync(std::shared_ptr<TeamManagementPageDto> hub) {
    // While a run is under way, the caller only waits for it, and the hub it brought is not used.
    if (!_running || _running->IsCompleted()) {
        const auto* leagues = ServiceLocator::TryFind<LeaguesService>();
        // Returns before the team and the time are noted, so a call made once the services exist
        // is not held back by the interval.
        if (!leagues || !ServiceLocator::IsRegistered<ContextualOfferService>()) {
            co_return;
        }
        const QString team = leagues->TeamInstanceID();
        // Compares the object, not its content: a page loaded again counts as new. _lastHub keeps
        // the old page alive, so a new one cannot appear at the same address and pass for it.
        const bool isNewHub = hub && hub != _lastHub;
        // After a run at 12:00:00, a call at 12:00:20 with the same hub or none returns here. With
        // a new hub or another team it runs, and the next limit becomes 12:00:50.
        if (team == _lastTeam && !isNewHub && Clock::UtcNow() < _nextRefresh) {
            co_return;
        }
        _lastTeam = team;
        if (hub) {
            _lastHub = hub;
        }
        // Set before the run, so one that fails uses up the interval too.
        _nextRefresh = Clock::UtcNow() + RefreshInterval;
        _running.emplace(RefreshCoreAsync(std::move(hub)));
    }
    // A copy of its own, as a later call may replace _running while this one is still waiting.
    const SharedTask<Done> running = *_running;
    co_await running.Wait();
}

Task<> ContextualOfferDetector::OnFriendlyResultAsync(FriendlyWatchDto watch) {
    const QString friendly = watch.friendlyMatchId;
    auto* offers = ServiceLocator::TryFind<ContextualOfferService>();
    // The order matters: an empty id is never recorded, and the mark is set before the first
    // await, so two calls for one friendly cannot both go on. The mark stays even if a later step
    // ends without an offer.
    if (friendly.isEmpty() || !Observe(u"friendly:"_s + friendly) || !offers) {
        co_return;
    }
    co_await offers->EnsureConfigAsync();
    const QString team = watch.myTeam.teamInstanceId;
    const std::optional<OfferCampaignThresholds> campaign = CampaignOf(*offers, u"energy_after_friendly"_s);
    if (team.isEmpty() || !campaign) {
        co_return;
    }
    // A page from before the match could still show the energy from before it. If the read fails,
    // the empty squad has no mean energy and LowEnergy is false.
    const std::shared_ptr<TeamManagementPageDto> hub = co_await ReadFreshHubAsync(team);
    if (LowEnergy(hub ? hub->players : QList<TeamHubPlayerView>(), campaign->energyBelowPercent)) {
        co_await ActivateResultAsync({.eventKey = u"energy_after_friendly"_s,
                                      .contextKey = u"friendly:%1:%2"_s.arg(team, friendly),
                                      .teamInstanceId = team,
                                      .friendlyMatchId = friendly});
    }
}

Task<> ContextualOfferDetector::OnLeagueInjuryAsync(QString team, QString matchId, QStringList playerIds) {
    auto* offers = ServiceLocator::TryFind<ContextualOfferService>();
    if (team.isEmpty() || matchId.isEmpty() || !Observe(u"league:"_s + matchId) || !offers) {
        co_return;
    }
    // The match's rewards come before its offer, while the menu, which shows them, is there.
    if (auto* rewards = ServiceLocator::TryFind<MatchRewardsService>(); rewards && MenuManager::Instance()) {
        try {
            const SharedTask<MatchRewardsService::Result> claim = rewards->ClaimAsync();
            co_await claim.Wait();
        } catch (const std::exception& exception) {
            // A claim that fails is only logged, and the offer still gets its turn.
            Log::Warning(u"[Offers] Reward ordering failed: "_s + QString::fromUtf8(exception.what()));
        }
    }
    co_await OfferPresentationCoordinator::WaitForClearAsync(Application::ExitToken());
    co_await offers->EnsureConfigAsync();
    // Checked before the squad is read, so that a match without this campaign costs no hub
    // request.
    if (!CampaignOf(*offers, u"injury_new"_s)) {
        co_return;
    }
    const std::shared_ptr<TeamManagementPageDto> hub = co_await ReadFreshHubAsync(team);
    const QList<TeamHubPlayerView> players = hub ? hub->players : QList<TeamHubPlayerView>();
    // Takes the first player, in the hub's order, who is on the match's list and still injured in
    // the fresh squad. If several were hurt, one offer comes at most; a player already healed is
    // passed over.
    const auto injured = std::ranges::find_if(players, [&playerIds](const TeamHubPlayerView& player) {
        return player.IsInjured() && playerIds.contains(player.instanceId);
    });
    if (injured != players.end()) {
        co_await ActivateResultAsync({.eventKey = u"injury_new"_s,
                                      .contextKey = u"injury:%1:%2:%3"_s.arg(team, matchId, injured->instanceId),
                                      .teamInstanceId = team,
                                      .playerInstanceId = injured->instanceId,
                                      .matchId = matchId});
    }
}

bool ContextualOfferDetector::IsNotificationEligible(const ContextualOfferDto& offer) {
    return NotificationTypes.contains(offer.offerType);
}

// The prefix in the key keeps a friendly and a league match with equal ids apart. Marks are not
// removed, so they last as long as the detector.
bool ContextualOfferDetector::Observe(const QString& result) {
    if (_observedResults.contains(result)) {
        return false;
    }
    _observedResults.insert(result);
    return true;
}

// The task is shared by all callers who joined it, so a standard exception is caught here rather
// than thrown at each of them. Notifications are reconciled with nothing, as the run did not get
// to verify them.
Task<Done> ContextualOfferDetector::RefreshCoreAsync(std::shared_ptr<TeamManagementPageDto> hub) {
    try {
        co_await DetectAsync(std::move(hub));
    } catch (const std::exception& exception) {
        CancelUnverifiedNotifications();
        Log::Warning(u"[Offers] Optional detection skipped: "_s + QString::fromUtf8(exception.what()));
    }
    co_return Done{};
}

Task<> ContextualOfferDetector::DetectAsync(std::shared_ptr<TeamManagementPageDto> hub) {
    auto* offers = ServiceLocator::TryFind<ContextualOfferService>();
    auto* leagues = ServiceLocator::TryFind<LeaguesService>();
    if (!offers || !leagues) {
        co_return;
    }
    co_await offers->EnsureConfigAsync();
    // The rules compare kick-off and training times with the server's clock, so nothing is weighed
    // until it is synced.
    if (!offers->Config() || !ServerClock::IsSynced()) {
        CancelUnverifiedNotifications();
        co_return;
    }
    const QList<OfferCampaignThresholds> campaigns = *offers->Config()->campaigns;
    co_await offers->RefreshActiveAsync();
    // Without campaigns the run still goes on when offers are active: nothing new is requested,
    // but those offers are shown and scheduled.
    if (!offers->LastFailureCode().isEmpty() || (campaigns.isEmpty() && offers->ActiveOffers().isEmpty())) {
        CancelUnverifiedNotifications();
        co_return;
    }

    std::optional<TeamInstanceStatus> status;
    // A hub of the current team lets the cached status serve and saves a request. If nothing is
    // cached, the server is asked after all.
    if (hub && hub->teamInstanceId == leagues->TeamInstanceID()) {
        status = leagues->CachedTeamStatus();
    }
    if (!status) {
        status = co_await ReadStatusAsync();
    }
    // Also ensures that first() below has an assignment to return; only that first one is weighed.
    if (!status || status->assignments.isEmpty() || !status->hasTeamInstance) {
        CancelUnverifiedNotifications();
        co_return;
    }
    Situation situation{.team = status->assignments.first().teamInstanceId,
                        .next = status->assignments.first().nextMatch,
                        .now = ServerClock::UtcNow()};
    for (const OfferCampaignThresholds& campaign : campaigns) {
        // The first campaign in the configuration's order wins: of two clinic bundles that ask for
        // 2 and then 3 injured players, the one with 2 is used.
        if (campaign.kind == u"iap" && !situation.byEvent.contains(campaign.eventKey)) {
            situation.byEvent.insert(campaign.eventKey, campaign);
        }
        situation.remindsOfTactics = situation.remindsOfTactics || campaign.eventKey == TacticsReminder;
    }
    situation.reminder = CampaignOf(*offers, TacticsReminder, u"reminder"_s);
    // The caller's hub serves only if it belongs to the assignment's team, as the rules would
    // otherwise weigh another squad.
    situation.hub = hub && hub->teamInstanceId == situation.team ? hub : co_await ReadHubAsync(situation.team);

    // Without a hub no rule is applied, but the offers already active are still presented below.
    const QList<ContextualOfferRequest> requests =
        situation.hub ? co_await RequestsFor(situation) : QList<ContextualOfferRequest>();
    std::vector<Task<std::optional<ContextualOfferDto>>> activations;
    for (const ContextualOfferRequest& request : requests) {
        activations.push_back(offers->ActivateAsync(request));
    }
    // An activation that gives no offer is left out without stopping the others. An offer may also
    // stand among the active ones by now; PresentAsync drops the repeat.
    QList<ContextualOfferDto> activated;
    for (Task<std::optional<ContextualOfferDto>>& activation : activations) {
        if (std::optional<ContextualOfferDto> offer = co_await activation) {
            activated.append(std::move(*offer));
        }
    }
    // Read once they have all ended, as each accepted activation takes its own place among the known offers.
    co_await PresentAsync(offers->ActiveOffers() + activated);

    if (auto* notifications = ServiceLocator::TryFind<ContextualOfferNotificationScheduler>()) {
        // Read again, as the list may have changed while the popups were awaited. All active ids
        // are reconciled, and only then are the eligible offers scheduled.
        const QList<ContextualOfferDto> active = offers->ActiveOffers();
        QStringList ids;
        std::ranges::transform(active, std::back_inserter(ids), &ContextualOfferDto::activationId);
        notifications->Reconcile(ids, situation.next ? situation.next->matchId : QString());
        for (const ContextualOfferDto& offer : active) {
            if (IsNotificationEligible(offer)) {
                co_await notifications->ScheduleAsync(offer, situation.next);
            }
        }
    }
}

/// The offers that sell a pack and have not shown in this run, each once, most pressing first, one after another.
Task<> ContextualOfferDetector::PresentAsync(QList<ContextualOfferDto> candidates) {
    QSet<QString> taken;
    // Every id is noted, also that of a dropped offer, so only the first entry of an activation
    // can stay: A, B, A becomes A, B.
    candidates.removeIf([this, &taken](const ContextualOfferDto& offer) {
        const bool keeps = offer.kind == u"iap" && !_shownThisSession.contains(offer.activationId) &&
                           !taken.contains(offer.activationId);
        taken.insert(offer.activationId);
        return !keeps;
    });
    // Ascending, so a lower Priority comes first. The sort is stable: among equals, offers already
    // known stay ahead of those that appear only in the activated list.
    std::ranges::stable_sort(candidates, {},
                             [](const ContextualOfferDto& offer) { return OfferCopy::Priority(offer.offerType); });
    auto* queue = ServiceLocator::TryFind<OfferPresentationCoordinator>();
    for (const ContextualOfferDto& offer : candidates) {
        const std::optional<LimitedOfferDto> card = ContextualOfferCardAdapter::Create(offer);
        // Each popup is awaited before the next is asked for. An offer that did not show is not
        // marked here, so a later run can try it again.
        if (card && queue && co_await queue->ShowAsync(*card, false, false)) {
            _shownThisSession.insert(offer.activationId);
        }
    }
}
