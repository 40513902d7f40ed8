/*
 * Each step runs only if the one before succeeded; flush has to empty QFile's own buffer before
 * fsync.
 */
#include "platform/storage/DurableWrite.h"

#include <QFile>

#include <unistd.h>

bool WriteDurably(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate, QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(content) == content.size() && file.flush() && fsync(file.handle()) == 0;
}
