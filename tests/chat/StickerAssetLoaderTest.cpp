/*
 * Exercises StickerAssetLoader from checking a manifest and an address, through the download and
 * the disk cache, to decoded textures that views share. Loading bytes looks in the cache folder
 * first, under the file's hash, and falls back to HTTP; what arrives is checked against that hash
 * before it is kept. Loading a texture does the same and then checks the picture's size. A test
 * holds the running load in an Outcome, answers the scripted request and then calls Get for the
 * value or the exception. The API base and the table of shared textures are static, so they
 * outlast a single loader.
 */
#include "StickerFixtures.h"
#include "support/Outcome.h"
#include "support/PlatformTest.h"
#include "support/ScriptedHttpClient.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <climits>

namespace {

const QByteArray Atlas = PngOf({128, 64});

// One row of the validation table: the change is applied to a fresh valid manifest, so a row fails
// for its own reason and not for an earlier one.
struct ManifestCase {
    const char* name;
    std::function<void(StickerManifestDto&)> change;
    bool isValid;
};

StickerManifestDto Book() {
    return Flipbook(Atlas, {128, 64}, 8, true);
}

void SetFrames(StickerManifestDto& manifest, int count, int durationMs) {
    // Identical small frames at the atlas's origin, so that just their number and their total time
    // can decide the result.
    manifest.frames = QList<StickerFrameDto>(count, {.width = 32, .height = 32, .durationMs = durationMs});
}

class StickerAssetLoaderTest : public PlatformTest {
protected:
    // The base is static and one test leaves it at another address, so it is set anew for each
    // test.
    StickerAssetLoaderTest() { StickerAssetLoader::SetApiBase(QUrl(u"http://127.0.0.1:8080"_s)); }

    // Cache names use the hash in lower case, whichever case the manifest gives it in.
    QString CachePath(const QString& hash) const { return loader.Folder() + u'/' + hash.toLower() + u".png"_s; }

    /// The cache is read on a worker before the download starts.
    void Answer(const QByteArray& body) {
        // A failed ASSERT here leaves this helper and not the test that called it.
        ASSERT_TRUE(http.AwaitRequest());
        http.Answer(HttpReply{.status = 200, .body = body});
    }

    /// A file of that many bytes in the cache, last read `age` ago.
    void CacheFile(const QString& name, qint64 bytes, int ageSeconds) {
        QFile file(loader.Folder() + u'/' + name + u".png"_s);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Sets the length without writing content, since the trimming test needs only sizes and
        // ages.
        file.resize(bytes);
        // Qt sets a file time on an open file, so this comes before the file closes.
        file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-ageSeconds), QFileDevice::FileAccessTime);
    }

    QStringList Cached() const { return QDir(loader.Folder()).entryList({u"*.png"_s}, QDir::Files, QDir::Name); }

    ScriptedHttpClient http;
    StickerAssetLoader loader;
};

