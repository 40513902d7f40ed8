/*
 * Describes a coach whose avatar, and the avatar's config, may each be absent. AvatarUrl follows
 * that chain and gives an empty string where a link is missing, so callers need not check the
 * optionals themselves.
 */
#pragma once

#include "platform/json/Json.h"

struct CoachAvatarConfigDto {
    QString rarity;
    QString imageUrl;
    QString url;

    static void Fields(auto& field, auto& self) {
        field("rarity", self.rarity);
        field("image_url", self.imageUrl);
        field("url", self.url);
    }
};

struct CoachAvatarDto {
    QString id;
    QString code;
    QString name;
    std::optional<CoachAvatarConfigDto> config;

    QString ImageUrl() const {
        if (!config) {
            return {};
        }
        /* image_url wins when both are set, and url serves only when it is empty. */
        return config->imageUrl.isEmpty() ? config->url : config->imageUrl;
    }

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("code", self.code);
        field("name", self.name);
        field("config", self.config);
    }
};

struct CoachDto {
    QString playerId;
    QString displayName;
    std::optional<CoachAvatarDto> avatar;

    QString AvatarUrl() const { return avatar ? avatar->ImageUrl() : QString(); }
    /* False also for an avatar that is present but has no URL. */
    bool HasAvatar() const { return !AvatarUrl().isEmpty(); }

    static void Fields(auto& field, auto& self) {
        field("player_id", self.playerId);
        field("display_name", self.displayName);
        field("avatar", self.avatar);
    }
};
