/*
 * Draws footballers and coaches whose features are picked by a Dice made from the name. Each
 * portrait is painted from back to front: clothes, neck, then DrawHead with ears, face, beard,
 * hair and features. One Dice is passed through all of these, so adding or moving a pick can
 * change the faces of existing names.
 */
#include "devserver/pictures/Portraits.h"

#include "devserver/pictures/Canvas.h"
#include "devserver/world/Dice.h"

namespace devserver {
namespace {

constexpr QRgb Skins[]{0xf6d0ae, 0xf0c29b, 0xe8b287, 0xdca173, 0xc98b5c, 0xa96f45};
// The darkest colour stands twice and so holds two of the six places.
constexpr QRgb YoungHair[]{0x1d1715, 0x1d1715, 0x2e201a, 0x40291b, 0x4f311b, 0x63391a};
constexpr QRgb OlderHair[]{0x1d1715, 0x2e201a, 0x4a3020, 0x6f7178, 0xb4b8bf};
constexpr QRgb Jackets[]{0x1b2f4e, 0x2f3742, 0x5b2333, 0x1f4a44};
constexpr QRgb Ties[]{0xe03b3b, 0xf2b01e, 0x2b7fd0, 0x5e9e22};
constexpr QRgb Grounds[]{0x4aa3ef, 0x7cc243, 0xf5b942, 0xa889ec, 0x3cc3bd, 0xf4876a};

// The three heads share the same crown and the width from 30 to 70 and differ only towards the
// chin, so that any haircut, ear or brow fits any of them.
constexpr const char* Heads[]{
    "M 30 36 C 30 10 70 10 70 36 L 70 46 C 70 60 60 69 50 69 C 40 69 30 60 30 46 Z",
    "M 30 36 C 30 10 70 10 70 36 L 69.5 50 C 69 61 59 69 50 69 C 41 69 31 61 30.5 50 Z",
    "M 30 36 C 30 10 70 10 70 36 L 70 44 C 69 57 58 70 50 70 C 42 70 31 57 30 44 Z",
};

// Each outline begins and ends just outside the head's sides at 30 and 70, so no skin shows beside
// the hair.
constexpr const char* Haircuts[]{
    // Cropped, parted, quiff, spiky, curly, fringe, receding.
    "M 29 43 C 24 18 36 11 50 11 C 64 11 76 18 71 43 L 68 42 L 66 29 Q 50 23 34 29 L 32 42 Z",
    "M 29 44 C 22 20 33 9 50 9 C 68 8 78 20 71 44 L 68 42 Q 67 32 62 25 Q 50 34 34 32 L 32 42 Z",
    "M 29 43 C 26 30 26 22 31 17 C 33 6 52 7 66 4 Q 67 8 66 12 C 75 17 74 30 71 43 L 68 42 L 66 28 "
    "Q 50 21 34 29 L 32 42 Z",
    "M 29 43 L 27 24 L 25 18 L 32 17 L 32 9 L 40 12 L 44 5 L 50 10 L 57 5 L 60 12 L 68 9 L 68 17 L 75 18 L 73 24 "
    "L 71 43 L 68 42 L 66 29 Q 50 24 34 29 L 32 42 Z",
    "M 29 44 Q 22 39 25 32 Q 20 24 27 19 Q 27 10 37 10 Q 42 3 50 7 Q 58 3 63 10 Q 73 10 73 19 Q 80 24 75 32 "
    "Q 78 39 71 44 L 67 33 Q 62 33 61 28 Q 55 32 50 27 Q 45 32 39 28 Q 38 33 33 33 Z",
    "M 28 47 C 21 20 34 9 50 9 C 66 9 79 20 72 47 L 68 42 L 66 31 L 61 33 L 58 28 L 52 33 L 48 28 L 42 33 L 39 29 "
    "L 34 33 L 32 42 Z",
    "M 29 43 C 26 20 37 14 50 14 C 63 14 74 20 71 43 L 68 42 Q 68 27 62 22 Q 50 28 38 22 Q 32 27 32 42 Z",
};

// Runs past the lower edge at 100, so that the smoothed outline leaves no gap there.
const QPainterPath Shoulders = Path("M 11 101 C 11 83 24 78 40 73 L 60 73 C 76 78 89 83 89 101 Z");
const QPainterPath Neckline = Path("M 40.5 72.5 Q 43 80 50 85 Q 57 80 59.5 72.5");

void DrawNeck(Canvas& canvas, const QColor& skin) {
    // Starts at y 60, above the chin at about 69, so the head drawn later hides the join.
    canvas.Fill(Path("M 42 60 L 58 60 L 59 73 Q 57 80 50 85 Q 43 80 41 73 Z"), skin.darker(113));
}

void DrawBeard(Canvas& canvas, Dice& dice, const QPainterPath& head, QColor hair) {
    // The second subpath lies inside the first and becomes a hole under the path's default
    // odd-even fill, which leaves the mouth free.
    const QPainterPath jaw = Path("M 26 42 L 32 42 Q 34 54 41 54.5 Q 50 51 59 54.5 Q 66 54 68 42 L 74 42 L 74 80 "
                                  "L 26 80 Z M 42.5 58 Q 50 55.5 57.5 58 Q 57 63 50 63 Q 43 63 42.5 58 Z");
    switch (dice.Between(0, 6)) {
    case 0:
    case 1:
        // The clip is a little larger than the head, so a full beard stands out below it: a chin
        // at 69 moves to 70.95.
        canvas.Within(Scaled(head, 1.05, {50, 30}), [&] { canvas.Fill(jaw, hair); });
        break;
    case 2:
        // Stubble is the same jaw, mostly see-through and kept inside the face. The colour is
        // passed by value, so the caller's hair stays opaque.
        hair.setAlpha(60);
        canvas.Within(head, [&] { canvas.Fill(jaw, hair); });
        break;
    case 3:
        canvas.Fill(Path("M 40.5 57.5 Q 43 51.5 50 53.5 Q 57 51.5 59.5 57.5 Q 54 56 50 56.2 Q 46 56 40.5 57.5 Z"),
                    hair);
        break;
    default:
        break;
    }
}

void DrawHead(Canvas& canvas, Dice& dice, const QColor& skin, const QColor& hair) {
    const QPainterPath head = Path(dice.Pick(Heads));
    // The ears come before the face, which covers their inner halves.
    canvas.Fill(Paired(Ellipse({29.5, 45}, 3.8, 5.2)), skin.darker(107));
    canvas.Fill(head, skin);
    canvas.Within(head, [&] { canvas.Fill(Path("M 62 10 Q 70 50 52 72 L 80 72 L 80 10 Z"), skin.darker(105)); });
    DrawBeard(canvas, dice, head, hair);
    canvas.Fill(Path(dice.Pick(Haircuts)), hair);

    // Left brows only; the right one is the mirror image.
    const char* brows[]{"M 37.5 37.6 Q 41 35.4 45.5 37", "M 37.5 36.6 L 45.5 37.6",
                        "M 37.5 37.5 Q 41.5 34.6 45.5 36.4"};
    canvas.Stroke(Paired(Path(dice.Pick(brows))), hair.darker(115), dice.Between(1.7, 2.5));
    canvas.Fill(Paired(Ellipse({41.6, 43}, 2.1, 2.5)), QColor(0x241a17));
    // Not mirrored: both glints sit 0.7 to the right of their pupils, as if lit from one side.
    canvas.Fill(Circle({42.3, 42.1}, 0.7) + Circle({59.1, 42.1}, 0.7), Qt::white);
    canvas.Stroke(Path("M 47.4 50.4 Q 50 52.6 52.6 50.4"), skin.darker(128), 1.4);
    if (dice.Chance(0.45)) {
        canvas.Fill(Path("M 44 57.8 Q 50 58.8 56 57.8 Q 54.5 62.2 50 62.2 Q 45.5 62.2 44 57.8 Z"), Qt::white);
    } else {
        canvas.Stroke(Path("M 45 58.8 Q 50 62 55 58.8"), QColor(0x8d4234), 1.5);
    }
}

} // namespace

QByteArray FootballerPng(const QString& name, const Kit& kit) {
    Dice dice(name);
    const QColor skin = dice.Pick(Skins);
    Canvas canvas;
    canvas.Fill(Shoulders, kit.main);
    canvas.Within(Shoulders, [&] {
        // Stripes show as three bars, at 27 to 36, 45.5 to 54.5 and 64 to 73. Any other pattern
        // only colours the sleeves.
        if (kit.pattern == Pattern::Stripes) {
            canvas.Fill(Paired(Box(27, 70, 9, 31)) + Box(45.5, 70, 9, 31), kit.second);
        } else {
            canvas.Fill(Paired(Path("M 0 70 L 22 70 Q 28 88 25 101 L 0 101 Z")), kit.second);
        }
    });
    DrawNeck(canvas, skin);
    // Drawn after the neck, whose lower edge it trims.
    canvas.Stroke(Neckline, Qt::white, 2.8);
    DrawHead(canvas, dice, skin, dice.Pick(YoungHair));
    return canvas.ToPng();
}

QByteArray CoachPng(const QString& name) {
    Dice dice(name);
    const QColor skin = dice.Pick(Skins);
    const QColor jacket = dice.Pick(Jackets);
    const QColor ground = dice.Pick(Grounds);
    Canvas canvas;
    canvas.Fill(Box(0, 0, 100, 100), ground);
    canvas.Fill(Circle({50, 50}, 42), ground.lighter(114));
    canvas.Fill(Shoulders, jacket);
    DrawNeck(canvas, skin);
    canvas.Fill(Path("M 41 71 L 50 79 L 59 71 L 62 74 L 55 101 L 45 101 L 38 74 Z"), Qt::white);
    canvas.Fill(Path("M 50 79 L 53.5 82.5 L 52 85.5 L 54.5 101 L 45.5 101 L 48 85.5 L 46.5 82.5 Z"), dice.Pick(Ties));
    // The lapels come after shirt and tie, so they overlap the shirt's edges.
    canvas.Fill(Paired(Path("M 39 73 L 47 101 L 41 101 L 31 86 L 35 83 L 31 77 Z")), jacket.lighter(135));
    DrawHead(canvas, dice, skin, dice.Pick(OlderHair));
    // Glasses go over the finished face, and being decided last they do not disturb the other
    // picks. The lenses end at 47.3 and 52.7, exactly where the bridge starts and stops.
    if (dice.Chance(0.3)) {
        canvas.Stroke(Paired(Ellipse({41.3, 43.4}, 6, 4.8)), QColor(0x1d2733), 1.4);
        canvas.Stroke(Path("M 47.3 42.6 Q 50 41 52.7 42.6"), QColor(0x1d2733), 1.4);
    }
    return canvas.ToPng();
}

} // namespace devserver
