#pragma once

#include "shop/ads/AdZone.h"

#include <QList>
#include <QString>

#include <algorithm>

enum class AdProviderKind { Tapsell = 0, Adivery = 1 };

/// One network's zone or placement id for one of the game's zones.
struct ProviderZoneId {
    AdProviderKind provider = AdProviderKind::Tapsell;
    QString zoneId;
};

struct RewardedAdZoneMapping {
    AdZone zone = AdZone::DailyReward;
    QList<ProviderZoneId> providers;
};

/// Which networks serve each zone, and the ids they know it by, as each build sets them.
struct AdConfig {
    QString adiveryAppId;
    QList<RewardedAdZoneMapping> rewardedZones;

    /// The first mapping of the zone; null when there is none.
    const RewardedAdZoneMapping* GetRewardedMapping(AdZone zone) const {
        const auto mapping = std::ranges::find(rewardedZones, zone, &RewardedAdZoneMapping::zone);
        return mapping == rewardedZones.end() ? nullptr : &*mapping;
    }
};
