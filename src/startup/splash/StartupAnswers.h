#pragma once

#include "foundation/config/GameConfigDto.h"
#include "foundation/http/LoginRecords.h"
#include "foundation/profile/PlayerProfileDto.h"

struct UpdateInfo {
    /// An older app is offered the update.
    int lastVersion = 0;
    /// An older app must update.
    int forceVersion = 0;
};

struct GameConfig {
    struct SigningFee {
        int amount = 0;
        QString currencyCode;
    };

    QList<GameConfigDto> entries;
    std::optional<SigningFee> signingFee;
    std::optional<UpdateInfo> update;
};

/// Reading an answer is kept apart from storing it, so that one that lacks anything stores nothing.
/// Each reader throws JsonError for an answer that the start-up can't go on with.
namespace StartupAnswers {

LoginResult ReadLogin(const QString& text);
PlayerProfileDto ReadProfile(const QString& text);
GameConfig ReadGameConfig(const QString& text);

void StoreLogin(const LoginResult& login);
void StoreProfile(const PlayerProfileDto& profile, bool isNewPlayer);
void StoreGameConfig(const GameConfig& config);

} // namespace StartupAnswers
