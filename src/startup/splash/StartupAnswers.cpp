/*
 * Turns the texts of the start-up's answers into records, and writes those records into the store
 * and to the services that need them. The readers parse and check; the Store functions then
 * dereference what the readers have required, without a check of their own. So a login or a
 * profile must have passed its reader before it is stored. Parts that may be absent, such as the
 * balances or the signing fee, leave the stored values as they are.
 */
#include "startup/splash/StartupAnswers.h"

#include "foundation/analytics/IFirebaseService.h"
#include "foundation/profile/AvatarImageUrlResolver.h"
#include "foundation/profile/ProfileReload.h"
#include "foundation/services/StartupParticipants.h"
#include "foundation/store/Keys.h"
#include "foundation/text/Truncation.h"
#include "foundation/wallet/WalletBalances.h"
#include "platform/core/Log.h"

using DataManager::Set;

namespace {

/// Far more of a name than any label shows. The store writes all its keys at every change, so a name of megabytes
/// would cost its size at each later write anywhere in the game.
constexpr qsizetype KeptNameLength = 1000;

// `what` completes the error's sentence, so callers pass a noun phrase with its article.
void Require(bool isPresent, const QString& what) {
    if (!isPresent) {
        throw JsonError(u"The answer lacks %1."_s.arg(what));
    }
}

/// Whichever of the device and the server has come further holds.
void SeedTutorialProgress(const QMap<QString, int>& serverProgress) {
    // Merges step by step: a stored 3 and a served 5 give 5, and a stored 5 and a served 3 stay 5.
    // Completed is compared by itself, so it wins over every other step whatever its number is.
    // Steps that only the device knows are kept.
    const QMap<QString, int> stored = DataManager::Get<TutorialProgress>();
    QMap<QString, int> merged = stored;
    for (const auto& [id, step] : serverProgress.asKeyValueRange()) {
        const auto local = stored.find(id);
        if (local == stored.end() ||
            (*local != TutorialProgress::Completed && (step == TutorialProgress::Completed || step > *local))) {
            merged.insert(id, step);
        }
    }
    // Each write costs the whole store, so an unchanged map isn't written.
    if (merged != stored) {
        Set<TutorialProgress>(merged);
    }
}

} // namespace

LoginResult StartupAnswers::ReadLogin(const QString& text) {
    auto login = Json::Parse<LoginResult>(text);
    Require(login.Tokens && !login.Tokens->AccessToken.isEmpty(), u"an access token"_s);
    return login;
}

PlayerProfileDto StartupAnswers::ReadProfile(const QString& text) {
    auto profile = Json::Parse<PlayerProfileDto>(text);
    Require(profile.player && !profile.player->id.isEmpty(), u"the player"_s);
    Require(profile.player->progression.has_value(), u"the player's progression"_s);
    Require(profile.wallet && profile.wallet->entries, u"the wallet"_s);
    return profile;
}

GameConfig StartupAnswers::ReadGameConfig(const QString& text) {
    using Json::ReadOrDefault;
    GameConfig config{.entries = Json::Parse<QList<GameConfigDto>>(text)};
    // If a key comes twice, the last entry counts. If it is absent, its optional stays empty,
    // which differs from a fee of 0.
    for (const auto& [key, value, description] : std::as_const(config.entries)) {
        if (key == u"contract_signing_fee") {
            config.signingFee = {ReadOrDefault<int>(value["amount"]), ReadOrDefault<QString>(value["currency_code"])};
        } else if (key == u"update") {
            config.update = {ReadOrDefault<int>(value["last_version"]), ReadOrDefault<int>(value["force_version"])};
        }
    }
    return config;
}

void StartupAnswers::StoreLogin(const LoginResult& login) {
    Set<AccessToken>(login.Tokens->AccessToken);
    Set<RefreshToken>(login.Tokens->RefreshToken);
    Set<SupportId>(login.SupportId);
}

void StartupAnswers::StoreProfile(const PlayerProfileDto& profile, bool isNewPlayer) {
    const PlayerDto& player = *profile.player;
    const PlayerProgressionDto& progression = *player.progression;

    Set<PlayerId>(player.id);
    // Firebase may be unregistered; the rest of the profile is stored all the same.
    if (auto* firebase = ServiceLocator::TryFind<IFirebaseService>()) {
        firebase->SetUserId(player.id);
        firebase->RegisterPushForCurrentUser(isNewPlayer);
    }
    Set<ProfileName>(Truncated(player.displayName, KeptNameLength));
    if (const std::optional<WalletBalances> balances = WalletBalances::Of(profile.wallet)) {
        Set<CoinAmount>(balances->coin);
        Set<CashAmount>(balances->cash);
    }
    ProfileReload::StoreProgression(progression);
    // Without an equipped avatar the stored URL is emptied, so that an earlier one doesn't linger.
    Set<AvatarUrl>(player.equippedAvatar ? AvatarImageUrlResolver::GetFromConfig(player.equippedAvatar->config)
                                         : QString());
    // Replaces the id that an earlier StoreLogin wrote under the same key.
    Set<SupportId>(profile.supprortId);
    SeedTutorialProgress(player.tutorialProgress);
}

void StartupAnswers::StoreGameConfig(const GameConfig& config) {
    if (auto* links = ServiceLocator::TryFind<ISettingsLinks>()) {
        links->Apply(config.entries);
    }
    auto* ads = ServiceLocator::TryFind<IAdPolicy>();
    for (const GameConfigDto& entry : config.entries) {
        // A refused policy is only logged, and the loop goes on. Without an ad service the entry
        // is passed over silently.
        if (ads && entry.key == u"ad_policy" && !ads->ApplyPolicy(entry.value)) {
            Log::Warning(u"[Splash] Invalid ad_policy; keeping the last valid local policy or built-in default."_s);
        }
    }
    if (config.signingFee) {
        Set<NewLeagueFee>(config.signingFee->amount);
        Set<NewLeagueFeeCurrency>(config.signingFee->currencyCode);
    }
}
