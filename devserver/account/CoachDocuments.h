#pragma once

#include <QJsonObject>

namespace devserver {

QJsonObject AvatarDocument(const QString& coachId);

} // namespace devserver
