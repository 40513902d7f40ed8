#pragma once

#include <QStringList>

/// Weighs what the server kept (its state file) against the journal of the sessions and the device's stores: every
/// payment in the store credited once, the coins exactly what was credited less what was charged, no message twice,
/// every message written on the server or still on the device, the name one that a session gave, every store
/// readable. Answers the faults found, none when all agree. `seededCoins` are the coins that the coach started with.
QStringList CheckKills(const QString& stateFile, const QString& dataDir, const QString& journalPath,
                       qint64 seededCoins);
