#pragma once

#include "foundation/services/StartupParticipants.h"
#include "platform/time/FrameTicker.h"
#include "shop/ads/AdConfig.h"
#include "shop/ads/AdPolicy.h"
#include "shop/ads/IAdPolicyStore.h"
#include "shop/ads/IRewardedAdProvider.h"
#include "shop/ads/IRewardedAds.h"

#include <QObject>
#include <QSet>

#include <map>
#include <memory>

/// Shows rewarded videos. For each zone it keeps the ads of every configured network loading in the background, tries
/// the networks in the order of the server's ad policy, falls back where the policy allows it, and ends each show with
/// exactly one of its three callbacks. One show runs at a time. Everything, the networks' notifications included,
/// comes on the main thread; re-entry is expected instead: a notification that arrives while the manager is deciding
/// is picked up by the decision under way, the one that follows it, or the next frame's.
class AdManager final : public QObject, public IAdPolicy, public IRewardedAds {
public:
    enum class LoadState { Idle = 0, Pending = 1, Failed = 2, TimedOut = 3 };
    using Providers = std::map<AdProviderKind, std::unique_ptr<IRewardedAdProvider>>;

    /// How long one load of one network may stay in flight before it counts as timed out, in real time.
    static constexpr double TrackingTimeoutSeconds = 30;

    /// With the build's networks, a store for the build's API base URL, real time and the device's chance.
    AdManager(const AdConfig& config, const QString& environment);
    /// `time` gives seconds of real time since the start, `random` a number from 0 to 1. Starts loading every zone.
    AdManager(AdConfig config, Providers providers, std::unique_ptr<IAdPolicyStore> store, std::function<double()> time,
              std::function<double()> random);

    /// A valid value replaces the policy and is stored; an invalid one changes nothing.
    bool ApplyPolicy(const JsonValue& token) override;

    void PreloadAll();

    /// Makes sure that every network of the zone has an ad or is loading one. `onComplete` comes once: true as soon
    /// as one of them is ready, false once all have answered otherwise, or at once for a zone without networks.
    void Load(AdZone zone, Action<bool> onComplete);

    /// The per-frame upkeep: notices ads that became ready unannounced and loads that went overdue, and lets a show
    /// go on. Its frames run only while a load or a show is under way, as nothing changes otherwise.
    void Tick();

    void ShowRewarded(AdZone zone, std::function<void()> onRewarded,
                      std::function<void(const QString& message)> onUnavailable,
                      std::function<void()> onDismissed) override;

private:
    /// One network's ad for one zone id. Lives as long as the manager.
    struct Entry {
        IRewardedAdProvider* Provider = nullptr;
        QString ZoneId;
        LoadState State = LoadState::Idle;
        double LoadDeadline = 0;
        qint32 Generation = 0;
        /// Waiting for a network that reloads by itself.
        bool AutoReloadPending = false;
        std::vector<Action<bool>> Waiters;
    };

    /// One call of ShowRewarded.
    struct Operation {
        /// The policy as the show began; a later one doesn't change it.
        std::shared_ptr<const AdPolicy> Policy;
        std::vector<Entry*> Order;
        double Deadline = 0;
        qsizetype Index = 0;
        qint32 Attempt = 0;
        bool ShowPending = false;
        bool Started = false;
        std::function<void()> Rewarded;
        std::function<void(const QString& message)> Unavailable;
        std::function<void()> Dismissed;
        QSet<const Entry*> Tried;
    };

    /// Holds evaluation back while the loads of a batch start, also when one throws.
    class Batch;

    void RegisterProvider(AdProviderKind kind, std::unique_ptr<IRewardedAdProvider> provider);
    bool Ready(const Entry& entry) const;
    std::vector<Entry*> Resolve(AdZone zone);
    std::vector<Entry*> DisplayOrder(const std::vector<Entry*>& entries) const;
    void EnsureLoad(Entry& entry, Action<bool> waiter, bool observeReload);
    void ExpireLoad(Entry& entry);
    static void CompleteWaiters(Entry& entry, bool ready);
    void Evaluate();
    static bool CanLeaveLoad(const Entry& entry, const AdPolicy& policy);
    std::optional<qsizetype> FindReadyAlternative(const Operation& operation) const;
    void Show(const std::shared_ptr<Operation>& operation);
    void Finish(const std::shared_ptr<Operation>& operation, AdShowResult result, const QString& message);
    bool HasWork() const;
    void UpdateTicker();

    AdConfig _config;
    std::map<AdProviderKind, std::unique_ptr<IRewardedAdProvider>> _providers;
    std::map<std::pair<AdProviderKind, QString>, Entry> _entries;
    std::unique_ptr<IAdPolicyStore> _store;
    std::function<double()> _time;
    std::function<double()> _random;
    std::shared_ptr<const AdPolicy> _policy;
    std::shared_ptr<Operation> _active;
    qint32 _loadingBatch = 0;
    bool _evaluating = false;
    FrameTicker _ticker;
};