TEST_F(StickerAssetLoaderTest, ValidatesManifestsAtEveryEdge) {
    // The limits are inclusive: 48 frames and 4,000 ms pass, 49 and 4,001 don't. Two durations of
    // INT_MAX would add up to -2 in 32 bits and slip under the limit, so the sum has to be wider.
    // The first frame is 32 wide, so x = 96 ends at 128, on the atlas's edge, and 97 goes past it.
    // A still may have an empty list of atlases but not a missing one, while a flipbook needs at
    // least one atlas.
    const QList<ManifestCase> cases{
        {"a flipbook as drawn", [](auto&) {}, true},
        {"schema 2", [](auto& m) { m.schemaVersion = 2; }, false},
        {"asset version 0", [](auto& m) { m.assetVersion = 0; }, false},
        {"a kind in other letters", [](auto& m) { m.kind = u"Flipbook_v1"_s; }, false},
        {"no atlases", [](auto& m) { m.atlases = QList<StickerAtlasDto>(); }, false},
        {"48 frames", [](auto& m) { SetFrames(m, 48, 10); }, true},
        {"49 frames", [](auto& m) { SetFrames(m, 49, 10); }, false},
        {"4,000 ms in all", [](auto& m) { SetFrames(m, 40, 100); }, true},
        {"4,001 ms in all", [](auto& m) { SetFrames(m, 1, 4001); }, false},
        {"durations whose 32-bit sum wraps",
         [](auto& m) { m.frames = QList<StickerFrameDto>(2, {.width = 1, .height = 1, .durationMs = INT_MAX}); },
         false},
        {"a frame of no time", [](auto& m) { (*m.frames)[0].durationMs = 0; }, false},
        {"a frame's right edge on the atlas's", [](auto& m) { (*m.frames)[0].x = 96; }, true},
        {"a frame one pixel beyond", [](auto& m) { (*m.frames)[0].x = 97; }, false},
        {"a frame whose 32-bit edge wraps",
         [](auto& m) { (*m.frames)[0] = {.x = INT_MAX, .width = 1, .height = 1, .durationMs = 10}; }, false},
        {"a frame of a missing atlas", [](auto& m) { (*m.frames)[0].atlas = 1; }, false},
        {"one atlas of 2,048 × 2,048", [](auto& m) { (*m.atlases)[0].width = (*m.atlases)[0].height = 2048; }, true},
        {"a second atlas past 16 MiB decoded",
         [](auto& m) {
             (*m.atlases)[0].width = (*m.atlases)[0].height = 2048;
             // At four bytes a pixel, 2,048 × 2,048 is exactly 16 MiB, so even one more pixel is
             // too much.
             m.atlases->append(AtlasOf(Atlas, u"more"_s, {1, 1}));
         },
         false},
        {"an atlas wider than 2,048", [](auto& m) { (*m.atlases)[0].width = 2049; }, false},
        {"an atlas at an address that isn't absolute", [](auto& m) { (*m.atlases)[0].key = u"/a.png"_s; }, false},
        {"an atlas over http elsewhere", [](auto& m) { (*m.atlases)[0].key = u"http://stickers.example/a.png"_s; },
         false},
        {"an atlas over https", [](auto& m) { (*m.atlases)[0].key = u"https://stickers.example/a.png"_s; }, true},
        {"a hash in capitals", [](auto& m) { (*m.atlases)[0].sha256 = (*m.atlases)[0].sha256.toUpper(); }, true},
        {"a hash one digit short", [](auto& m) { (*m.atlases)[0].sha256.chop(1); }, false},
        {"a hash with a g", [](auto& m) { (*m.atlases)[0].sha256[0] = u'g'; }, false},
        {"a still without atlases", [](auto& m) { m = StillManifest(Atlas), m.atlases.reset(); }, false},
        {"a still with an empty list of atlases", [](auto& m) { m = StillManifest(Atlas); }, true},
        {"a still whose preview is missing", [](auto& m) { m = StillManifest(Atlas), m.preview.reset(); }, false},
    };
    for (const ManifestCase& row : cases) {
        StickerManifestDto manifest = Book();
        row.change(manifest);
        EXPECT_EQ(StickerAssetLoader::Validate(manifest), row.isValid) << row.name;
    }
    EXPECT_FALSE(StickerAssetLoader::Validate(std::nullopt));
}

TEST_F(StickerAssetLoaderTest, PlainHttpOnlyOnLoopbackWhileTheGamesApiIsThere) {
    // The port differs from the API's, so the answer depends on the loopback host and not on the
    // same port.
    const QUrl sticker(u"http://127.0.0.1:9/a.png"_s);
    // Plain HTTP needs an API base that is itself plain HTTP on loopback; an HTTPS base on the
    // same host refuses it. In each pass, HTTPS elsewhere is allowed and plain HTTP elsewhere is
    // not.
    for (const auto& [api, allowed] :
         {std::pair(u"http://127.0.0.1:8080"_s, true), std::pair(u"http://localhost:8080"_s, true),
          std::pair(u"https://127.0.0.1:8080"_s, false), std::pair(u"http://api.example"_s, false)}) {
        StickerAssetLoader::SetApiBase(QUrl(api));
        EXPECT_EQ(StickerAssetLoader::AllowedPublicUri(sticker), allowed) << api.toStdString();
        EXPECT_FALSE(StickerAssetLoader::AllowedPublicUri(QUrl(u"http://stickers.example/a.png"_s)));
        EXPECT_TRUE(StickerAssetLoader::AllowedPublicUri(QUrl(u"https://stickers.example/a.png"_s)));
    }
}

