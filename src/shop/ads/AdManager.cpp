/*
 * Runs rewarded videos as a state machine over two kinds of state: entries, which track the load
 * of one network's zone id, and at most one active operation, which walks an ordered list of
 * entries. ShowRewarded sets up the operation and calls Load; Evaluate then decides whether to
 * wait, show, move on or finish. It is asked again when a load answers, a show falls back or a
 * frame ticks. The callbacks made in EnsureLoad and Show carry a generation or attempt number, by
 * which outdated answers are told apart.
 */
#include "shop/ads/AdManager.h"

#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/device/Random.h"
#include "platform/time/Clock.h"
#include "shop/ads/AdPolicyStore.h"
#include "shop/ads/AdiveryRewardedAdProvider.h"
#include "shop/ads/TapsellRewardedAdProvider.h"

#include <QScopeGuard>

#include <set>

namespace {

/// The outside's callbacks may be absent, and what they throw stays with them.
template <class Function, class... Args>
void Guarded(const Function& function, const Args&... args) {
    if (function) {
        Log::Isolate([&] { function(args...); });
    }
}

AdManager::Providers BuildProviders(const AdConfig& config) {
    AdManager::Providers providers;
    providers.emplace(AdProviderKind::Tapsell, std::make_unique<TapsellRewardedAdProvider>());
    providers.emplace(AdProviderKind::Adivery, std::make_unique<AdiveryRewardedAdProvider>(config.adiveryAppId));
    return providers;
}

} // namespace

// A counter rather than a flag, because batches can nest: a waiter called during a load may call
// Load itself. The end of a batch doesn't evaluate, so the code that opened it has to do so
// afterwards.
class AdManager::Batch {
public:
    explicit Batch(AdManager& manager) : _manager(manager) { ++_manager._loadingBatch; }
    ~Batch() { --_manager._loadingBatch; }
    Q_DISABLE_COPY_MOVE(Batch)

private:
    AdManager& _manager;
};

AdManager::AdManager(const AdConfig& config, const QString& environment)
    : AdManager(
          config, BuildProviders(config), std::make_unique<AdPolicyStore>(environment),
          [] { return TotalSeconds(Clock::Monotonic()); }, [] { return Random::Range(0.0, 1.0); }) {}

AdManager::AdManager(AdConfig config, Providers providers, std::unique_ptr<IAdPolicyStore> store,
                     std::function<double()> time, std::function<double()> random)
    : _config(std::move(config)), _store(std::move(store)), _time(std::move(time)), _random(std::move(random)) {
    _policy = std::make_shared<const AdPolicy>(AdPolicy::TryParse(_store->LoadPolicy()).value_or(AdPolicy::Default()));
    for (auto& [kind, provider] : providers) {
        if (provider) {
            RegisterProvider(kind, std::move(provider));
        }
    }
    // Comes last, since Resolve passes over networks that have no registered provider yet.
    PreloadAll();
}

void AdManager::RegisterProvider(AdProviderKind kind, std::unique_ptr<IRewardedAdProvider> provider) {
    _providers[kind] = std::move(provider);
}

bool AdManager::ApplyPolicy(const JsonValue& token) {
    const std::optional<AdPolicy> policy = AdPolicy::TryParse(token);
    if (!policy) {
        return false;
    }
    // A new object, not a change in place: a show under way shares the previous one and goes on
    // reading it.
    _policy = std::make_shared<const AdPolicy>(*policy);
    _store->SavePolicy(policy->ToJson());
    return true;
}

void AdManager::PreloadAll() {
    for (const RewardedAdZoneMapping& mapping : _config.rewardedZones) {
        Load(mapping.zone, {});
    }
}

// A provider that throws counts as not ready, so the decision can go on with the other networks.
bool AdManager::Ready(const Entry& entry) const {
    try {
        return entry.Provider->IsReady(entry.ZoneId);
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        return false;
    }
}

// Takes the first usable id of each network. A network is marked as taken only once an id is
// accepted, so a blank id doesn't use up its turn. Zones that name the same network and id share
// one entry, and with it one load.
std::vector<AdManager::Entry*> AdManager::Resolve(AdZone zone) {
    const RewardedAdZoneMapping* mapping = _config.GetRewardedMapping(zone);
    if (!mapping) {
        return {};
    }
    std::vector<Entry*> entries;
    std::set<AdProviderKind> taken;
    for (const ProviderZoneId& item : mapping->providers) {
        const auto provider = _providers.find(item.provider);
        if (item.zoneId.trimmed().isEmpty() || provider == _providers.end() || !provider->second->IsAvailable() ||
            taken.contains(item.provider)) {
            continue;
        }
        taken.insert(item.provider);
        // Creates the entry on first use. Operations and callbacks keep its address, which holds
        // because a std::map doesn't move its elements when others are added.
        Entry& entry = _entries[{item.provider, item.zoneId}];
        entry.Provider = provider->second.get();
        entry.ZoneId = item.zoneId;
        entries.push_back(&entry);
    }
    return entries;
}

