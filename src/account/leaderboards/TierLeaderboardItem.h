#pragma once

#include "account/leaderboards/TierLeaderboardRecords.h"

#include <QObject>

/// One row of a tier's leaderboard as the list shows it.
struct TierLeaderboardItem {
    Q_GADGET
    Q_PROPERTY(QString rankText MEMBER rankText)
    Q_PROPERTY(int medal MEMBER medal)
    Q_PROPERTY(QString displayName MEMBER displayName)
    Q_PROPERTY(QString cupsText MEMBER cupsText)
    Q_PROPERTY(QString levelText MEMBER levelText)
    Q_PROPERTY(bool isCurrentPlayer MEMBER isCurrentPlayer)
    Q_PROPERTY(QString playerId MEMBER playerId)
    Q_PROPERTY(bool canOpenProfile MEMBER canOpenProfile)
    Q_PROPERTY(QString teamName MEMBER teamName)
    Q_PROPERTY(QString teamLogoUrl MEMBER teamLogoUrl)
    Q_PROPERTY(QString avatarUrl MEMBER avatarUrl)

public:
    static inline const QString NO_TEAM_TEXT = QStringLiteral("تیم ندارد");

    /// The first three ranks, and every other one.
    enum Medal { Gold, Silver, Bronze, Plain };

    static TierLeaderboardItem Of(const TierLeaderboardEntryDto& entry);

    QString rankText;
    int medal = Plain;
    QString displayName;
    QString cupsText;
    QString levelText;
    bool isCurrentPlayer = false;
    QString playerId;
    bool canOpenProfile = false;
    /// "تیم ندارد" for a player without a team.
    QString teamName;
    /// Empty, and the logo hidden, without a team.
    QString teamLogoUrl;
    /// The config's url, or its image url where the url is null: an empty one keeps the picture that the row had.
    QString avatarUrl;
};