TEST_F(StickerAssetLoaderTest, DownloadsWithoutTheTokenWithinTheCapAndKeepsTheFileUnderItsHash) {
    StickerFileDto file = FileOf(Atlas, u"a"_s);
    // A hash in capitals must still match the bytes and lead to the lower-case cache name.
    file.sha256 = file.sha256.toUpper();
    const Outcome bytes = loader.LoadBytesAsync(file);
    ASSERT_TRUE(http.AwaitRequest());
    ASSERT_EQ(http.requests.size(), 1);
    EXPECT_FALSE(FindHeader(http.requests[0].headers, u"Authorization"_s));
    EXPECT_EQ(http.requests[0].bodyLimit, StickerAssetLoader::MaxEncodedBytes);
    // Equal to a default request's deadline, so the loader sets none of its own.
    EXPECT_EQ(http.requests[0].deadline, HttpRequest().deadline);
    Answer(Atlas);
    EXPECT_EQ(bytes.Get(), Atlas);
    EXPECT_TRUE(QFile::exists(CachePath(file.sha256)));

    EXPECT_EQ(Outcome(loader.LoadBytesAsync(file)).Get(), Atlas);
    EXPECT_EQ(http.requests.size(), 1) << "read from the cache";
}

TEST_F(StickerAssetLoaderTest, AFileWhoseBytesChangedOnDiskIsFetchedAgain) {
    const StickerFileDto file = FileOf(Atlas, u"a"_s);
    QFile spoiled(CachePath(file.sha256));
    ASSERT_TRUE(spoiled.open(QIODevice::WriteOnly));
    // A valid PNG with the wrong hash: the cached bytes are compared by checksum, so being a
    // readable picture isn't enough.
    spoiled.write(PngOf({8, 8}));
    // Closed so that the bytes are on disk before the loader looks there.
    spoiled.close();

    const Outcome bytes = loader.LoadBytesAsync(file);
    Answer(Atlas);
    EXPECT_EQ(http.requests.size(), 1);
    EXPECT_EQ(bytes.Get(), Atlas);
    ASSERT_TRUE(spoiled.open(QIODevice::ReadOnly));
    EXPECT_EQ(spoiled.readAll(), Atlas);
}

TEST_F(StickerAssetLoaderTest, ADownloadThatFailsOrLiesKeepsNothing) {
    const StickerFileDto file = FileOf(Atlas, u"a"_s);
    // An empty answer with status 200 counts as a mismatch, since the hash of no bytes differs
    // from the atlas's. When the download itself fails, its error text is appended to the message.
    const QList<std::pair<HttpReply, std::string>> answers{
        {{.status = 200, .body = PngOf({8, 8})}, "Sticker checksum mismatch"},
        {{.status = 200}, "Sticker checksum mismatch"},
        {{.status = 0, .error = u"The answer is too large."_s}, "Sticker download failed: The answer is too large."},
        {{.status = 404, .error = u"Not found"_s}, "Sticker download failed: Not found"},
    };
    for (const auto& [reply, error] : answers) {
        const Outcome bytes = loader.LoadBytesAsync(file);
        // A new request comes in each pass because the failure before it left nothing in the
        // cache.
        ASSERT_TRUE(http.AwaitRequest());
        http.Answer(reply);
        // EXPECT_THROW checks just the type, so the inner catch compares the message and throws
        // the error on.
        EXPECT_THROW(
            try { bytes.Get(); } catch (const StickerAssetError& failure) {
                EXPECT_EQ(failure.what(), error);
                throw;
            },
            StickerAssetError);
    }
    EXPECT_TRUE(Cached().isEmpty());
}