// The policy knows networks by name only, so names go out and are matched to entries again. It has
// to return only names that the predicate accepts.
std::vector<AdManager::Entry*> AdManager::DisplayOrder(const std::vector<Entry*>& entries) const {
    const auto entryOf = [&entries](const QString& name) {
        const auto entry = std::ranges::find_if(
            entries, [&name](const Entry* candidate) { return candidate->Provider->ProviderName() == name; });
        return entry == entries.end() ? nullptr : *entry;
    };
    std::vector<Entry*> order;
    const QStringList names = _policy->DisplayOrder(
        [&entryOf](const QString& name) { return entryOf(name) != nullptr; }, _store->LastShown(), _random);
    for (const QString& name : names) {
        order.push_back(entryOf(name));
    }
    return order;
}

// Leaves the entry ready, loading or failed. A ready ad answers at once, a load in flight is
// joined instead of doubled, and otherwise a new one starts.
void AdManager::EnsureLoad(Entry& entry, Action<bool> waiter, bool observeReload) {
    if (Ready(entry)) {
        entry.State = LoadState::Idle;
        entry.AutoReloadPending = false;
        CompleteWaiters(entry, true);
        Guarded(waiter, true);
        return;
    }
    ExpireLoad(entry);
    // Queued after ExpireLoad, which answers the waiters of an overdue load. Queued earlier, this
    // one would be answered with them instead of waiting for the new load.
    if (waiter) {
        entry.Waiters.push_back(std::move(waiter));
    }
    if (entry.State == LoadState::Pending || entry.AutoReloadPending) {
        return;
    }
    // Set before the network is called, because it may answer before its call returns.
    entry.State = LoadState::Pending;
    entry.AutoReloadPending = observeReload;
    entry.LoadDeadline = _time() + TrackingTimeoutSeconds;
    const qint32 generation = ++entry.Generation;
    const Action<RewardedAdLoadResponse> onComplete =
        FirstCallOnly(WhileAlive(this, [this, &entry, generation](const RewardedAdLoadResponse& response) {
            // A load that timed out may still answer, and that counts until a newer load has
            // raised the generation. After that it can't touch the newer load's state.
            if (entry.Generation == generation) {
                const bool ready = Ready(entry);
                // Loaded is not enough: if the provider doesn't report the ad as ready as well,
                // the load ends as failed. The state is settled before the waiters run, as one of
                // them may call Load and would otherwise join a load that is already over.
                entry.State = response.IsLoaded() && ready ? LoadState::Idle : LoadState::Failed;
                entry.AutoReloadPending = false;
                CompleteWaiters(entry, ready);
            }
            Evaluate();
            UpdateTicker();
        }));
    auto* reloading = dynamic_cast<IAutomaticallyReloadingRewardedAdProvider*>(entry.Provider);
    try {
        if (observeReload && reloading && entry.Provider->AutomaticallyReloads()) {
            reloading->ObserveReload(entry.ZoneId, onComplete);
        } else {
            entry.Provider->Load(entry.ZoneId, onComplete);
        }
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        // Takes the same path as a failure that the network reports, so a load that throws doesn't
        // stay pending until its deadline.
        onComplete(RewardedAdLoadResponse::Failed(QString::fromUtf8(exception.what())));
    }
}

// Touches only loads in flight: one begun at second 100 ends at 130. Its waiters hear whether an
// ad is ready at that moment.
void AdManager::ExpireLoad(Entry& entry) {
    if ((entry.State == LoadState::Pending || entry.AutoReloadPending) && _time() >= entry.LoadDeadline) {
        entry.State = LoadState::TimedOut;
        entry.AutoReloadPending = false;
        CompleteWaiters(entry, Ready(entry));
    }
}

void AdManager::CompleteWaiters(Entry& entry, bool ready) {
    // The list is emptied before the first call, so a waiter that starts another load adds to a
    // fresh list and not to the one being walked.
    for (const Action<bool>& waiter : std::exchange(entry.Waiters, {})) {
        Guarded(waiter, ready);
    }
}

