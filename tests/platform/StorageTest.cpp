/*
 * Checks what outlives a run on disk: preferences, sealed secrets, the device id and the
 * installation key. A test writes through one object and reads back through a fresh one, as the
 * next run would. DataFolder is used through static calls that serve the folder opened last, so a
 * test that opens another folder works on other files from there on. Full disks, killed processes
 * and a locked keyring are staged between the write and the read.
 */
#include "platform/device/Device.h"
#include "platform/storage/InstallationKey.h"
#include "support/FullDisk.h"
#include "support/PlatformTest.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

using testing::IsEmpty;

class StorageTest : public PlatformTest {
protected:
    // Builds a new store from the file, so it sees flushed values and not what the fixture's store
    // still holds in memory.
    Preferences Reopen() const { return Preferences(SecretBox(key)); }

    // A missing file also gives false, so a test cannot pass because nothing was written.
    static bool IsOwnerOnly(const QString& name) {
        const QFile file(DataFolder::FilePath(name));
        return file.exists() && !(file.permissions() & (QFile::ReadGroup | QFile::ReadOther));
    }

    const QString storeFile = u"preferences.json"_s;
    // One key per test, shared by its Reopen calls; a secret sealed by one store can therefore be
    // opened by the next.
    const QByteArray key = SecretBox::NewKey();
};

TEST_F(StorageTest, ValuesReachTheDiskAtFlush) {
    preferences.SetInt(u"int"_s, -5);
    preferences.SetFloat(u"float"_s, 0.35f);
    preferences.SetString(u"text"_s, u"تیم\n\"a\""_s);
    // An empty string is a value of its own: reading it back gives the empty text and not the
    // fallback "absent". The key differs from "text" by case alone, and both must survive.
    preferences.SetString(u"Text"_s, {});
    EXPECT_FALSE(Reopen().HasKey(u"int"_s));

    preferences.Flush();
    const Preferences next = Reopen();
    EXPECT_EQ(next.GetInt(u"int"_s), -5);
    EXPECT_EQ(next.GetFloat(u"float"_s), 0.35f);
    EXPECT_EQ(next.GetString(u"text"_s), u"تیم\n\"a\""_s);
    EXPECT_EQ(next.GetString(u"Text"_s, u"absent"_s), u""_s);
    // Asking for a number where text is stored gives the fallback, here 9.
    EXPECT_EQ(next.GetInt(u"text"_s, 9), 9);
    EXPECT_TRUE(IsOwnerOnly(storeFile));
}

TEST_F(StorageTest, ABackgroundFlushReachesTheDiskAndNeverOvertakesALaterOne) {
    preferences.SetInt(u"minute"_s, 1);
    preferences.FlushInBackground();
    EXPECT_TRUE(WaitUntil([this] { return Reopen().GetInt(u"minute"_s) == 1; }));

    // Queues 89 background flushes, then one in the foreground. A queued write landing after the
    // last flush would put an older minute back on disk.
    for (int minute = 2; minute <= 90; ++minute) {
        preferences.SetInt(u"minute"_s, minute);
        preferences.FlushInBackground();
    }
    preferences.Flush();
    EXPECT_EQ(Reopen().GetInt(u"minute"_s), 90);
}

TEST_F(StorageTest, AKillAtAnyMomentLeavesAWholeStoreAndAFreeFolder) {
    const QTemporaryDir shared;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child loops until it is killed, so it never returns into the test framework that
        // fork copied.
        if (child == 0) {
            const DataFolder own(shared.path());
            Preferences store = Reopen();
            for (int version = 0;; ++version) {
                // Both values get the same version before each flush, so a store that was written
                // by halves would show two different numbers.
                store.SetInt(u"first"_s, version);
                store.SetInt(u"last"_s, version);
                store.Flush();
            }
        }
        // The kill moves from 0 to 27.3 ms after the fork in steps of 0.7 ms, to hit start-up as
        // well as different points of a flush.
        QThread::usleep(round * 700);
        kill(child, SIGKILL);
        // Waits until the child is really gone, since its hold on the folder ends with the process
        // and the parent opens the same folder next.
        waitpid(child, nullptr, 0);

        const DataFolder own(shared.path());
        const Preferences store = Reopen();
        // A child killed before its first flush ever leaves no values; both reads then give the
        // same default.
        ASSERT_EQ(store.GetInt(u"first"_s), store.GetInt(u"last"_s));
        ASSERT_THAT(log.warnings, IsEmpty());
    }
}

