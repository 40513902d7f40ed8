#pragma once

#include "devserver/world/Season.h"

#include <QJsonObject>

namespace devserver {

QString StatusOf(const Fixture& fixture, const QDateTime& now);
/// When the match is, and how far it has got.
QJsonObject ScheduleDocument(const Season& season, const Fixture& fixture, const QDateTime& now);
/// One of the coach's matches as seen from the coach's side. The score shows once it is finished.
QJsonObject OwnFixtureDocument(const Season& season, const Fixture& fixture, const QDateTime& now);
QJsonObject SideDocument(const Team& team);
QJsonObject ResultDocument(const Report& report);

} // namespace devserver
