/*
 * Checks the store that keeps a room's unsent messages in one JSON file for each account and room.
 * The tests save, load and remove through the store, and also read and write the same file
 * directly, to see its exact bytes or to plant content that a save wouldn't leave. A save may
 * leave ".tmp" and ".bak" companions beside the file, so the folder's listing is checked as well.
 * Limits on count and size hold for both saving and loading.
 */
#include "chat/rooms/PendingMessageStore.h"

#include "support/FullDisk.h"
#include "support/PlatformTest.h"

#include <QDir>
#include <QFile>

namespace {

// A sequence number above 0 marks a message that the server has taken, which the store leaves out.
MessageDto Message(qint64 seq, const QString& clientId, const QString& body) {
    return {.roomId = u"r1"_s, .messageSeq = seq, .clientMessageId = clientId, .kind = u"text"_s, .body = body};
}

QStringList Bodies(const QList<MessageDto>& messages) {
    QStringList bodies;
    for (const MessageDto& m : messages) {
        bodies.append(*m.body);
    }
    return bodies;
}

class PendingMessageStoreTest : public PlatformTest {
protected:
    QByteArray Read(const QString& name) const {
        QFile file(name);
        // A file that can't be opened gives "missing", so it isn't mistaken for an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    }

    void Write(const QString& name, const QByteArray& bytes) const {
        QFile file(name);
        // The assertion returns from this function only, so the calling test goes on after a
        // failure. The file is flushed and closed on return, before the store reads it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }

    // Folders are listed too, so nothing left beside the file goes unseen.
    QStringList Files() const { return QDir(store).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }

    // `path` is built from this, so it must be declared first.
    const QString store = DataFolder::FilePath(u"social-pending"_s);
    /// Of account "p1" and room "r1".
    const QString path = store + u"/ee610e6abc6e739e393a666149634cd89331efcfcb00743d7388852731abaa3c.json"_s;
    PendingMessageStore pendingStore;
};

TEST_F(PendingMessageStoreTest, KeepsTheLastCopyOfEachPendingMessageInTheAccountsAndRoomsFile) {
    // "c1" keeps its first place but takes its last body. The message at 7 belongs to the server
    // and one has no client id, so both are left out; -1 counts as pending just as 0 does.
    ASSERT_TRUE(
        pendingStore.Save(u"p1"_s, u"r1"_s,
                          {Message(0, u"c1"_s, u"first"_s), Message(7, u"c9"_s, u"taken"_s), Message(0, {}, u"no id"_s),
                           Message(-1, u"c2"_s, u"second"_s), Message(0, u"c1"_s, u"first, edited"_s)}));

    EXPECT_EQ(Files(), QStringList(QFileInfo(path).fileName()));
    EXPECT_TRUE(Read(path).startsWith(R"([{"id":"","room_id":"r1","message_seq":0,)"));
    EXPECT_EQ(Bodies(pendingStore.Load(u"p1"_s, u"r1"_s)), QStringList({u"first, edited"_s, u"second"_s}));
    // Another room or another account has a file of its own, so nothing is found. Below, "p" with
    // "1r1" would join to the same text as "p1" with "r1" if nothing stood between them.
    EXPECT_THAT(pendingStore.Load(u"p1"_s, u"r2"_s), testing::IsEmpty());
    EXPECT_THAT(pendingStore.Load(u"p2"_s, u"r1"_s), testing::IsEmpty());
    // The separator keeps the account's end and the room's start apart.
    EXPECT_THAT(pendingStore.Load(u"p"_s, u"1r1"_s), testing::IsEmpty());

    // A store of another folder, which it makes.
    const PendingMessageStore elsewhere(folder.path() + u"/a/b"_s);
    // An empty account and room are accepted and still get a file.
    ASSERT_TRUE(elsewhere.Save({}, {}, {Message(0, u"c1"_s, u"x"_s)}));
    EXPECT_TRUE(
        QFile::exists(folder.path() + u"/a/b/6e340b9cffb37a989ca544e6bb780a2c78901d3fb33738768511a30617afa01d.json"_s));
}

TEST_F(PendingMessageStoreTest, KeepsThirtyTwoMessagesAndSixtyFourKilobytes) {
    QList<MessageDto> many;
    for (int index = 0; index < 40; ++index) {
        many.append(Message(0, u"c%1"_s.arg(index), QString::number(index)));
    }
    // Messages beyond the limit don't fail the save: of 40, the first 32 are kept and the last 8
    // dropped.
    ASSERT_TRUE(pendingStore.Save(u"p1"_s, u"r1"_s, many));
    EXPECT_EQ(Bodies(pendingStore.Load(u"p1"_s, u"r1"_s)), Bodies(many.first(32)));

    // Written by an older build, which kept more.
    Write(path, Json::Serialize(many).toUtf8());
    // The file now holds all 40, so here it is the load that cuts the list to 32.
    EXPECT_EQ(Bodies(pendingStore.Load(u"p1"_s, u"r1"_s)), Bodies(many.first(32)));

    // Fewer characters than bytes allowed, but not in UTF-8.
    const QByteArray before = Read(path);
    // The letter takes two bytes in UTF-8, so 40,000 of them make 80,000 bytes, over the limit of
    // 65,536. The save fails before it touches the old file, and leaves no companion.
    EXPECT_FALSE(pendingStore.Save(u"p1"_s, u"r1"_s, {Message(0, u"c1"_s, QString(40'000, u'پ'))}));
    EXPECT_EQ(Read(path), before);
    EXPECT_EQ(Files(), QStringList(QFileInfo(path).fileName()));
}

TEST_F(PendingMessageStoreTest, ReadsAFileThatItCantUseAsNoneAndLeavesIt) {
    const QByteArray pending = Json::Serialize(QList{Message(0, u"c1"_s, u"mine"_s)}).toUtf8();
    // Spaces after the list are valid JSON, so in the padded cases the length alone decides:
    // 70,000 bytes are refused, and exactly 65,536 are still read.
    const struct {
        const char* why;
        QByteArray content;
        QStringList loaded;
    } cases[] = {
        {"empty", "", {}},
        {"null", "null", {}},
        {"not JSON", "[{\"id\":", {}},
        {"not a list", R"({"items":[]})", {}},
        {"too long, though whole", pending + QByteArray(70'000 - pending.size(), ' '), {}},
        {"just long enough", pending + QByteArray(65'536 - pending.size(), ' '), {u"mine"_s}},
        {"the server's messages among them",
         Json::Serialize(QList{Message(3, u"c3"_s, u"taken"_s), Message(0, u"c1"_s, u"mine"_s)}).toUtf8(),
         {u"mine"_s}},
    };
    // No save has run yet to make the folder, and the plain write below doesn't make it.
    QDir().mkpath(store);
    for (const auto& [why, content, loaded] : cases) {
        Write(path, content);
        EXPECT_EQ(Bodies(pendingStore.Load(u"p1"_s, u"r1"_s)), loaded) << why;
        // A load never writes: unusable content stays byte for byte, and so do the server's
        // messages that it filters out.
        EXPECT_EQ(Read(path), content) << why;
    }
}

TEST_F(PendingMessageStoreTest, RecoversWhatAnInterruptedSwapLeft) {
    QDir().mkpath(store);
    // Cut short after the old version was moved aside: only ".bak" holds it.
    Write(path + u".bak"_s, Json::Serialize(QList{Message(0, u"c1"_s, u"kept aside"_s)}).toUtf8());
    Write(path + u".tmp"_s, "[{\"cut");
    // With the main file absent, the load takes ".bak" and passes over the cut ".tmp".
    EXPECT_EQ(Bodies(pendingStore.Load(u"p1"_s, u"r1"_s)), QStringList(u"kept aside"_s));

    ASSERT_TRUE(pendingStore.Save(u"p1"_s, u"r1"_s, {Message(0, u"c2"_s, u"new"_s)}));
    EXPECT_EQ(Bodies(pendingStore.Load(u"p1"_s, u"r1"_s)), QStringList(u"new"_s));

    // That swap had no file to set aside and left the old ".bak", which the file outranks; the next one clears both
    // companions.
    Write(path + u".tmp"_s, "[{\"cut");
    // The cut ".tmp" is ignored here as well, now that the main file exists.
    EXPECT_EQ(Bodies(pendingStore.Load(u"p1"_s, u"r1"_s)), QStringList(u"new"_s));
    ASSERT_TRUE(pendingStore.Save(u"p1"_s, u"r1"_s, {Message(0, u"c3"_s, u"newer"_s)}));
    EXPECT_EQ(Bodies(pendingStore.Load(u"p1"_s, u"r1"_s)), QStringList(u"newer"_s));
    EXPECT_EQ(Files(), QStringList(QFileInfo(path).fileName()));
}

TEST_F(PendingMessageStoreTest, AFailedWriteLeavesTheOldFile) {
    ASSERT_TRUE(pendingStore.Save(u"p1"_s, u"r1"_s, {Message(0, u"c1"_s, u"old"_s)}));
    {
        // Lives only in this block, so the checks after it run with the disk as usual.
        const FullDisk full;
        EXPECT_FALSE(pendingStore.Save(u"p1"_s, u"r1"_s, {Message(0, u"c2"_s, u"new"_s)}));
    }
    // The old message is still there, and the failed save left no companion behind.
    EXPECT_EQ(Bodies(pendingStore.Load(u"p1"_s, u"r1"_s)), QStringList(u"old"_s));
    EXPECT_EQ(Files(), QStringList(QFileInfo(path).fileName()));

    // Where the folder can't be.
    Write(folder.path() + u"/plain"_s, "x");
    // "plain" is a file, so no folder can be made below it, and the save reports the failure.
    EXPECT_FALSE(PendingMessageStore(folder.path() + u"/plain/pending"_s).Save({}, {}, {Message(0, u"c"_s, u"x"_s)}));
}

TEST_F(PendingMessageStoreTest, RemoveWritesOnlyWhenItDropsAMessage) {
    QDir().mkpath(store);
    // As no save of this store writes it, so that a rewrite shows.
    const QByteArray spaced = "[ " + Json::Serialize(Message(0, u"c1"_s, u"one"_s)).toUtf8() + " , " +
                              Json::Serialize(Message(0, u"c2"_s, u"two"_s)).toUtf8() + " ]";
    Write(path, spaced);

    // An id that isn't in the list counts as removed, and the unusual spacing shows that the file
    // wasn't written again.
    EXPECT_TRUE(pendingStore.Remove(u"p1"_s, u"r1"_s, u"c9"_s));
    EXPECT_EQ(Read(path), spaced);
    // This account has no file; the call succeeds all the same and doesn't make one.
    EXPECT_TRUE(pendingStore.Remove(u"p2"_s, u"r1"_s, u"c1"_s));
    EXPECT_EQ(Files(), QStringList(QFileInfo(path).fileName()));

    EXPECT_TRUE(pendingStore.Remove(u"p1"_s, u"r1"_s, u"c1"_s));
    EXPECT_EQ(Bodies(pendingStore.Load(u"p1"_s, u"r1"_s)), QStringList(u"two"_s));
    EXPECT_TRUE(pendingStore.Remove(u"p1"_s, u"r1"_s, u"c2"_s));
    // Removing the last message leaves an empty list in the file; the file itself isn't deleted.
    EXPECT_EQ(Read(path), "[]");
}

} // namespace
