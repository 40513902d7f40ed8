#pragma once

#include "devserver/Literals.h"
#include "devserver/account/Progression.h"

#include <QList>

namespace devserver {

/// One of the coaches whom the server plays on the cup tiers' leaderboards. They play in no league of this server:
/// the team is only a name and a crest, or none.
struct LadderCoach {
    QString id;
    QString name;
    Progression earned;
    QString teamName;
    int kit = 0;
};

/// The same on every run: 64 in the lowest tier, so that it needs more than one page, and fewer in each tier above.
const QList<LadderCoach>& LadderCoaches();
const LadderCoach* FindLadderCoach(const QString& id);

} // namespace devserver
