#pragma once

#include "platform/json/Json.h"

/// Asks for the offer that fits a situation, such as a paid action that the wallet fell short of.
struct ContextualOfferRequest {
    QString eventKey;
    /// Identifies the situation, so that it leads to one offer only.
    QString contextKey;
    QString teamInstanceId;
    std::optional<QString> formationId;
    std::optional<QString> playerInstanceId;
    std::optional<QString> matchId;
    std::optional<QString> friendlyMatchId;
    std::optional<QString> trainingCategory;

    /// The key is the type, the team and the occurrence, which is "current" when there is none.
    static ContextualOfferRequest Create(const QString& type, const QString& team, const QString& occurrence = {}) {
        const QString key = type + u':' + team + u':' + (occurrence.isNull() ? QStringLiteral("current") : occurrence);
        return {.eventKey = type, .contextKey = key, .teamInstanceId = team};
    }

    static void Fields(auto& field, auto& self) {
        field("event_key", self.eventKey);
        field("context_key", self.contextKey);
        field("team_instance_id", self.teamInstanceId);
        field("formation_id", self.formationId, Json::OmitNull);
        field("player_instance_id", self.playerInstanceId, Json::OmitNull);
        field("match_id", self.matchId, Json::OmitNull);
        field("friendly_match_id", self.friendlyMatchId, Json::OmitNull);
        field("training_category", self.trainingCategory, Json::OmitNull);
    }
};