TEST_F(StickerAssetLoaderTest, AWriteTrimsTheCacheToItsBudgetLeastRecentlyReadFirst) {
    // A budget of 1 is raised to the smallest one allowed.
    const StickerAssetLoader small(loader.Folder(), 1);
    EXPECT_EQ(small.MaxBytes(), StickerAssetLoader::SmallestBudget);
    // The three files come to 1,100,000 bytes; without the oldest, 600,000 remain. The test relies
    // on the smallest budget lying between these sums, with the new file counted in.
    CacheFile(u"oldest"_s, 500'000, 300);
    CacheFile(u"older"_s, 400'000, 200);
    CacheFile(u"recent"_s, 200'000, 10);
    QFile(loader.Folder() + u"/notes.txt"_s).open(QIODevice::WriteOnly);

    const StickerFileDto file = FileOf(Atlas, u"a"_s);
    const Outcome bytes = small.LoadBytesAsync(file);
    Answer(Atlas);
    bytes.Get();
    // Sorted by name: a hash starts with a digit or a letter up to f, so it comes before "older".
    // The text file isn't a PNG and is left alone.
    EXPECT_EQ(Cached(), QStringList({file.sha256 + u".png"_s, u"older.png"_s, u"recent.png"_s}));
    EXPECT_TRUE(QFile::exists(loader.Folder() + u"/notes.txt"_s));
}

TEST_F(StickerAssetLoaderTest, ViewsOfOneFileShareOneTextureUntilTheLastLetsGo) {
    const StickerAtlasDto atlas = AtlasOf(Atlas, u"a"_s, {128, 64});
    const Outcome first = loader.LoadAsync(atlas);
    Answer(Atlas);
    StickerTexture* texture = first.Get();
    // Needs no answer: the texture is already in the shared table, and this load adds a reference
    // to it.
    StickerTexture* second = Outcome(loader.LoadAsync(atlas)).Get();
    EXPECT_EQ(second, texture);
    EXPECT_EQ(texture->References(), 2);
    EXPECT_EQ(texture->Size(), QSize(128, 64));
    EXPECT_EQ(StickerAssetLoader::SharedTextures().value(atlas.sha256), texture);

    // Each load is paired with one Dispose. The first leaves the texture in the table for the
    // other view, and the second removes it.
    second->Dispose();
    EXPECT_EQ(StickerAssetLoader::SharedTextures().size(), 1);
    texture->Dispose();
    EXPECT_TRUE(StickerAssetLoader::SharedTextures().isEmpty());
    EXPECT_EQ(http.requests.size(), 1);
}

TEST_F(StickerAssetLoaderTest, APictureTooLargeOrOfAnotherSizeThanItsAtlasIsRefusedButStaysCached) {
    QByteArray inflated = Atlas;
    // A PNG holds its width at byte 16 and its height at byte 20, big-endian. The header now
    // claims 4096 × 4096, or 64 MiB at four bytes a pixel, while the file stays small.
    qToBigEndian<quint32>(4096, inflated.data() + 16);
    qToBigEndian<quint32>(4096, inflated.data() + 20);
    const QList<std::tuple<QByteArray, QSize, std::string>> cases{
        {inflated, {128, 64}, "Sticker decoded image exceeds memory limit"},
        {Atlas, {64, 64}, "Sticker atlas dimensions mismatch"},
    };
    for (const auto& [png, declared, error] : cases) {
        const Outcome texture = loader.LoadAsync(AtlasOf(png, u"a"_s, declared));
        Answer(png);
        EXPECT_THROW(
            try { texture.Get(); } catch (const StickerAssetError& failure) {
                EXPECT_EQ(failure.what(), error);
                throw;
            },
            StickerAssetError);
        // The bytes match their own hash, so they are cached before the picture is refused; the
        // fault lies in the size and not in the download.
        EXPECT_TRUE(QFile::exists(CachePath(StickerAssetLoader::Hash(png))));
    }
    EXPECT_TRUE(StickerAssetLoader::SharedTextures().isEmpty());
}

TEST_F(StickerAssetLoaderTest, FramesAreCutOnlyInsideThePicture) {
    const StickerFrameDto frame{.x = 96, .y = 32, .width = 32, .height = 32};
    // The frame ends at 96 + 32 = 128 and 32 + 32 = 64, exactly on the picture's edges. One pixel
    // less in width gives no rectangle at all rather than a clipped one.
    EXPECT_EQ(StickerAssetLoader::FrameRect(frame, {128, 64}), QRect(96, 32, 32, 32));
    EXPECT_EQ(StickerAssetLoader::FrameRect(frame, {127, 64}), std::nullopt);
    // INT_MAX + 1 would wrap to a negative bottom edge in 32 bits and seem to fit the picture.
    EXPECT_EQ(StickerAssetLoader::FrameRect({.y = INT_MAX, .width = 1, .height = 1}, {4, 4}), std::nullopt);
}

} // namespace
