#pragma once

#include "platform/core/ScopedInstance.h"

#include <QFile>
#include <QString>

/// The folder that holds everything the game keeps between runs. One game at a time may use it.
class DataFolder : public ScopedInstance<DataFolder> {
public:
    /// Creates and locks the folder, owner-only as all that it makes; an empty path is the user's own data folder.
    /// Throws std::runtime_error, with a message for the player, when it can't be had.
    explicit DataFolder(const QString& path);

    static QString FilePath(const QString& name);

    /// Creates a folder inside, owner-only. False, logged, when it can't.
    static bool MakeFolder(const QString& name);

    /// Replaces a file all at once, readable by its owner only. A failure is logged.
    static bool WriteFile(const QString& name, const QByteArray& content);

    /// Empty when the file is missing or can't be read.
    static QByteArray ReadFile(const QString& name);

    /// Adds a line to a journal that stays within `maxBytes`: past them it keeps the newer half of its whole lines.
    /// The error of an append, empty when it was written; a trim that fails is logged as WriteFile logs it.
    static QString AppendLine(const QString& name, const QByteArray& line, qint64 maxBytes);

private:
    QString _path;
    QFile _lock;
};
