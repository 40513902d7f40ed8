#pragma once

#include <QString>

#include <optional>

struct GuestLoginData {
    QString deviceId;

    static void Fields(auto& field, auto& self) { field("device_id", self.deviceId); }
};

struct JWTtokenPair {
    QString AccessToken;
    QString RefreshToken;

    static void Fields(auto& field, auto& self) {
        field("access_token", self.AccessToken);
        field("refresh_token", self.RefreshToken);
    }
};

/// The answer to a sign-in, as the start-up reads it.
struct LoginResult {
    std::optional<JWTtokenPair> Tokens;
    bool IsNew = false;
    QString SupportId;

    static void Fields(auto& field, auto& self) {
        field("tokens", self.Tokens);
        field("is_new", self.IsNew);
        field("support_id", self.SupportId);
    }
};

/// The answer to a sign-in, as the token renewal reads it.
struct LoginResultWithToken {
    std::optional<JWTtokenPair> Tokens;
    QString AppPassword;

    static void Fields(auto& field, auto& self) {
        field("tokens", self.Tokens);
        field("app_password", self.AppPassword);
    }
};
