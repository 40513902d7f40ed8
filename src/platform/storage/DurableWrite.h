#pragma once

#include <QByteArray>
#include <QString>

/// Creates or truncates the file, owner-only, writes it and returns once it has reached the disk. Only such a file may
/// take an old version's place.
bool WriteDurably(const QString& path, const QByteArray& content);
