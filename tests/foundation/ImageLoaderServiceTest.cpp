/*
 * Drives the image loader through a scripted HTTP client and a real cache folder, then checks icon
 * lookup by type. A test asks for pictures, answers the pending request by hand and waits until
 * the callbacks have filled the answers list. Cache files are planted or read directly to tell a
 * download, a disk read and a picture kept in memory apart. The number of recorded requests then
 * shows which of these sources served a picture.
 */
#include "foundation/images/ImageLoaderService.h"

#include "foundation/images/IconContainer.h"
#include "support/PlatformTest.h"
#include "support/ScriptedHttpClient.h"

#include <QBuffer>
#include <QCryptographicHash>

using testing::ElementsAre;

namespace {

// The one image format that is plain text.
const QString Picture = u"P1 3 1 0 1 0\n"_s;

QByteArray Png(QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

class ImageLoaderServiceTest : public PlatformTest {
protected:
    // Records the outcome as text, so a test can compare texts and widths together. The callbacks
    // copy the URL because they run after this call has returned.
    void Load(const QString& url, QSize pixels = {10, 10}) {
        loader.LoadTexture(
            url, pixels, Qt::KeepAspectRatio,
            [=, this](const QImage& image) { answers.append(u"%1 is %2 wide"_s.arg(url).arg(image.width())); },
            [=, this] { answers.append(url + u" failed"_s); });
    }

    /// The picture, and whether it came before the request returned.
    std::pair<QImage, bool> Decoded(const QString& url, QSize pixels, Qt::AspectRatioMode mode) {
        std::optional<QImage> decoded;
        loader.LoadTexture(url, pixels, mode, [&](const QImage& image) { decoded = image; });
        // Has to be read before the wait below, which lets a later answer arrive and would make
        // every picture look immediate.
        const bool atOnce = decoded.has_value();
        EXPECT_TRUE(WaitUntil([&] { return decoded.has_value(); }));
        return {decoded.value_or(QImage()), atOnce};
    }

    static QString CacheName(const QByteArray& url) {
        return u"files/"_s + QString::fromLatin1(QCryptographicHash::hash(url, QCryptographicHash::Md5).toHex());
    }

    ScriptedHttpClient http;
    ImageLoaderService loader{u"http://images//"_s};
    QStringList answers;
};

TEST_F(ImageLoaderServiceTest, RequestsForOnePictureShareADownloadAndOthersWait) {
    Load(u"a"_s);
    Load(u"HTTPS://other/علی b.png"_s);
    // A callback that throws must not keep the remaining requests for the same picture from being
    // answered.
    loader.LoadTexture(u"a"_s, {10, 10}, Qt::KeepAspectRatio,
                       [](const QImage&) { throw std::runtime_error("a broken screen"); });
    Load(u"/a"_s);
    Load(u"a"_s, {2, 2});
    // Four of the five requests resolve to the same address and share this download. The one for
    // the other host is not sent until the first is answered.
    ASSERT_EQ(http.requests.size(), 1);
    EXPECT_EQ(http.requests[0].url, u"http://images/a"_s);

    http.Answer(Picture);
    ASSERT_TRUE(WaitUntil([&] { return answers.size() == 3; }));
    // The picture is 3 by 1. A 10 by 10 limit does not enlarge it, so it stays 3 wide, while a 2
    // by 2 limit shrinks it to 2. The order of the answers is left open.
    EXPECT_THAT(answers, testing::UnorderedElementsAre(u"a is 3 wide"_s, u"/a is 3 wide"_s, u"a is 2 wide"_s));
    ASSERT_EQ(http.requests.size(), 2);
    EXPECT_EQ(http.requests[1].url, u"HTTPS://other/علی b.png"_s);
}

TEST_F(ImageLoaderServiceTest, KeepsTheDownloadAsItCameInPlaceOfACorruptCopy) {
    // The planted copy cannot be decoded, so the loader has to fall back to a download and
    // overwrite it.
    DataFolder::WriteFile(CacheName("http://images/a"), "garbage");
    Load(u"a"_s);
    ASSERT_TRUE(WaitUntil([&] { return http.Unanswered() == 1; }));
    http.Answer(Picture);
    ASSERT_TRUE(WaitUntil([&] { return answers.size() == 1; }));
    // The cache holds the downloaded bytes themselves, not a re-encoded or shrunken picture. That
    // is why the next request can ask for another size without a new download.
    EXPECT_EQ(DataFolder::ReadFile(CacheName("http://images/a")), Picture.toLatin1());

    Load(u"a"_s, {2, 2});
    ASSERT_TRUE(WaitUntil([&] { return answers.size() == 2; }));
    EXPECT_THAT(answers, ElementsAre(u"a is 3 wide"_s, u"a is 2 wide"_s));
    EXPECT_EQ(http.requests.size(), 1);
}

TEST_F(ImageLoaderServiceTest, DecodesAfterTheRequestReturnsAndNoLargerThanAsked) {
    DataFolder::WriteFile(CacheName("http://images/wide"), Png({200, 100}));
    struct Case {
        QSize pixels;
        Qt::AspectRatioMode mode;
        QSize decoded;
    };
    // The source is 200 by 100. Fitting it into 50 by 50 gives 50 by 25, covering that square
    // gives 100 by 50, and a 400 by 400 limit leaves it at its own size.
    for (const auto& [pixels, mode, decoded] : {
             Case{{50, 50}, Qt::KeepAspectRatio, {50, 25}},
             Case{{50, 50}, Qt::KeepAspectRatioByExpanding, {100, 50}},
             Case{{400, 400}, Qt::KeepAspectRatio, {200, 100}},
         }) {
        const auto [image, atOnce] = Decoded(u"wide"_s, pixels, mode);
        EXPECT_FALSE(atOnce) << pixels.width() << ' ' << mode;
        EXPECT_EQ(image.size(), decoded) << pixels.width() << ' ' << mode;
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::red));
    }
    EXPECT_TRUE(http.requests.isEmpty());
}

