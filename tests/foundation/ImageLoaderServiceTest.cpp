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

class ImageLoaderServiceTest : public PlatformTest {
protected:
    void Load(const QString& url) {
        loader.LoadTexture(
            url, [=, this](const QImage& image) { answers.append(u"%1 is %2 wide"_s.arg(url).arg(image.width())); },
            [=, this] { answers.append(url + u" failed"_s); });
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
    loader.LoadTexture(u"a"_s, [](const QImage&) { throw std::runtime_error("a broken screen"); });
    Load(u"/a"_s);
    ASSERT_EQ(http.requests.size(), 1);
    EXPECT_EQ(http.requests[0].url, u"http://images/a"_s);

    http.Answer(Picture);
    EXPECT_THAT(answers, ElementsAre(u"a is 3 wide"_s, u"/a is 3 wide"_s));
    ASSERT_EQ(http.requests.size(), 2);
    EXPECT_EQ(http.requests[1].url, u"HTTPS://other/علی b.png"_s);
}

TEST_F(ImageLoaderServiceTest, ACorruptCacheFileIsReplacedByAPngThatAnswersAtOnce) {
    DataFolder::WriteFile(CacheName("http://images/a"), "garbage");
    Load(u"a"_s);
    http.Answer(Picture);
    EXPECT_TRUE(DataFolder::ReadFile(CacheName("http://images/a")).startsWith("\x89PNG"));

    Load(u"a"_s);
    EXPECT_THAT(answers, ElementsAre(u"a is 3 wide"_s, u"a is 3 wide"_s));
    EXPECT_EQ(http.requests.size(), 1);
}

TEST_F(ImageLoaderServiceTest, ShownPicturesShareTheirPixelsAndTheLastShownStayDecoded) {
    QList<QImage> shown;
    const auto load = [&](const QString& url) {
        loader.LoadTexture(url, [&](const QImage& image) { shown.append(image); });
    };
    load(u"a"_s);
    http.Answer(Picture);
    load(u"a"_s);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].cacheKey(), shown[0].cacheKey());

    // Out of sight, it is kept until larger pictures push it out; then it is read from disk again.
    const qint64 decoded = shown[0].cacheKey();
    shown.clear();
    load(u"a"_s);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].cacheKey(), decoded);

    QImage large(1024, 1024, QImage::Format_ARGB32);
    large.fill(Qt::red);
    QBuffer png;
    large.save(&png, "PNG");
    for (const QString& url : {u"b"_s, u"c"_s}) {
        shown.clear();
        load(url);
        http.Answer({.status = 200, .body = png.data()});
    }
    shown.clear();
    load(u"a"_s);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_NE(shown[0].cacheKey(), decoded);
    EXPECT_EQ(http.requests.size(), 3);
}

TEST_F(ImageLoaderServiceTest, AFailureIsNotRememberedAndMayBeRetriedFromItsCallback) {
    loader.LoadTexture(u"a"_s, {}, [this] { Load(u"a"_s); });
    http.Answer(Picture, 404);
    http.Answer(u"<html>"_s);
    Load(u"a"_s);
    http.Answer(Picture);
    EXPECT_THAT(answers, ElementsAre(u"a failed"_s, u"a is 3 wide"_s));
}

using IconRetrieverServiceTest = PlatformTest;

TEST_F(IconRetrieverServiceTest, TheBuildsFirstIconOfATypeIsUsed) {
    const QList<IconData> icons = {{IconType::Cash, QUrl(u"first"_s)}, {IconType::Cash, QUrl(u"second"_s)}};
    ServiceLocator::Register<IConfigurationManager>(
        std::make_unique<ConfigurationManager>(ConfigsContainer{{std::make_shared<IconContainer>(icons)}}));

    const IconRetrieverService service;
    EXPECT_EQ(service.GetIcon(IconType::Cash).toString(), u"first"_s);
    EXPECT_TRUE(service.GetIcon(IconType::Gem).isEmpty());
}

} // namespace
