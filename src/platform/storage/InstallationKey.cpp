/*
 * Tries the keyring entry that a file names, then the key file, and makes a new key only when
 * neither holds one of the right size.
 */
#include "platform/storage/InstallationKey.h"

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SecretBox.h"

#include <QUuid>

namespace {

const QString KeyFile = u"installation-key"_s;
/// Names the keyring's entry. The name is random, so the folder can move and no entry is ever written twice.
const QString EntryFile = u"keyring-entry"_s;

bool StoreInKeyring(const Keyring& keyring, const QByteArray& key) {
    const QString entry = u"installation-"_s + QUuid::createUuid().toString(QUuid::Id128);
    // The name is saved only once the keyring has taken the key. If saving it fails, the caller
    // falls back to the key file.
    return keyring.Write(entry, key) && DataFolder::WriteFile(EntryFile, entry.toLatin1());
}

} // namespace

QByteArray LoadInstallationKey(const Keyring& keyring) {
    const QString entry = QString::fromLatin1(DataFolder::ReadFile(EntryFile));
    if (!entry.isEmpty()) {
        if (const QByteArray key = keyring.Read(entry); SecretBox::IsKey(key)) {
            return key;
        }
        Log::Warning(u"[InstallationKey] The keyring doesn't give up the key; this run uses a key file."_s);
    }
    if (const QByteArray key = DataFolder::ReadFile(KeyFile); SecretBox::IsKey(key)) {
        return key;
    }

    const QByteArray key = SecretBox::NewKey();
    // An entry that didn't answer may still hold the earlier key, so its name stays and a later
    // run asks it first again.
    if (!entry.isEmpty() || !StoreInKeyring(keyring, key)) {
        DataFolder::WriteFile(KeyFile, key);
    }
    return key;
}
