#include "KitTest.h"
#include "foundation/images/ImageLoaderService.h"
#include "support/ScriptedHttpClient.h"

#include <QBuffer>

namespace {

class PictureTest : public KitTest {
protected:
    PictureTest() { ServiceLocator::Register(std::make_unique<ImageLoaderService>(u"http://images"_s)); }

    /// Answers the running download with a wide picture in the colour that its address names.
    void Serve() {
        const QColor colour = QColor::fromString(http.requests.last().url.section(u'/', -1));
        if (!colour.isValid()) {
            http.Refuse(u"not_found"_s, 404);
            return;
        }
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(colour);
        QBuffer png;
        image.save(&png, "PNG");
        http.Answer(HttpReply{.status = 200, .body = png.data()});
    }

    QString ColourAt(int x = 50, int y = 50) { return Draw().pixelColor(x, y).name(); }

    const QString nothing = u"#ffffff"_s;
    const QString red = u"#ff0000"_s;
    const QString blue = u"#0000ff"_s;
    ScriptedHttpClient http;
};

TEST_F(PictureTest, ShowsOnlyTheAddressThatItStillWants) {
    auto& picture = Show("Picture { size: 100; url: 'red' }");
    picture.setProperty("url", u"blue"_s);
    Serve();
    EXPECT_EQ(ColourAt(), nothing);

    Serve();
    EXPECT_EQ(ColourAt(), blue);
    EXPECT_TRUE(picture.property("loaded").toBool());

    picture.setProperty("url", u"missing"_s);
    EXPECT_EQ(ColourAt(), nothing);
    EXPECT_FALSE(picture.property("loaded").toBool());

    picture.setProperty("url", u"lime"_s);
    root.reset();
    Serve();
    Serve();
}

TEST_F(PictureTest, CanKeepThePreviousPictureThroughAFailure) {
    auto& picture = Show("Picture { size: 100; url: 'red'; keepsPrevious: true; failurePrefix: 'No avatar: ' }");
    Serve();

    picture.setProperty("url", u"missing"_s);
    Serve();
    picture.setProperty("url", QString());

    EXPECT_EQ(ColourAt(), red);
    EXPECT_THAT(log.warnings, testing::ElementsAre(u"No avatar: missing"_s));
}

TEST_F(PictureTest, FitsOrCropsAndRoundsItsCorners) {
    auto& picture = Show("Picture { size: 100; url: 'red'; radius: 20 }");
    Serve();
    EXPECT_EQ(ColourAt(50, 10), nothing);

    picture.setProperty("crop", true);
    EXPECT_EQ(ColourAt(50, 10), red);
    EXPECT_EQ(ColourAt(2, 2), nothing);
}

TEST_F(PictureTest, ThePlaceholderGivesWayToThePicture) {
    Show("Picture { size: 100; url: 'red'; placeholder: 'blank-crest.svg' }");
    EXPECT_NE(ColourAt(50, 15), nothing);

    Serve();
    EXPECT_EQ(ColourAt(50, 15), nothing);
    EXPECT_EQ(ColourAt(), red);
}

} // namespace
