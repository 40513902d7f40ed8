#pragma once

#include "devserver/Literals.h"

#include <QStringList>

namespace devserver {

struct World;

/// Words that a display name may not hold: each is answered as as many stars.
inline const QStringList CensoredWords{u"احمق"_s, u"بیشعور"_s, u"idiot"_s, u"stupid"_s};

/// The first change of a display name is free, every later one costs this many coins.
constexpr qint64 NameChangePrice = 200;
constexpr int LongestDisplayName = 50;

/// The name with every censored word in stars, whatever its case.
QString Censored(QString name);

/// Whether the coach has a profile page: one who plays, one of the leaderboards' or a club's.
bool HasProfilePage(const World& world, const QString& coachId);

} // namespace devserver
