#include "KitTest.h"
#include "foundation/images/ImageLoaderService.h"

#include "platform/async/Completion.h"
#include "platform/net/HttpClient.h"

#include <QBuffer>

namespace {

/// Serves a wide picture in the colour that the address ends with, when the test lets it.
class ColourServer final : public HttpClient {
public:
    Task<HttpReply> Send(HttpRequest request) override {
        _colour = QColor::fromString(request.url.section(u'/', -1));
        _reply = {};
        return _reply.Wait();
    }

    void Answer() {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(_colour);
        QBuffer png;
        image.save(&png, "PNG");
        const HttpReply reply = _colour.isValid() ? HttpReply{.status = 200, .body = png.data()}
                                                  : HttpReply{.status = 404, .error = u"not found"_s};
        Completion<HttpReply>(_reply).Complete(reply);
        ProcessEvents();
    }

private:
    QColor _colour;
    Completion<HttpReply> _reply;
};

class PictureTest : public KitTest {
protected:
    PictureTest() { ServiceLocator::Register(std::make_unique<ImageLoaderService>(u"http://images"_s)); }

    QString ColourAt(int x = 50, int y = 50) { return Draw().pixelColor(x, y).name(); }

    const QString nothing = u"#ffffff"_s;
    const QString red = u"#ff0000"_s;
    const QString blue = u"#0000ff"_s;
    ColourServer server;
};

TEST_F(PictureTest, ShowsOnlyTheAddressThatItStillWants) {
    auto& picture = Show("Picture { size: 100; url: 'red' }");
    picture.setProperty("url", u"blue"_s);
    server.Answer();
    EXPECT_EQ(ColourAt(), nothing);

    server.Answer();
    EXPECT_EQ(ColourAt(), blue);
    EXPECT_TRUE(picture.property("loaded").toBool());

    picture.setProperty("url", u"missing"_s);
    EXPECT_EQ(ColourAt(), nothing);
    EXPECT_FALSE(picture.property("loaded").toBool());

    picture.setProperty("url", u"lime"_s);
    root.reset();
    server.Answer();
    server.Answer();
}

TEST_F(PictureTest, CanKeepThePreviousPictureThroughAFailure) {
    auto& picture = Show("Picture { size: 100; url: 'red'; keepsPrevious: true; failurePrefix: 'No avatar: ' }");
    server.Answer();

    picture.setProperty("url", u"missing"_s);
    server.Answer();
    picture.setProperty("url", QString());

    EXPECT_EQ(ColourAt(), red);
    EXPECT_THAT(log.warnings, testing::ElementsAre(u"No avatar: missing"_s));
}

TEST_F(PictureTest, FitsOrCropsAndRoundsItsCorners) {
    auto& picture = Show("Picture { size: 100; url: 'red'; radius: 20 }");
    server.Answer();
    EXPECT_EQ(ColourAt(50, 10), nothing);

    picture.setProperty("crop", true);
    EXPECT_EQ(ColourAt(50, 10), red);
    EXPECT_EQ(ColourAt(2, 2), nothing);
}

} // namespace
