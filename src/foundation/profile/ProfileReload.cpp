/*
 * Requests the profile again on either of two events and brings the stored wallet, progression and
 * name into line with the answer. Progression and name are stored before their events go out, so
 * listeners read the new values. A failed request is only logged, and what was stored stays.
 */
#include "foundation/profile/ProfileReload.h"

#include "foundation/events/Events.h"
#include "foundation/http/Api.h"
#include "foundation/profile/PlayerProfileDto.h"
#include "foundation/store/Keys.h"
#include "foundation/wallet/WalletAnalytics.h"

ProfileReload::ProfileReload() {
    _events.On<UnknownOutcomeEvent>([this] { Reload(); });
    _events.On<MatchesPaidEvent>([this] { Reload(); });
}

void ProfileReload::Reload() {
    Api::Get<PlayerProfileDto>(
        PlayerProfileDto::Path, u"خطا در دریافت اطلاعات بازیکن"_s,
        [this](const PlayerProfileDto& profile) {
            // Comes before the test for a player, so the wallet is passed on from an answer
            // without one too.
            WalletAnalytics::Apply(profile.wallet, {}, this);
            if (!profile.player) {
                return;
            }
            auto& events = ServiceLocator::Find<EventService>();
            if (profile.player->progression) {
                // Stored and announced even when no number has changed, unlike the name below,
                // which is compared first.
                StoreProgression(*profile.player->progression);
                events.PropagateEvent(ProgressionChangedEvent(), this);
            }
            // A rename whose answer was lost may have been made.
            if (const QString& name = profile.player->displayName;
                !name.isEmpty() && name != DataManager::Get<ProfileName>()) {
                DataManager::Set<ProfileName>(name);
                events.PropagateEvent(DisplayNameChangedEvent(), this);
            }
        },
        [](const ApiFailure& failure) { Log::Warning(u"[Profile] Not reloaded: "_s + failure.message); });
}

// Sends no event itself: Reload does that once all five values are in place, so its listeners
// don't meet a new level beside the old experience.
void ProfileReload::StoreProgression(const PlayerProgressionDto& progression) {
    DataManager::Set<CupsAmount>(progression.cups);
    DataManager::Set<Level>(progression.level);
    DataManager::Set<XP>(progression.xp);
    DataManager::Set<XPToNextLevel>(progression.xpToNextLevel);
    DataManager::Set<PeakCups>(progression.peakCups);
}
