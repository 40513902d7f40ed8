/*
 * Answers an UnknownOutcomeEvent by fetching the player's profile and applying its wallet as the
 * new balances.
 */
#include "foundation/wallet/WalletReload.h"

#include "foundation/events/Events.h"
#include "foundation/http/Api.h"
#include "foundation/profile/PlayerProfileDto.h"
#include "foundation/wallet/WalletAnalytics.h"

WalletReload::WalletReload() {
    _events.On<UnknownOutcomeEvent>([this] {
        // The item type stays empty, so the difference is not reported as a flow. A failed request
        // is only logged and leaves the stored balances.
        Api::Get<PlayerProfileDto>(
            PlayerProfileDto::Path, u"خطا در دریافت موجودی"_s,
            [this](const PlayerProfileDto& profile) { WalletAnalytics::Apply(profile.wallet, {}, this); },
            [](const QString& message) { Log::Warning(u"[Wallet] Not reloaded: "_s + message); });
    });
}