TEST_F(ImageLoaderServiceTest, ThePicturesAskedForLastStayDecodedWithinOneBudget) {
    Load(u"a"_s);
    http.Answer(Picture);
    const QImage decoded = Decoded(u"a"_s, {10, 10}, Qt::KeepAspectRatio).first;
    const auto [again, atOnce] = Decoded(u"a"_s, {10, 10}, Qt::KeepAspectRatio);
    EXPECT_TRUE(atOnce);
    // Equal cache keys mean that both images share the same pixel data, so the second request did
    // not decode again.
    EXPECT_EQ(again.cacheKey(), decoded.cacheKey());

    // Larger pictures push it out; then it is read from disk again.
    for (const QString& url : {u"b"_s, u"c"_s}) {
        // Each of these takes 2048 × 2048 × 4 bytes, or 16 MiB, at 32 bits a pixel.
        Load(url, {2048, 2048});
        http.Answer({.status = 200, .body = Png({2048, 2048})});
        ASSERT_TRUE(WaitUntil([&] { return answers.last() == url + u" is 2048 wide"_s; }));
    }
    const auto [reread, fromMemory] = Decoded(u"a"_s, {10, 10}, Qt::KeepAspectRatio);
    EXPECT_FALSE(fromMemory);
    EXPECT_NE(reread.cacheKey(), decoded.cacheKey());
    // One request each for a, b and c. Reading a again added none, so it came from its cache file.
    EXPECT_EQ(http.requests.size(), 3);
}

TEST_F(ImageLoaderServiceTest, AFailureIsNotRememberedAndMayBeRetriedFromItsCallback) {
    // The failure callback asks for the same picture again, so the loader must accept a new
    // request while it is still reporting the failure.
    loader.LoadTexture(u"a"_s, {10, 10}, Qt::KeepAspectRatio, {}, [this] { Load(u"a"_s); });
    http.Answer(Picture, 404);
    // Answers the retry. The transfer succeeds, but the body is no picture, so this counts as a
    // failure too and must leave no cache file behind.
    http.Answer(u"<html>"_s);
    ASSERT_TRUE(WaitUntil([&] { return answers.size() == 1; }));
    EXPECT_FALSE(QFile::exists(DataFolder::FilePath(CacheName("http://images/a"))));

    Load(u"a"_s);
    http.Answer(Picture);
    ASSERT_TRUE(WaitUntil([&] { return answers.size() == 2; }));
    EXPECT_THAT(answers, ElementsAre(u"a failed"_s, u"a is 3 wide"_s));
}

using IconRetrieverServiceTest = PlatformTest;

TEST_F(IconRetrieverServiceTest, TheBuildsFirstIconOfATypeIsUsed) {
    const QList<IconData> icons = {{IconType::Cash, QUrl(u"first"_s)}, {IconType::Cash, QUrl(u"second"_s)}};
    ServiceLocator::Register<IConfigurationManager>(
        std::make_unique<ConfigurationManager>(ConfigsContainer{{std::make_shared<IconContainer>(icons)}}));

    const IconRetrieverService service;
    EXPECT_EQ(service.GetIcon(IconType::Cash).toString(), u"first"_s);
    // A type without an icon gives an empty URL.
    EXPECT_TRUE(service.GetIcon(IconType::Gem).isEmpty());
}

} // namespace
