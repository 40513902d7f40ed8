/*
 * Loads the push state from one JSON file and saves it back whole. Load doesn't write, so the
 * installation id of a new state lasts only once Save has run.
 */
#include "account/push/FirebasePushStorage.h"

#include "platform/core/Guid.h"
#include "platform/core/Strings.h"
#include "platform/json/Json.h"
#include "platform/storage/DurableWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <stdexcept>

FirebasePushState FirebasePushState::New() {
    return {.InstallationId = NewGuid()};
}

FirebasePushState FirebasePushFileStorage::Load() {
    QFile file(_path);
    if (!file.exists()) {
        return FirebasePushState::New();
    }
    // Throws instead of starting anew, as a later Save would replace the existing file and its
    // installation id.
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(file.errorString().toStdString());
    }
    // Read over a new state, so that a member that the file lacks keeps a new state's value.
    FirebasePushState state = FirebasePushState::New();
    if (!JsonValue::Stream(file.readAll(), Json::Detail::Into(state))) {
        throw std::runtime_error("Invalid push registration state.");
    }
    return state;
}

void FirebasePushFileStorage::Save(const FirebasePushState& state) {
    if (!QDir().mkpath(QFileInfo(_path).path())) {
        throw std::runtime_error("Can't make the folder of " + _path.toStdString());
    }
    const QByteArray text = Json::Serialize(state).toUtf8();
    const QString temporary = _path + u".tmp"_s;
    if (!WriteDurably(temporary, text)) {
        throw std::runtime_error("Can't write " + temporary.toStdString());
    }
    // rename swaps the file in one step, so a reader finds the old state or the new one, never a
    // part.
    if (std::rename(QFile::encodeName(temporary), QFile::encodeName(_path)) != 0) {
        throw std::runtime_error("Can't replace " + _path.toStdString());
    }
}