TEST_F(StorageTest, ALockFileThatACrashLeftEmptyLocksNobodyOut) {
    const QTemporaryDir other;
    // The temporary file creates an empty lock and closes it at the end of the statement.
    ASSERT_TRUE(QFile(other.filePath(u"lock"_s)).open(QIODevice::WriteOnly));
    EXPECT_NO_THROW(DataFolder(other.path()));
}

TEST_F(StorageTest, AFolderThatCannotBeMadeIsReported) {
    // A plain file stands where a parent folder would be needed, so the path below it cannot be
    // created.
    DataFolder::WriteFile(u"file"_s, "x");
    EXPECT_THAT([] { DataFolder(DataFolder::FilePath(u"file/folder"_s)); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("can't write")));
}

TEST_F(StorageTest, WhatTheFolderMakesIsOwnerOnlyUnderAnyUmask) {
    const QTemporaryDir parent;
    const QString fresh = parent.filePath(u"deep/data"_s);
    const QString loose = parent.filePath(u"loose"_s);
    // With a umask of 0 the system strips no permission bits, so narrow permissions must come from
    // the folder code itself. The mask belongs to the whole process and is put back at the end.
    const mode_t umaskBefore = umask(0);
    ASSERT_TRUE(QDir().mkdir(loose) && QFile(loose + u"/lock"_s).open(QIODevice::WriteOnly));
    // One folder is made by DataFolder, the other exists already with wide permissions and a wide
    // lock file, which opening must narrow.
    for (const QString& path : {fresh, loose}) {
        const DataFolder folder(path);
        EXPECT_TRUE(DataFolder::MakeFolder(u"files"_s));
        for (const QString& name : {path, path + u"/files"_s, path + u"/lock"_s}) {
            const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                              QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
            EXPECT_FALSE(QFile::permissions(name) & others) << name.toStdString();
        }
    }
    umask(umaskBefore);
}

TEST_F(StorageTest, EveryUnreadableStoreIsKeptAside) {
    // The first content is cut-off JSON, the second is valid JSON but an array instead of an
    // object. The second copy gets the suffix "-2", so it does not overwrite the first.
    for (const QByteArray content : {"{\"cut", "[1]"}) {
        DataFolder::WriteFile(storeFile, content);
        EXPECT_FALSE(Reopen().HasKey(u"cut"_s));
    }
    EXPECT_EQ(DataFolder::ReadFile(storeFile + u".unreadable"_s), "{\"cut");
    EXPECT_EQ(DataFolder::ReadFile(storeFile + u".unreadable-2"_s), "[1]");
    EXPECT_EQ(log.warnings.size(), 2);
}

TEST_F(StorageTest, AFullDiskKeepsTheOldStoreAndTheNextFlushCatchesUp) {
    preferences.SetString(u"key"_s, u"old"_s);
    preferences.Flush();
    preferences.SetString(u"key"_s, u"new"_s);

    {
        const FullDisk full;
        preferences.Flush();
    }
    EXPECT_EQ(Reopen().GetString(u"key"_s), u"old"_s);
    EXPECT_EQ(log.errors.size(), 1);

    // Nothing was set since the failed flush, so this one writes only if the store still counts
    // its change as unsaved.
    preferences.Flush();
    EXPECT_EQ(Reopen().GetString(u"key"_s), u"new"_s);
}

