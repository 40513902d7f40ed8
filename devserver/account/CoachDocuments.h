#pragma once

#include <QJsonObject>

namespace devserver {

struct Team;

QJsonObject AvatarDocument(const QString& coachId);
/// Null for a team that nobody coaches.
QJsonValue CoachDocument(const Team& team);

} // namespace devserver