void AdManager::Load(AdZone zone, Action<bool> onComplete) {
    const std::vector<Entry*> entries = Resolve(zone);
    if (entries.empty()) {
        Guarded(onComplete, false);
        return;
    }
    Action<bool> report;
    if (onComplete) {
        // With two networks, a false takes the count from 2 to 1, then a true sets it to 0 and
        // reports. Later answers find 0 and are dropped. The count is shared because each entry
        // gets its own copy of the report.
        report = [onComplete, outstanding = std::make_shared<std::size_t>(entries.size())](bool ready) {
            // Each entry reports once; the first ready one, or the last one, decides.
            if (*outstanding > 0 && (ready || --*outstanding == 0)) {
                *outstanding = 0;
                Guarded(onComplete, ready);
            }
        };
    }
    {
        // A network may answer while others haven't been asked yet. Evaluating then would judge
        // the rest of the order by stale states, so it waits for the end of this block.
        const Batch batch(*this);
        for (Entry* entry : entries) {
            EnsureLoad(*entry, report, false);
        }
    }
    Evaluate();
    UpdateTicker();
}

void AdManager::Tick() {
    // Waiters can add entries by loading another zone; the list keeps this pass to those present
    // at its start.
    std::vector<Entry*> entries;
    for (auto& [key, entry] : _entries) {
        entries.push_back(&entry);
    }
    for (Entry* entry : entries) {
        if ((entry->State == LoadState::Pending || entry->AutoReloadPending) && Ready(*entry)) {
            entry->State = LoadState::Idle;
            entry->AutoReloadPending = false;
            CompleteWaiters(*entry, true);
        } else {
            ExpireLoad(*entry);
        }
    }
    Evaluate();
    UpdateTicker();
}

void AdManager::ShowRewarded(AdZone zone, std::function<void()> onRewarded,
                             std::function<void(const QString& message)> onUnavailable,
                             std::function<void()> onDismissed) {
    if (_active) {
        Guarded(onUnavailable, u"An ad operation is already active."_s);
        return;
    }
    if (!_policy->Enabled()) {
        Guarded(onUnavailable, u"Ads are disabled."_s);
        return;
    }
    std::vector<Entry*> order = DisplayOrder(Resolve(zone));
    if (order.empty()) {
        Guarded(onUnavailable, u"No allowed ad provider."_s);
        return;
    }
    // Has to be in place before Load, whose closing Evaluate may already show an ad. The deadline
    // covers the whole wait, not each network.
    _active = std::make_shared<Operation>(Operation{.Policy = _policy,
                                                    .Order = std::move(order),
                                                    .Deadline = _time() + _policy->LoadTimeoutSeconds(),
                                                    .Rewarded = std::move(onRewarded),
                                                    .Unavailable = std::move(onUnavailable),
                                                    .Dismissed = std::move(onDismissed)});
    Load(zone, {});
}

// Each round of the loop waits, finishes, or moves the operation on. A network that answers within
// Show calls back in here and is turned away by the flag; the loop then sees what the answer
// changed.
void AdManager::Evaluate() {
    if (_loadingBatch > 0 || _evaluating) {
        return;
    }
    _evaluating = true;
    const auto done = qScopeGuard([this] { _evaluating = false; });
    while (const std::shared_ptr<Operation> operation = _active) {
        // Checked before the deadline, which limits the wait for an ad and not the video itself.
        if (operation->Started || operation->ShowPending) {
            return;
        }
        if (operation->Index >= std::ssize(operation->Order)) {
            // A show begun from this callback finds the flag still set, so the next frame takes it
            // up.
            Finish(operation, AdShowResult::Failed, u"All providers failed."_s);
            return;
        }
        const Entry& entry = *operation->Order[operation->Index];
        const AdPolicy& policy = *operation->Policy;
        if (_time() >= operation->Deadline) {
            std::optional<qsizetype> choice;
            if (policy.OnLoadTimeout() && CanLeaveLoad(entry, policy)) {
                // Past the deadline only a fallback may still be shown. At index 0 the current
                // entry is left out even if it is ready, and just the later ones are searched.
                const bool isCurrentUsable = operation->Index > 0 && !operation->Tried.contains(&entry) && Ready(entry);
                choice = isCurrentUsable ? operation->Index : FindReadyAlternative(*operation);
            }
            if (!choice) {
                Finish(operation, AdShowResult::Failed, u"Ad load deadline expired."_s);
                return;
            }
            operation->Index = *choice;
            Show(operation);
        } else if (Ready(entry)) {
            Show(operation);
        } else if (!CanLeaveLoad(entry, policy) || !policy.OnNotReady()) {
            // The policy ties the show to this entry, so it waits until the ad is ready or the
            // deadline passes.
            return;
        } else if (const std::optional<qsizetype> alternative = FindReadyAlternative(*operation)) {
            operation->Index = *alternative;
            Show(operation);
        } else if ((entry.State == LoadState::Failed || entry.State == LoadState::TimedOut) &&
                   operation->Index + 1 < std::ssize(operation->Order)) {
            // Steps on only when this load has ended and another entry follows. The last entry is
            // kept, as its ad may still turn up before the deadline.
            ++operation->Index;
        } else {
            return;
        }
    }
}

