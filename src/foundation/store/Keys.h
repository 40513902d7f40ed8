#pragma once

#include "foundation/store/DataManager.h"
#include "foundation/store/JsonData.h"

// A class's name is its key on disk: renaming one loses what players have stored.

struct PlayerId : StringData {};
struct ProfileName : StringData {};
struct PhoneNumber : StringData {};
struct SupportId : StringData {};
struct AvatarUrl : StringData {};

struct AccessToken : SecretData {};
struct RefreshToken : SecretData {};
/// The application password of a sign-in by phone number.
struct PlayerToken : SecretData {};

struct CoinAmount : DecimalData {};
struct CashAmount : DecimalData {};
struct CupsAmount : DecimalData {};
struct PeakCups : LongData {};
struct Level : IntData {};
struct XP : LongData {};
struct XPToNextLevel : LongData {};

struct NewLeagueFee : IntData {};
struct NewLeagueFeeCurrency : StringData {};

/// For each tutorial sequence, the next step to play.
struct TutorialProgress : JsonData<QMap<QString, int>> {
    static constexpr int Completed = -1;
};

/// The keys of the one-time analytics events already sent.
struct ReportedDesignEvents : JsonData<QList<QString>> {};

struct RateAppRated : BoolData {};
struct RateAppGivenStars : IntData {};
struct RateAppPromptCount : IntData {};
struct RateAppLastPromptTicks : LongData {};

struct NotificationPermissionRequested : BoolData {};

struct MusicVolume : FloatData {
    float DefaultValue() const override { return 1; }
};
struct SfxVolume : FloatData {
    float DefaultValue() const override { return 1; }
};
struct MusicMuted : BoolData {};
struct SfxMuted : BoolData {};
