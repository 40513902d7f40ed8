/*
 * Checks the sticker manifests of a development server and the PNG files they name: hashes, sizes,
 * frame boxes, access, and the controls that spoil a sticker on purpose. A manifest is read by the
 * signed-in client; FilesOf then collects its files, and Fetch gets each one from the full address
 * under "key" with a client that has not signed in. The last test leaves HTTP aside and builds a
 * chat message straight from the server's state.
 */
#include "devserver/chat/StickerArt.h"

#include "ApiClient.h"
#include "devserver/chat/ChatRooms.h"
#include "devserver/leagues/Contracts.h"

#include <QCryptographicHash>
#include <QImage>

using namespace devserver;

namespace {

QString ManifestPath(const StickerArt& sticker) {
    return u"/api/v1/stickers/%1/assets/%2"_s.arg(sticker.id).arg(sticker.assetVersion);
}

/// The files that a manifest names, preview first.
QList<QJsonObject> FilesOf(const Answer& manifest) {
    // A static sticker has no atlases, and then the preview is the whole list.
    QList<QJsonObject> files{manifest["preview"].toObject()};
    for (const QJsonValue atlas : manifest["atlases"].toArray()) {
        files.append(atlas.toObject());
    }
    return files;
}

class DevServerStickerArtTest : public testing::Test {
protected:
    DevServerStickerArtTest() {
        SeedClub(server, u"phone"_s);
        client.SignIn();
    }

    /// Without the token, at the file's own address.
    static Answer Fetch(const QJsonObject& file) {
        // Split at its slashes, the address has the scheme, an empty piece and the host as parts 0
        // to 2, which make up the server's own address. The path is everything from part 3 on,
        // without its leading slash, so the next line puts that back.
        ApiClient stranger(file["key"].toString().section(u'/', 0, 2));
        return stranger.Get(u"/"_s + file["key"].toString().section(u'/', 3));
    }