// A failed and a timed-out load each have their own switch in the policy. Idle and pending hold
// nothing back here and leave the choice to the caller's other checks.
bool AdManager::CanLeaveLoad(const Entry& entry, const AdPolicy& policy) {
    switch (entry.State) {
    case LoadState::TimedOut:
        return policy.OnLoadTimeout();
    case LoadState::Failed:
        return policy.OnLoadFailure();
    case LoadState::Idle:
    case LoadState::Pending:
        return true;
    }
    return false;
}

// Searches forward only, so an operation doesn't return to an entry that it has passed.
std::optional<qsizetype> AdManager::FindReadyAlternative(const Operation& operation) const {
    for (qsizetype index = operation.Index + 1; index < std::ssize(operation.Order); ++index) {
        const Entry* entry = operation.Order[index];
        if (!operation.Tried.contains(entry) && Ready(*entry)) {
            return index;
        }
    }
    return std::nullopt;
}

void AdManager::Show(const std::shared_ptr<Operation>& operation) {
    Entry& entry = *operation->Order[operation->Index];
    if (operation->Tried.contains(&entry)) {
        // An entry that turns up again in the order is passed over, and Evaluate's loop goes on
        // with the next.
        ++operation->Index;
        return;
    }
    operation->Tried.insert(&entry);
    operation->ShowPending = true;
    const qint32 attempt = ++operation->Attempt;
    // The attempt number shuts out a late notice from one network while the next is showing.
    // Holding the operation also keeps its address from being reused, so the comparison can't
    // match a later show.
    const auto isCurrent = [this, operation, attempt] { return _active == operation && operation->Attempt == attempt; };

    const Action<> onStarted = FirstCallOnly(WhileAlive(this, [this, operation, isCurrent, &entry] {
        if (isCurrent() && !operation->Started) {
            operation->Started = true;
            _store->SetLastShown(entry.Provider->ProviderName());
        }
    }));
    const Action<RewardedAdShowResponse> onComplete =
        FirstCallOnly(WhileAlive(this, [this, operation, isCurrent, &entry](const RewardedAdShowResponse& response) {
            if (!isCurrent()) {
                return;
            }
            operation->ShowPending = false;
            {
                // The operation is no longer pending but its result isn't dealt with yet. If the
                // reload answered at once, Evaluate could move on to another ad; the batch
                // prevents that.
                const Batch batch(*this);
                EnsureLoad(entry, {}, entry.Provider->AutomaticallyReloads());
            }
            // Falls back only if the video never started. A failure after the start ends the show,
            // whatever the policy says.
            if (response.Result == AdShowResult::Failed && !operation->Started && operation->Policy->OnShowFailure()) {
                ++operation->Index;
                Evaluate();
            } else {
                Finish(operation, response.Result, response.Message);
            }
            UpdateTicker();
        }));
    try {
        entry.Provider->Show(entry.ZoneId, onStarted, onComplete);
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        onComplete(RewardedAdShowResponse::Failed(QString::fromUtf8(exception.what())));
    }
}

void AdManager::Finish(const std::shared_ptr<Operation>& operation, AdShowResult result, const QString& message) {
    if (_active != operation) {
        return;
    }
    // Cleared before the callback, so that the callback can begin the next show without being told
    // that one is active. A second Finish for the same operation stops at the check above.
    _active.reset();
    switch (result) {
    case AdShowResult::Rewarded:
        Guarded(operation->Rewarded);
        break;
    case AdShowResult::Dismissed:
        Guarded(operation->Dismissed);
        break;
    case AdShowResult::Failed:
        Guarded(operation->Unavailable, message.isEmpty() ? u"Ad unavailable."_s : message);
        break;
    }
}

// Failed and timed-out loads don't count, because frames don't retry them; the next Load of their
// zone does.
bool AdManager::HasWork() const {
    return _active || std::ranges::any_of(_entries, [](const auto& item) {
               return item.second.State == LoadState::Pending || item.second.AutoReloadPending;
           });
}

void AdManager::UpdateTicker() {
    if (!HasWork()) {
        _ticker.Stop();
    } else if (!_ticker.IsRunning()) {
        _ticker.Start([this](double) { Tick(); });
    }
}
