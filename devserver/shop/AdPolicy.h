#pragma once

#include <QJsonObject>

namespace devserver {

/// How the game serves rewarded videos: both networks, the first one first, moving on past any trouble.
QJsonObject AdPolicyDocument();

} // namespace devserver
