/*
 * Tests the Picture item together with an ImageLoaderService whose downloads a scripted HTTP
 * client answers. Addresses are colour names, so a pixel of the drawn window tells which picture
 * is showing. Decoding may finish some time after the answer, so the tests wait for `loaded` or
 * IsDecoded before they look.
 */
#include "KitTest.h"
#include "foundation/images/ImageLoaderService.h"
#include "support/ScriptedHttpClient.h"

#include <QBuffer>
#include <QDir>

namespace {

class PictureTest : public KitTest {
protected:
    PictureTest() { ServiceLocator::Register(std::make_unique<ImageLoaderService>(u"http://images"_s)); }

    /// Answers the running download with a large wide picture in the colour that its address names.
    void Serve() {
        // The last part of the address is the colour. A name that is no colour, such as `missing`,
        // is answered with 404.
        const QColor colour = QColor::fromString(http.requests.last().url.section(u'/', -1));
        if (!colour.isValid()) {
            http.Refuse(u"not_found"_s, 404);
            return;
        }
        QImage image(1000, 500, QImage::Format_RGB32);
        image.fill(colour);
        QBuffer png;
        image.save(&png, "PNG");
        http.Answer(HttpReply{.status = 200, .body = png.data()});
    }

    /// Asking makes the loader decode the picture when it hasn't yet, or joins the decoding under way.
    static bool IsDecoded(const QString& url, QSize pixels, Qt::AspectRatioMode mode = Qt::KeepAspectRatio) {
        // The callback may come after this function has returned, so it shares ownership of the
        // flag; a plain local variable would be gone by then. The result is true only if the
        // answer came within the call.
        const auto answered = std::make_shared<bool>(false);
        ServiceLocator::Find<ImageLoaderService>().LoadTexture(url, pixels, mode,
                                                               [answered](const QImage&) { *answered = true; });
        return *answered;
    }

    static void AwaitLoaded(const QQuickItem& picture) {
        ASSERT_TRUE(WaitUntil([&] { return picture.property("loaded").toBool(); }));
    }

    QString ColourAt(int x = 50, int y = 50) { return Draw().pixelColor(x, y).name(); }

    // The bare window, where no picture covers it.
    const QString nothing = u"#ffffff"_s;
    const QString red = u"#ff0000"_s;
    const QString blue = u"#0000ff"_s;
    ScriptedHttpClient http;
};

TEST_F(PictureTest, ShowsOnlyTheAddressThatItStillWants) {
    auto& picture = Show("Picture { size: 100; url: 'red' }");
    picture.setProperty("url", u"blue"_s);
    // This answers red, whose download was under way when the address changed. The request for
    // blue goes out only afterwards, and the second Serve answers it. Red is still decoded, but
    // must not be drawn.
    Serve();
    ASSERT_TRUE(WaitUntil([] { return IsDecoded(u"red"_s, {200, 200}); }));
    EXPECT_EQ(ColourAt(), nothing);

    Serve();
    AwaitLoaded(picture);
    EXPECT_EQ(ColourAt(), blue);

    picture.setProperty("url", u"missing"_s);
    EXPECT_EQ(ColourAt(), nothing);
    EXPECT_FALSE(picture.property("loaded").toBool());

    picture.setProperty("url", u"lime"_s);
    root.reset();
    // The first answer is the 404 for `missing`, the second is lime. Both come after the item is
    // gone, and the loader must still finish its work without it.
    Serve();
    Serve();
    EXPECT_TRUE(WaitUntil([] { return IsDecoded(u"lime"_s, {200, 200}); }));
}

TEST_F(PictureTest, CanKeepThePreviousPictureThroughAFailure) {
    auto& picture = Show("Picture { size: 100; url: 'red'; keepsPrevious: true; failurePrefix: 'No avatar: ' }");
    Serve();
    AwaitLoaded(picture);

    picture.setProperty("url", u"missing"_s);
    Serve();
    // Neither the failed download nor the empty address takes the red picture away, and only the
    // failure is logged.
    picture.setProperty("url", QString());

    EXPECT_EQ(ColourAt(), red);
    EXPECT_THAT(log.warnings, testing::ElementsAre(u"No avatar: missing"_s));
}

TEST_F(PictureTest, FitsOrCropsAndRoundsItsCorners) {
    auto& picture = Show("Picture { size: 100; url: 'red'; radius: 20 }");
    Serve();
    AwaitLoaded(picture);
    // Twice as wide as high, the fitted picture takes 100 by 50, from y 25 to 75, so y 10 is bare.
    // Cropped, it fills the square, and only the corners outside the radius stay bare.
    EXPECT_EQ(ColourAt(50, 10), nothing);

    picture.setProperty("crop", true);
    // Cropping needs a decoding of its own, since the mode is part of what is asked for.
    ASSERT_TRUE(WaitUntil([] { return IsDecoded(u"red"_s, {200, 200}, Qt::KeepAspectRatioByExpanding); }));
    EXPECT_EQ(ColourAt(50, 10), red);
    EXPECT_EQ(ColourAt(2, 2), nothing);
}

TEST_F(PictureTest, ThePlaceholderGivesWayToThePicture) {
    auto& picture = Show("Picture { size: 100; url: 'red'; placeholder: 'blank-crest.svg' }");
    // y 15 lies above the fitted picture, so ink here comes from the placeholder and has to vanish
    // with it.
    EXPECT_NE(ColourAt(50, 15), nothing);

    Serve();
    AwaitLoaded(picture);
    EXPECT_EQ(ColourAt(50, 15), nothing);
    EXPECT_EQ(ColourAt(), red);
}

TEST_F(PictureTest, AsksForTwiceItsPixelsAndAgainOnlyOnceItOutgrowsThem) {
    auto& picture = Show("Picture { size: 100; url: 'red' }");
    Serve();
    AwaitLoaded(picture);
    EXPECT_TRUE(IsDecoded(u"red"_s, {200, 200}));

    // Without the copy on disk, every new size is a download.
    for (const QFileInfo& file : QDir(DataFolder::FilePath(u"files"_s)).entryInfoList(QDir::Files)) {
        ASSERT_TRUE(QFile::remove(file.filePath()));
    }
    // The 200 pixels decoded for size 100 still cover 150, so nothing is asked for. At 250 they
    // fall short, and twice that, 500, is requested.
    picture.setProperty("size", 150);
    Draw();
    EXPECT_EQ(http.Unanswered(), 0);

    picture.setProperty("size", 250);
    Draw();
    ASSERT_EQ(http.Unanswered(), 1);
    Serve();
    ASSERT_TRUE(WaitUntil([] { return IsDecoded(u"red"_s, {500, 500}); }));
    EXPECT_EQ(ColourAt(200, 100), red);
}

} // namespace
