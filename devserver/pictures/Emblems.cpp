/*
 * Draws club crests and tier badges from a number alone, so the same number gives the same
 * picture. Both call DrawShield, which lays down shadow and rim and then runs the caller's
 * function clipped to the inner field; the ball, star or trophy goes on top. Later shapes cover
 * earlier ones, so the order of the calls is part of the design.
 */
#include "devserver/pictures/Emblems.h"

#include "devserver/pictures/Canvas.h"
#include "devserver/pictures/Kit.h"

namespace devserver {
namespace {

const QColor Ink(0x14263a);
const QColor Shadow(0, 0, 0, 46);
const QColor Sheen(255, 255, 255, 30);

// CrestPng picks by remainder, so adding or removing an outline changes the crests of existing
// numbers.
constexpr const char* Outlines[]{
    "M 50 4 L 88 14 L 88 48 C 88 72 70 86 50 94 C 30 86 12 72 12 48 L 12 14 Z",
    "M 50 4 Q 68 16 88 13 C 92 56 82 80 50 94 C 18 80 8 56 12 13 Q 32 16 50 4 Z",
    "M 50 5 C 74 5 94 25 94 49 C 94 73 74 93 50 93 C 26 93 6 73 6 49 C 6 25 26 5 50 5 Z",
    "M 24 6 L 76 6 Q 78 17 88 18 L 88 58 C 88 78 64 84 50 94 C 36 84 12 78 12 58 L 12 18 Q 22 17 24 6 Z",
    "M 50 4 L 88 22 L 88 68 L 50 94 L 12 68 L 12 22 Z",
};

QPainterPath ShapeOf(Pattern pattern) {
    switch (pattern) {
    case Pattern::Stripes:
        // Three stripes with gaps as wide as themselves: 21 to 32.6, 44.2 to 55.8 and 67.4 to 79.
        // The middle one is its own mirror image, so it is added unpaired.
        return Paired(Box(21, 0, 11.6, 100)) + Box(44.2, 0, 11.6, 100);
    case Pattern::Chevron:
        return Path("M 0 24 L 50 52 L 100 24 L 100 44 L 50 72 L 0 44 Z");
    case Pattern::Halves:
        return Box(50, 0, 50, 100);
    case Pattern::Sash:
        return Path("M 82 0 L 100 0 L 100 14 L 18 96 L 0 96 L 0 82 Z");
    case Pattern::Hoops:
        return Box(0, 21, 100, 11) + Box(0, 43, 100, 11) + Box(0, 65, 100, 11);
    case Pattern::Quarters:
        return Box(50, 0, 50, 48) + Box(0, 48, 50, 52);
    case Pattern::Rays:
        // The tips reach far beyond the shield, and the clip in DrawShield cuts them into rays.
        return Star({50, 48}, 80, 15, 10);
    }
    // KitOf takes its remainder over the seven patterns, so it yields no other value. A new
    // pattern needs a case above.
    Q_UNREACHABLE();
}

void DrawBall(Canvas& canvas, QPointF centre, double radius) {
    const QPainterPath ball = Circle(centre, radius);
    canvas.Fill(ball.translated(0, 1.6), Shadow);
    canvas.Fill(ball, Qt::white);
    canvas.Within(ball, [&] {
        // With notches at 0.31 against tips at 0.38 the star's sides are almost straight, which
        // makes it a pentagon.
        const QPainterPath patch = Star({0, 0}, 0.38 * radius, 0.31 * radius);
        canvas.Fill(patch.translated(centre), Ink);
        for (int corner = 0; corner < 5; ++corner) {
            // The turn is applied first and the move to the centre second, so each of the five
            // steps of 72 degrees goes round the ball's own middle.
            const QTransform turn = QTransform::fromTranslate(centre.x(), centre.y()).rotate(72 * corner);
            // A box without width is a line from the rim to the centre.
            canvas.Stroke(turn.map(Box(0, -radius, 0, radius)), Ink, 0.06 * radius);
            // The outer patches sit just beyond the rim with a tip pointing inwards, and the clip
            // leaves only their inner part.
            canvas.Fill(turn.map(QTransform::fromTranslate(0, -1.04 * radius).rotate(180).map(patch)), Ink);
        }
    });
    canvas.Stroke(ball, Qt::white, 0.14 * radius);
}

void DrawShield(Canvas& canvas, const QPainterPath& outline, const QColor& rim,
                const std::function<void()>& drawField) {
    canvas.Stroke(outline.translated(0, 1.8), Shadow, 3.5);
    canvas.Fill(outline, rim);
    canvas.Stroke(outline, rim, 3);
    // Shrinking to 0.9 leaves the rim visible: an edge at x 12 moves in to 15.8.
    canvas.Within(Scaled(outline, 0.9, {50, 48}), [&] {
        drawField();
        canvas.Fill(Box(0, 0, 50, 100), Sheen);
    });
}

void DrawTrophy(Canvas& canvas, const QColor& metal) {
    const QPainterPath cup = Path("M 37 24 L 63 24 C 63 42 60 49 53 52 L 53 58 L 60 61 L 60 66 L 40 66 L 40 61 "
                                  "L 47 58 L 47 52 C 40 49 37 42 37 24 Z");
    canvas.Stroke(Paired(Path("M 37 29 L 30 29 Q 29 42 41 45")), metal, 3);
    canvas.Fill(cup, metal);
    canvas.Within(cup, [&] { canvas.Fill(Box(50, 0, 50, 100), metal.darker(116)); });
    canvas.Fill(Star({50, 36}, 6.5, 2.9), Qt::white);
}

} // namespace

QByteArray CrestPng(unsigned kitNumber) {
    const Kit kit = KitOf(kitNumber);
    Canvas canvas;
    // Outline, centre, colours and pattern repeat every 5, 3, 11 and 7 numbers. These share no
    // factor, so a whole crest returns only after 1,155. Number 8 gets the fourth outline, the
    // star and Chevron.
    DrawShield(canvas, Path(Outlines[kitNumber % std::size(Outlines)]), Qt::white, [&] {
        canvas.Fill(Box(0, 0, 100, 100), kit.main);
        canvas.Fill(ShapeOf(kit.pattern), kit.second);
    });
    if (kitNumber % 3 == 2) {
        canvas.Fill(Circle({50, 49.6}, 19), Shadow);
        canvas.Fill(Circle({50, 48}, 19), Qt::white);
        canvas.Fill(Circle({50, 48}, 16), Ink);
        canvas.Fill(Star({50, 48.5}, 12.5, 5.4), QColor(0xf6c430));
    } else {
        DrawBall(canvas, {50, 48}, 16.5);
    }
    return canvas.ToPng();
}

QByteArray BadgePng(unsigned tier) {
    static constexpr std::pair<QRgb, QRgb> Colours[]{
        {0xe59a5c, 0x1c6b45}, {0xdbe4ec, 0x1f5c9e}, {0xf8c637, 0x9c1f2e}, {0x8fe6f7, 0x3b2a7d}};
    // Tiers wrap round: tier 3 has four stars and tier 4 has one again.
    const int stars = int(tier % std::size(Colours)) + 1;
    const auto [metal, field] = Colours[stars - 1];
    Canvas canvas;
    DrawShield(canvas, Star({50, 48}, 45, 40, 14), metal, [&] { canvas.Fill(Circle({50, 48}, 34.5), field); });
    DrawTrophy(canvas, metal);
    // The ribbon ends come before the bar, which covers their inner edges.
    canvas.Fill(Paired(Path("M 8 76 L 26 76 L 26 91 L 8 91 L 13 83.5 Z")), QColor(field).darker(150));
    canvas.Fill(Box(19, 71, 62, 16), Ink);
    canvas.Stroke(Box(19, 71, 62, 16), metal, 1.6);
    for (int star = 0; star < stars; ++star) {
        // Centres the row: four stars stand at x 30.5, 43.5, 56.5 and 69.5, a single one at 50.
        canvas.Fill(Star({50 + 13 * (star - (stars - 1) / 2.0), 79.4}, 5.6, 2.5), metal);
    }
    return canvas.ToPng();
}

} // namespace devserver
