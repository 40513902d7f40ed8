#pragma once

#include "devserver/http/Call.h"
#include "devserver/world/Formation.h"
#include "devserver/world/Season.h"
#include "devserver/world/Wallet.h"

namespace devserver {

/// Of each, one change is free; then a countdown runs, during which a change costs coins.
inline const QStringList Settings{u"formation"_s, u"tactics"_s, u"playstyle"_s, u"tackling"_s};

Price ChangePrice(const QString& setting);
bool CanChangeFree(const Season& season, const QString& setting, const QDateTime& now);
/// Uses the free change when there is one, else charges a caller who agreed to pay, else refuses.
void PayForChange(const Call& call, const QString& setting);
QJsonObject FreeChangeDocument(const Season& season, const QString& setting, const QDateTime& now);

bool IsUnlocked(const Season& season, const Formation& formation);
QJsonObject FormationDocument(const Season& season, const Formation& formation);

QDateTime LineupLockTime(const Fixture& fixture);
/// True in the last seconds before a kick-off.
bool IsLineupLocked(const Season& season, const QDateTime& now);

} // namespace devserver
