#pragma once

#include "devserver/Literals.h"

#include <QJsonObject>

namespace devserver {

struct Call;
struct Progression;
struct Team;

/// A face that a coach shows: his own default one, or one bought in the shop.
struct Avatar {
    QString id;
    /// Its currency code.
    QString code;
    QString name;
    QString url;
};

inline const QString DefaultAvatarCode = u"DEFAULT_AVATAR"_s;

Avatar DefaultAvatar(const QString& coachId);
QJsonObject AvatarDocument(const Avatar& avatar);
/// Null for a team that nobody coaches.
QJsonValue CoachDocument(const Team& team);
/// Bronze, silver, gold and diamond, each of 150 cups but the last, which has no top.
constexpr int CupTiers = 4;
constexpr int CupsPerTier = 150;

/// From 0, the lowest.
int TierOf(int cups);
QJsonObject CupTierDocument(int tier);
/// Level, XP and cups, and the tier that the cups reach.
QJsonObject ProgressionDocument(const Progression& earned);
/// The caller's own profile, with his wallet.
QJsonObject ProfileDocument(const Call& call);

} // namespace devserver
