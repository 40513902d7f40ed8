#pragma once

#include "account/push/FirebasePushStorage.h"
#include "platform/json/JsonValue.h"
#include "platform/storage/DataFolder.h"

/// The id under which the game has registered this installation for pushes, from its data folder.
inline QString PushInstallationId() {
    const JsonValue state =
        JsonValue::Parse(QString::fromUtf8(DataFolder::ReadFile(FirebasePushFileStorage::FileName)));
    return state["InstallationId"].Text();
}
