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
/// Level, XP and cups, and the tier that the cups reach.
QJsonObject ProgressionDocument(const Progression& earned);
/// The caller's own profile, with his wallet.
QJsonObject ProfileDocument(const Call& call);

} // namespace devserver
