/*
 * Draws the server's stickers with QPainter and serves them as PNG files together with the
 * manifests that describe them. Designs holds each sticker's data beside its drawing function,
 * which paints one moment of the loop; the still preview and the flipbook atlases are both made
 * from that function. A file name leads through FileAnswer, Served and Drawn to the drawing, and
 * the manifest hashes the same served bytes, so both sides agree unless a test has misstated the
 * hash. Pictures are cached on first use, while the test switches in the world are applied after
 * the cache and so take effect at once.
 */
#include "devserver/chat/StickerArt.h"

#include "devserver/DevServer.h"
#include "devserver/Routes.h"
#include "devserver/chat/ChatRooms.h"
#include "devserver/chat/ChatSeed.h"
#include "devserver/http/Router.h"
#include "devserver/http/Wire.h"
#include "devserver/pictures/Canvas.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QtEndian>

#include <numbers>
#include <numeric>

namespace devserver {
namespace {

// Drawing functions work in 100 units, so a still is scaled by 2.56 and a flipbook frame by 1.28.
constexpr int StillPixels = 256;
constexpr int FramePixels = 128;
constexpr int InflatedSide = 4096;
const QString FilesPath = u"/stickers/files/"_s;

/// Draws the sticker at the moment `t` of its loop, from 0 to 1, in a square of 100 units.
using Draw = void (*)(QPainter& painter, double t);

// The manifest and the atlas drawing both read the frame layout from here, so a change to it
// reaches both.
struct Design {
    StickerArt sticker;
    Draw draw;
    /// The frames of each atlas; none for a still.
    QList<int> framesPerAtlas;
    // The most frames side by side in an atlas; it divides in AtlasSize and AtlasPng, so it must
    // not be zero.
    int columns = 1;
    // How long each frame is shown, the same for the whole flipbook.
    int frameMs = 0;
};

const QColor Ink(0x0b1a29);
const QColor Gold(0xf2b01e);
const QColor Green(0x5e9e22);
const QColor Red(0xe03b3b);
const QColor Cream(0xfbf6e9);
const QColor Shade(0, 0, 0, 46);

// `turn` is in degrees and rotates the pattern about the centre.
void Ball(QPainter& painter, QPointF centre, double radius, double turn = 0) {
    painter.fillPath(Circle(centre, radius), Cream);
    painter.save();
    painter.translate(centre);
    painter.rotate(turn);
    painter.fillPath(Star({0, 0}, radius * 0.42, radius * 0.3), Ink);
    for (int spoke = 0; spoke < 5; ++spoke) {
        // The spokes stand 72 degrees apart. Since y grows downwards, -90 degrees points the first
        // one straight up.
        const double angle = (spoke * 72 - 90) * std::numbers::pi / 180;
        painter.setPen(QPen(Ink, radius * 0.1));
        painter.drawLine(QPointF(std::cos(angle), std::sin(angle)) * radius * 0.4,
                         QPointF(std::cos(angle), std::sin(angle)) * radius);
    }
    painter.restore();
    // Drawn last, so that the rim covers the outer ends of the spokes.
    painter.strokePath(Circle(centre, radius), QPen(Ink, radius * 0.08));
}

void Trophy(QPainter& painter, double) {
    const QPainterPath cup = Path("M 26 16 L 74 16 Q 74 56 50 62 Q 26 56 26 16 Z");
    // The handles come before the cup, which hides where they join it.
    painter.strokePath(Path("M 28 24 Q 12 24 16 36 Q 20 46 32 46 M 72 24 Q 88 24 84 36 Q 80 46 68 46"),
                       QPen(Gold.darker(120), 5));
    painter.fillPath(cup, Gold);
    painter.fillPath(Box(44, 60, 12, 14), Gold.darker(115));
    painter.fillPath(Box(32, 74, 36, 10), Ink);
    painter.fillPath(Star({50, 36}, 12, 5), Cream);
}

void StillBall(QPainter& painter, double) {
    painter.fillPath(Ellipse({50, 88}, 26, 5), Shade);
    Ball(painter, {50, 48}, 34, 12);
}

void Medal(QPainter& painter, double) {
    // The ribbons reach down to 48 and the disc starts at 38, so painting the disc afterwards
    // covers their ends.
    painter.fillPath(Path("M 30 8 L 46 8 L 56 44 L 42 48 Z"), QColor(0x2b7fd0));
    painter.fillPath(Path("M 70 8 L 54 8 L 44 44 L 58 48 Z"), Red);
    painter.fillPath(Circle({50, 64}, 26), Gold);
    painter.fillPath(Star({50, 64}, 17, 7), Gold.lighter(130));
}

void Bounce(QPainter& painter, double t) {
    // 0 at both ends of the loop and 1 in the middle, so the ball leaves the ground and returns to
    // it once.
    const double height = std::abs(std::sin(t * std::numbers::pi));
    // Flattens the ball only near the ground: at height 0 the factor is 1 - 0.15 * 1.6 = 0.76, and
    // from 0.15 up it is 1.
    const double squash = height < 0.15 ? 1 - (0.15 - height) * 1.6 : 1;
    painter.fillPath(Ellipse({50, 90}, 24 - 10 * height, 4), Shade);
    painter.save();
    // Taking 22 * squash off keeps the ball's lowest point at 86 while it is flattened. At height
    // 1 the centre is at 86 - 22 - 40 = 24.
    painter.translate(50, 86 - 22 * squash - 40 * height);
    // The width grows by what the height loses: 0.76 high goes with 1.24 wide.
    painter.scale(2 - squash, squash);
    Ball(painter, {0, 0}, 22, t * 360);
    painter.restore();
}

void Flag(QPainter& painter, double t) {
    QPainterPath cloth;
    // The factor x / 70 holds the cloth still at the pole and lets it swing by about 8.6 units at
    // the free edge, x = 60. A whole step of t shifts the sine by a full period, so the loop
    // closes.
    const auto wave = [&](double x) { return 10 * std::sin((x / 60 - t) * 2 * std::numbers::pi) * x / 70; };
    cloth.moveTo(24, 14);
    for (double x = 0; x <= 60; x += 5) {
        cloth.lineTo(24 + x, 14 + wave(x));
    }
    // Back from right to left, so that the outline runs round the cloth without crossing itself.
    for (double x = 60; x >= 0; x -= 5) {
        cloth.lineTo(24 + x, 54 + wave(x));
    }
    cloth.closeSubpath();
    painter.fillPath(Box(18, 10, 6, 80), Ink);
    painter.fillPath(cloth, Green);
    // x = 50 is 26 units from the pole, so wave(26) moves the star with the cloth beneath it.
    painter.fillPath(Star({50, 34 + wave(26)}, 10, 4), Cream);
}

void Spin(QPainter& painter, double t) {
    painter.save();
    painter.translate(50, 50);
    // A fifth of a turn is enough for a loop, since a five-pointed star then looks as it did at
    // the start.
    painter.rotate(t * 72);
    painter.fillPath(Star({0, 0}, 40, 18), Gold);
    painter.restore();
    painter.fillPath(Circle({50, 50}, 10 + 3 * std::sin(t * 2 * std::numbers::pi)), Cream);
}

void Heart(QPainter& painter, double t) {
    // Swings between 0.86 and 1.14 and is 1 at both ends of the loop.
    const double scale = 1 + 0.14 * std::sin(t * 2 * std::numbers::pi);
    painter.fillPath(
        Scaled(Path("M 50 86 C 10 60 8 30 28 20 C 40 14 48 22 50 30 C 52 22 60 14 72 20 C 92 30 90 60 50 86 Z"), scale,
               {50, 52}),
        Red);
}

/// A shot that ends in the net, and stays there.
void Goal(QPainter& painter, double t) {
    const QPen net(Ink, 1.5);
    painter.setPen(net);
    for (int line = 0; line <= 6; ++line) {
        painter.drawLine(QPointF(44 + line * 8, 16), QPointF(44 + line * 8, 64));
        painter.drawLine(QPointF(44, 16 + line * 8), QPointF(92, 16 + line * 8));
    }
    painter.strokePath(Path("M 44 66 L 44 14 L 94 14"), QPen(Cream.darker(110), 5));
    // The flight is over at t = 0.8. Of the ten frames the last two, at 0.8 and 0.9, show the ball
    // at rest in the net.
    const double flight = std::min(1.0, t * 1.25);
    // Goes from (14, 80) to (72, 36); the sine lifts the path by up to 20 units halfway.
    Ball(painter, {14 + 58 * flight, 80 - 44 * flight - 20 * std::sin(flight * std::numbers::pi)}, 11, t * 540);
}

const QList<Design>& Designs() {
    // Built once and never changed, so pointers and references into it stay valid while the server
    // runs.
    static const QList<Design> designs{
        {{u"sticker-trophy"_s, u"trophy"_s, u"جام"_s, u"static_png_v1"_s}, Trophy},
        {{u"sticker-ball"_s, u"ball"_s, u"توپ"_s, u"static_png_v1"_s}, StillBall},
        {{u"sticker-medal"_s, u"medal"_s, u"مدال"_s, u"static_png_v1"_s}, Medal},
        {{u"sticker-bounce"_s, u"bounce"_s, u"توپ جهنده"_s, u"flipbook_v1"_s, 1, true}, Bounce, {8}, 4, 90},
        {{u"sticker-flag"_s, u"flag"_s, u"پرچم"_s, u"flipbook_v1"_s, 1, true}, Flag, {4, 2}, 2, 120},
        {{u"sticker-spin"_s, u"spin"_s, u"ستاره چرخان"_s, u"flipbook_v1"_s, 1, true}, Spin, {6}, 3, 80},
        {{u"sticker-heart"_s, u"heart"_s, u"قلب"_s, u"flipbook_v1"_s, 1, true}, Heart, {6}, 3, 110},
        {{u"sticker-goal"_s, u"goal"_s, u"گل!"_s, u"flipbook_v1"_s}, Goal, {5, 5}, 5, 100},
    };
    return designs;
}

const Design* DesignOf(const QString& id) {
    const auto found = std::ranges::find(Designs(), id, [](const Design& design) { return design.sticker.id; });
    return found == Designs().end() ? nullptr : &*found;
}

QByteArray Png(const QImage& image) {
    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

QImage Blank(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be filled before anything is painted on
    // it.
    image.fill(Qt::transparent);
    return image;
}

/// The still picture: a still sticker, or a flipbook's first frame.
QByteArray PreviewPng(const Design& design) {
    QImage image = Blank(StillPixels, StillPixels);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(StillPixels / 100.0, StillPixels / 100.0);
    design.draw(painter, 0);
    // The painter has to finish before the image is saved.
    painter.end();
    return Png(image);
}

int FrameCount(const Design& design) {
    return std::accumulate(design.framesPerAtlas.begin(), design.framesPerAtlas.end(), 0);
}

QSize AtlasSize(const Design& design, int atlas) {
    const int frames = design.framesPerAtlas[atlas];
    // Rounds up. The flag has two columns: its 4 frames need 2 rows, 256 × 256 pixels, and its
    // other 2 frames need 1 row, 256 × 128.
    const int rows = (frames + design.columns - 1) / design.columns;
    return {FramePixels * std::min(frames, design.columns), FramePixels * rows};
}

QByteArray AtlasPng(const Design& design, int atlas) {
    const QSize size = AtlasSize(design, atlas);
    QImage image = Blank(size.width(), size.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Counts the frames of the earlier atlases, so that the loop carries on: the flag's second
    // atlas starts at frame 4 of 6.
    const int first = std::accumulate(design.framesPerAtlas.begin(), design.framesPerAtlas.begin() + atlas, 0);
    for (int cell = 0; cell < design.framesPerAtlas[atlas]; ++cell) {
        // Saving and restoring around each cell keeps its shift and scale from adding to the next
        // one's.
        painter.save();
        const int row = cell / design.columns;
        painter.translate(FramePixels * (cell % design.columns), FramePixels * row);
        painter.scale(FramePixels / 100.0, FramePixels / 100.0);
        // Dividing by the count, not by the last index, stops short of t = 1, which in a looping
        // sticker would show frame 0 twice.
        design.draw(painter, double(first + cell) / FrameCount(design));
        painter.restore();
    }
    painter.end();
    return Png(image);
}

/// The header's size becomes 4,096 × 4,096, whatever the picture holds.
QByteArray Inflated(QByteArray png) {
    // In a PNG the width stands at byte 16 and the height at byte 20, both big-endian. The array
    // is a copy, and data() detaches it, so the cached picture keeps its real size.
    qToBigEndian<quint32>(InflatedSide, png.data() + 16);
    qToBigEndian<quint32>(InflatedSide, png.data() + 20);
    return png;
}

/// "preview" or "atlas-N".
QByteArray FilePng(const Design& design, const QString& part) {
    if (part == u"preview") {
        return PreviewPng(design);
    }
    bool isNumber = false;
    // sliced needs a position within the string, hence the min; a shorter part leaves nothing to
    // convert and is refused below.
    const int atlas = part.sliced(std::min(part.size(), qsizetype(6))).toInt(&isNumber);
    // A still has no atlases, so even "atlas-0" is refused for it.
    if (!part.startsWith(u"atlas-") || !isNumber || atlas < 0 || atlas >= design.framesPerAtlas.size()) {
        throw Refusal{404, u"not_found"_s};
    }
    return AtlasPng(design, atlas);
}

/// Drawn once: the server's pictures don't change while it runs.
QByteArray Drawn(const Design& design, const QString& part) {
    static QHash<QString, QByteArray> drawn;
    const QString name = design.sticker.id + u'-' + part;
    if (!drawn.contains(name)) {
        // FilePng throws for an unknown part before anything is inserted, so odd names don't fill
        // the cache.
        drawn.insert(name, FilePng(design, part));
    }
    return drawn.value(name);
}

QByteArray Served(const World& world, const Design& design, const QString& part) {
    const QByteArray png = Drawn(design, part);
    return world.inflatedStickers.contains(design.sticker.id) ? Inflated(png) : png;
}

QJsonObject File(const Call& call, const Design& design, const QString& part) {
    // The hash is taken over the served bytes, enlarged header included. The misstated one has the
    // 64 characters of a SHA-256 in hex.
    const QByteArray hash =
        call.world.misstatedStickerHashes.contains(design.sticker.id)
            ? QByteArray(64, 'a')
            : QCryptographicHash::hash(Served(call.world, design, part), QCryptographicHash::Sha256).toHex();
    const QString host = call.request.headers.value(u"host"_s);
    return {{"key", u"http://%1%2%3-%4.png"_s.arg(host, FilesPath, design.sticker.id, part)},
            {"sha256", QString::fromLatin1(hash)}};
}

QJsonValue Manifest(const Call& call) {
    call.Caller();
    const StickerArt* sticker = StickerOf(call.Argument("sticker"));
    if (!sticker) {
        throw Refusal{404, u"sticker_not_found"_s};
    }
    // Compared as text, so "01" doesn't pass for version 1.
    if (call.Argument("version") != QString::number(sticker->assetVersion)) {
        throw Refusal{404, u"asset_version_not_found"_s};
    }
    return StickerManifest(call, *sticker);
}

Response FileAnswer(const Call& call) {
    const QString file = call.Argument("file");
    const auto design = std::ranges::find_if(Designs(), [&](const Design& design) {
        // The hyphen after the id keeps an id from matching a longer one that merely begins with
        // it.
        return file.startsWith(design.sticker.id + u'-') && file.endsWith(u".png");
    });
    if (design == Designs().end()) {
        throw Refusal{404, u"not_found"_s};
    }
    // "sticker-flag-atlas-1.png" loses the id and hyphen, 13 characters, and then ".png", which
    // leaves "atlas-1".
    const QString part = file.sliced(design->sticker.id.size() + 1).chopped(4);
    return {.body = Served(call.world, *design, part), .contentType = "image/png"};
}

} // namespace

const QList<StickerArt>& Stickers() {
    // These are copies of the entries in Designs, while StickerOf points at the originals; compare
    // stickers by id, not by address.
    static const QList<StickerArt> stickers = [] {
        QList<StickerArt> stickers;
        for (const Design& design : Designs()) {
            stickers.append(design.sticker);
        }
        return stickers;
    }();
    return stickers;
}

const StickerArt* StickerOf(const QString& id) {
    const Design* design = DesignOf(id);
    return design ? &design->sticker : nullptr;
}

QStringList LoopingStickerIds() {
    QStringList ids;
    for (const StickerArt& sticker : Stickers()) {
        if (sticker.isLooping) {
            ids.append(sticker.id);
        }
    }
    return ids;
}

QJsonObject StickerManifest(const Call& call, const StickerArt& sticker) {
    // Dereferenced unchecked, so the sticker must be one of the server's own.
    const Design& design = *DesignOf(sticker.id);
    QJsonArray atlases;
    QJsonArray frames;
    for (int atlas = 0; atlas < design.framesPerAtlas.size(); ++atlas) {
        const QSize size = AtlasSize(design, atlas);
        atlases.append(
            Merged(File(call, design, u"atlas-%1"_s.arg(atlas)), {{"width", size.width()}, {"height", size.height()}}));
        for (int cell = 0; cell < design.framesPerAtlas[atlas]; ++cell) {
            // The frames are listed in playing order with the same cell arithmetic as AtlasPng:
            // cell 3 of the flag's first atlas lies at x 128, y 128. A still gives two empty
            // arrays.
            frames.append(QJsonObject{{"atlas", atlas},
                                      {"x", FramePixels * (cell % design.columns)},
                                      {"y", FramePixels * (cell / design.columns)},
                                      {"width", FramePixels},
                                      {"height", FramePixels},
                                      {"duration_ms", design.frameMs}});
        }
    }
    return {{"schema_version", 1},
            {"kind", sticker.kind},
            {"asset_version", sticker.assetVersion},
            {"preview", File(call, design, u"preview"_s)},
            {"atlases", atlases},
            {"frames", frames},
            {"loop", sticker.isLooping}};
}

void AddStickerArtRoutes(Router& router) {
    router.Add(u"GET /api/v1/stickers/{sticker}/assets/{version}"_s, Manifest);
    router.AddRaw(u"GET /stickers/files/{file}"_s, FileAnswer);
}

void MisstateStickerHash(DevServer& server, const QString& stickerId, bool isMisstated) {
    QStringList& misstated = server.State().misstatedStickerHashes;
    // Removing first keeps the id from being listed twice and also serves to switch the effect
    // off.
    misstated.removeAll(stickerId);
    if (isMisstated) {
        misstated.append(stickerId);
    }
}

void InflateStickerFiles(DevServer& server, const QString& stickerId, bool isInflated) {
    QStringList& inflated = server.State().inflatedStickers;
    inflated.removeAll(stickerId);
    if (isInflated) {
        inflated.append(stickerId);
    }
}

void StallStickerFiles(DevServer& server, const QString& stickerId) {
    // The path stops at the hyphen, which the preview and all atlases of the sticker have in
    // common.
    server.Override(u"GET"_s, FilesPath + stickerId + u'-', Silence{}, Repeat::UntilCleared);
}

const ChatMessage& StickerInRoom(DevServer& server, const Coach& coach, const QString& stickerId) {
    ChatRoom& room = LiveRoom(server, coach);
    // The id must be a known one, as StickerOf's result is dereferenced; member 0 is passed over
    // as in the other coaches' talk.
    const ChatMessage& message = WriteSticker(room, room.members.at(1), *StickerOf(stickerId), server.Now());
    server.Sockets().Publish();
    return message;
}

} // namespace devserver
