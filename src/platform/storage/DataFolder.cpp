#include "platform/storage/DataFolder.h"

#include "platform/core/Log.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

#include <sys/file.h>

#include <cerrno>
#include <stdexcept>

namespace {

constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

/// Whatever the umask, and also where an earlier run left it open: anybody could swap the key store else.
bool MakeOwnerOnly(const QString& folder) {
    const QString path = QDir::cleanPath(folder);
    return (QDir(path).exists() || (QDir().mkpath(QFileInfo(path).path()) && QDir().mkdir(path, OwnerOnly))) &&
           QFile::setPermissions(path, OwnerOnly);
}

QString Resolve(const QString& path) {
    return path.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/kickvale"_s
                          : QDir(path).absolutePath();
}

} // namespace

DataFolder::DataFolder(const QString& path) : _path(Resolve(path)), _lock(_path + u"/lock"_s) {
    if (!MakeOwnerOnly(_path) || !_lock.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner) ||
        !_lock.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
        throw std::runtime_error("can't write to the data folder " + _path.toStdString());
    }
    // The kernel frees this lock however its holder dies. A QLockFile that a crash left empty would hold for good.
    if (flock(_lock.handle(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("the game is already running with the data folder " + _path.toStdString());
    }
}

QString DataFolder::FilePath(const QString& name) {
    return Instance()->_path + u'/' + name;
}

bool DataFolder::MakeFolder(const QString& name) {
    if (MakeOwnerOnly(FilePath(name))) {
        return true;
    }
    Log::Error(u"[DataFolder] Can't make the folder "_s + FilePath(name));
    return false;
}

bool DataFolder::WriteFile(const QString& name, const QByteArray& content) {
    QSaveFile file(FilePath(name));
    // Without the flush, commit overlooks a full disk and puts a cut-off file in place of the good one.
    if (file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
        file.write(content) == content.size() && file.flush() && file.commit()) {
        return true;
    }
    Log::Error(u"[DataFolder] Can't write %1: %2"_s.arg(file.fileName(), file.errorString()));
    return false;
}

QByteArray DataFolder::ReadFile(const QString& name) {
    QFile file(FilePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString DataFolder::AppendLine(const QString& name, const QByteArray& line, qint64 maxBytes) {
    QFile file(FilePath(name));
    if (file.size() + line.size() > maxBytes) {
        const QByteArray newerHalf = (ReadFile(name) + line).right(maxBytes / 2);
        WriteFile(name, newerHalf.mid(newerHalf.indexOf('\n') + 1));
        return {};
    }
    if (!file.open(QFile::Append | QFile::Unbuffered, QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(line) != line.size()) {
        return file.errorString();
    }
    return {};
}