TEST_F(StorageTest, ASecretOpensOnlyUntouchedAndUnderItsOwnKey) {
    Preferences store = Reopen();
    store.SetSecret(u"token"_s, u"hunter2"_s);
    QString tampered = store.GetString(u"token"_s);
    // Swaps one character for a different one: an A becomes B, anything else becomes A. The text
    // keeps its length, so the change has to be noticed by its content.
    tampered[40] = tampered[40] == u'A' ? u'B' : u'A';
    store.SetString(u"tampered"_s, tampered);
    store.SetString(u"plain"_s, u"text"_s);
    store.Flush();

    EXPECT_FALSE(DataFolder::ReadFile(storeFile).contains("hunter2"));
    EXPECT_EQ(Reopen().GetSecret(u"token"_s), u"hunter2"_s);
    EXPECT_EQ(Reopen().GetSecret(u"tampered"_s, u"absent"_s), u"absent"_s);
    EXPECT_EQ(Reopen().GetSecret(u"plain"_s, u"absent"_s), u"absent"_s);
    EXPECT_EQ(Preferences(SecretBox(SecretBox::NewKey())).GetSecret(u"token"_s, u"absent"_s), u"absent"_s);
}

TEST_F(StorageTest, ADeviceIdThatCannotBeKeptIsNotHandedOut) {
    {
        const FullDisk full;
        // An id that could not be saved would differ on the next call, so the caller gets an empty
        // one instead.
        EXPECT_EQ(Device::UniqueId(), u""_s);
    }
    const QString id = Device::UniqueId();
    EXPECT_EQ(id.size(), 32);
    EXPECT_EQ(Device::UniqueId(), id);
}

TEST_F(StorageTest, TheDeviceIdBelongsToTheFolderAndOutlivesTheStore) {
    const QString id = Device::UniqueId();
    preferences.SetInt(u"any"_s, 1);
    preferences.Flush();
    // Removing the preferences shows that the id does not depend on them; it has its own file.
    QFile::remove(DataFolder::FilePath(storeFile));
    EXPECT_EQ(Device::UniqueId(), id);
    EXPECT_TRUE(IsOwnerOnly(u"device-id"_s));

    const QTemporaryDir other;
    const DataFolder otherFolder(other.path());
    EXPECT_NE(Device::UniqueId(), id);
}

// Keeps entries in memory. While locked, reads give an empty array and writes report failure and
// change nothing. The map is mutable because the interface makes Write const.
class FakeKeyring final : public Keyring {
public:
    QByteArray Read(const QString& entry) const override { return isLocked ? QByteArray() : entries.value(entry); }

    bool Write(const QString& entry, const QByteArray& secret) const override {
        if (!isLocked) {
            entries.insert(entry, secret);
        }
        return !isLocked;
    }

    mutable QMap<QString, QByteArray> entries;
    bool isLocked = false;
};

TEST_F(StorageTest, AKeyInTheKeyringStaysOffTheDiskAndSurvivesALockedRun) {
    FakeKeyring keyring;
    const QByteArray first = LoadInstallationKey(keyring);
    EXPECT_THAT(keyring.entries.values(), testing::ElementsAre(first));
    EXPECT_FALSE(QFile::exists(DataFolder::FilePath(u"installation-key"_s)));

    keyring.isLocked = true;
    // A locked keyring still yields a usable key for that run. It must not replace the stored one,
    // which the next unlocked load returns again.
    EXPECT_TRUE(SecretBox::IsKey(LoadInstallationKey(keyring)));
    keyring.isLocked = false;
    EXPECT_EQ(LoadInstallationKey(keyring), first);

    const QTemporaryDir other;
    const DataFolder otherFolder(other.path());
    EXPECT_NE(LoadInstallationKey(keyring), first);
    // Two folders share this keyring, each under an entry of its own.
    EXPECT_EQ(keyring.entries.size(), 2);
}

TEST_F(StorageTest, AKeyMadeWithoutAKeyringStaysInItsOwnerOnlyFile) {
    FakeKeyring keyring;
    keyring.isLocked = true;
    const QByteArray first = LoadInstallationKey(keyring);
    // Once a key sits in the file, an unlocked keyring that has no entry must not lead to a new
    // key, or secrets sealed under the first could no longer be opened.
    keyring.isLocked = false;
    EXPECT_EQ(LoadInstallationKey(keyring), first);
    EXPECT_TRUE(IsOwnerOnly(u"installation-key"_s));
}

} // namespace
