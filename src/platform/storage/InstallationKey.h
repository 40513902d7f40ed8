#pragma once

#include "platform/storage/Keyring.h"

/// The key of the data folder's secrets. It is made at the first start and kept in the keyring or, where there is none,
/// in an owner-only file. A keyring that doesn't answer costs this run its secrets, but never the key.
QByteArray LoadInstallationKey(const Keyring& keyring = Keyring());
