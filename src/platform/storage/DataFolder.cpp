#include "platform/storage/DataFolder.h"

#include "platform/core/Log.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

#include <stdexcept>

namespace {

QString Resolve(const QString& path) {
    return path.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/kickvale"_s
                          : QDir(path).absolutePath();
}

} // namespace

DataFolder::DataFolder(const QString& path) : _path(Resolve(path)), _lock(_path + u"/lock"_s) {
    _lock.setStaleLockTime(0); // Only the death of its holder frees the lock, never its age.
    if (!QDir().mkpath(_path) || !_lock.tryLock()) {
        const QString problem = _lock.error() == QLockFile::LockFailedError
                                    ? u"the game is already running with the data folder "_s
                                    : u"can't write to the data folder "_s;
        throw std::runtime_error((problem + _path).toStdString());
    }
}

QString DataFolder::FilePath(const QString& name) {
    return Instance()->_path + u'/' + name;
}

bool DataFolder::WriteFile(const QString& name, const QByteArray& content) {
    QSaveFile file(FilePath(name));
    if (file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
        file.write(content) == content.size() && file.commit()) {
        return true;
    }
    Log::Error(u"[DataFolder] Can't write %1: %2"_s.arg(file.fileName(), file.errorString()));
    return false;
}

QByteArray DataFolder::ReadFile(const QString& name) {
    QFile file(FilePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
