#pragma once

#include "devserver/world/Team.h"

#include <QJsonObject>

namespace devserver {

/// What a coach may know of a footballer before signing with his club.
QJsonObject ScoutingDocument(const Team& team, const Footballer& footballer);
/// The footballer at this place of the coach's own squad, with his condition.
QJsonObject SquadDocument(const Team& team, int place);
QString SeverityOf(const Footballer& injured);

} // namespace devserver