    DevServer server;
    ApiClient client{server.Url()};
};

TEST_F(DevServerStickerArtTest, EachFileOfEveryManifestIsServedWithoutATokenAndHasItsHash) {
    for (const StickerArt& sticker : Stickers()) {
        SCOPED_TRACE(sticker.id.toStdString());
        const Answer manifest = client.Get(ManifestPath(sticker));
        ASSERT_EQ(manifest.status, 200);
        EXPECT_EQ(manifest["kind"], sticker.kind);
        EXPECT_EQ(manifest["loop"], sticker.isLooping);
        const QJsonArray atlases = manifest["atlases"].toArray();
        // Holds in both directions: a static sticker must have no atlas, and any other kind must
        // have at least one.
        EXPECT_EQ(atlases.isEmpty(), sticker.kind == u"static_png_v1");
        for (const QJsonObject& file : FilesOf(manifest)) {
            const Answer png = Fetch(file);
            ASSERT_EQ(png.status, 200);
            EXPECT_TRUE(file["key"].toString().startsWith(server.Url()));
            // The hash is taken over the bytes as they were served, so a PNG encoded anew with the
            // same pixels but other bytes would not match its manifest.
            EXPECT_EQ(QString::fromLatin1(QCryptographicHash::hash(png.body, QCryptographicHash::Sha256).toHex()),
                      file["sha256"].toString());
            const QImage image = QImage::fromData(png.body, "PNG");
            ASSERT_FALSE(image.isNull());
            // Not every file has to state its size; one that does not is checked by its hash and
            // by decoding alone.
            if (file.contains(u"width")) {
                EXPECT_EQ(image.size(), QSize(file["width"].toInt(), file["height"].toInt()));
            }
        }
        for (const QJsonValue frame : manifest["frames"].toArray()) {
            // A frame names its atlas by its position in the manifest's list, so that order is
            // part of the format.
            const QJsonObject atlas = atlases[frame["atlas"].toInt()].toObject();
            // The far edge may touch the atlas's edge but not pass it: a frame at x 256 with a
            // width of 256 needs an atlas at least 512 wide.
            EXPECT_LE(frame["x"].toInt() + frame["width"].toInt(), atlas["width"].toInt());
            EXPECT_LE(frame["y"].toInt() + frame["height"].toInt(), atlas["height"].toInt());
        }
    }
    EXPECT_GE(LoopingStickerIds().size(), 4);
}

// A drawing that crossed its frame's edge would show a piece of itself in the frame beside it, and be cut off in its
// own: every frame's outermost pixels stay clear.
TEST_F(DevServerStickerArtTest, EveryFrameDrawsWithinItsOwnEdges) {
    for (const StickerArt& sticker : Stickers()) {
        const Answer manifest = client.Get(ManifestPath(sticker));
        QList<QImage> atlases;
        for (const QJsonValue atlas : manifest["atlases"].toArray()) {
            // Decoded once for each atlas and kept in the manifest's order, because the frames
            // below look them up by index.
            atlases.append(QImage::fromData(Fetch(atlas.toObject()).body, "PNG"));
        }
        int index = 0;
        for (const QJsonValue frame : manifest["frames"].toArray()) {
            const QImage& atlas = atlases.at(frame["atlas"].toInt());
            const QRect box(frame["x"].toInt(), frame["y"].toInt(), frame["width"].toInt(), frame["height"].toInt());
            int inked = 0;
            // Walks all four sides at once, with the width as the number of steps for the vertical
            // sides too, so it relies on square frames. QRect's right and bottom are the last
            // pixels inside the box: a frame at 0 with a width of 256 ends at 255, not in its
            // neighbour.
            for (int step = 0; step < box.width(); ++step) {
                for (const QPoint point :
                     {QPoint(box.left() + step, box.top()), QPoint(box.left() + step, box.bottom()),
                      QPoint(box.left(), box.top() + step), QPoint(box.right(), box.top() + step)}) {
                    // Any opacity at all counts, so even the faint rim of a smoothed line may not
                    // reach the edge.
                    inked += qAlpha(atlas.pixel(point)) > 0;
                }
            }
            EXPECT_EQ(inked, 0) << sticker.id.toStdString() << " frame " << index++;
        }
    }
}

TEST_F(DevServerStickerArtTest, ManifestsNeedTheTokenAndTheCurrentVersion) {
    const StickerArt& sticker = Stickers().first();
    // One above the current version is refused, although the sticker itself exists; an unknown
    // sticker gets a code of its own.
    EXPECT_EQ(client.Get(u"/api/v1/stickers/%1/assets/%2"_s.arg(sticker.id).arg(sticker.assetVersion + 1)).Code(),
              u"asset_version_not_found"_s);
    EXPECT_EQ(client.Get(u"/api/v1/stickers/nothing/assets/1"_s).Code(), u"sticker_not_found"_s);
    // A new client that has not signed in: the files are open to everyone, but the manifest that
    // names them is not.
    EXPECT_EQ(ApiClient(server.Url()).Get(ManifestPath(sticker)).status, 401);
}

TEST_F(DevServerStickerArtTest, ControlsMisstateHashesAndInflateFiles) {
    const StickerArt& sticker = *StickerOf(LoopingStickerIds().first());
    // Affects the preview and the atlases alike, since the loop expects each file of the manifest
    // to differ from its hash.
    MisstateStickerHash(server, sticker.id);
    for (const QJsonObject& file : FilesOf(client.Get(ManifestPath(sticker)))) {
        EXPECT_NE(QCryptographicHash::hash(Fetch(file).body, QCryptographicHash::Sha256).toHex(),
                  file["sha256"].toString().toLatin1());
    }
    // Switched off again before the next control, whose files are expected to match their hashes.
    MisstateStickerHash(server, sticker.id, false);

    InflateStickerFiles(server, sticker.id);
    for (const QJsonObject& file : FilesOf(client.Get(ManifestPath(sticker)))) {
        const QByteArray png = Fetch(file).body;
        // In a PNG the width and the height follow the 8 bytes of signature and the length and
        // type of the first chunk, so they start at byte 16. Both are big-endian 32-bit numbers,
        // here 0x1000, or 4096 pixels each way.
        EXPECT_EQ(png.mid(16, 8), QByteArray::fromHex("0000100000001000"));
        // The manifest states the hash of the inflated file, so a client that checks only the hash
        // would accept it; the size in the header is what gives it away.
        EXPECT_EQ(QCryptographicHash::hash(png, QCryptographicHash::Sha256).toHex(),
                  file["sha256"].toString().toLatin1());
    }
}

TEST_F(DevServerStickerArtTest, AStickerMessageNamesItsStickerAndVersion) {
    ChatRoom& room = *LiveRoomOf(server.State(), server.CoachOf(u"phone"_s).id);
    const StickerArt& sticker = Stickers().last();
    const QJsonObject message =
        MessageDocument(server.State(), room, WriteSticker(room, room.members.at(1), sticker, server.Now()));
    EXPECT_EQ(message["kind"], u"sticker"_s);
    EXPECT_EQ(message["sticker_id"], sticker.id);
    EXPECT_EQ(message["asset_version"], sticker.assetVersion);
    // The body has to be present and null. A missing member would read as undefined, which does
    // not equal null, and an empty string would fail too.
    EXPECT_EQ(message["body"], QJsonValue());
}

} // namespace
