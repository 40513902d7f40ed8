/*
 * Reads back what a label draws by laying its text out again in the label's font and looking each
 * glyph up among those of a known alphabet. A second helper evens out digits, so that texts can be
 * compared whichever digits they use.
 */
#include "support/DrawnText.h"

#include <QFont>
#include <QGlyphRun>
#include <QPainterPath>
#include <QQuickItem>
#include <QRawFont>
#include <QTextLayout>

#include <map>

QString DrawnText(const QQuickItem& label, const QString& alphabet) {
    QTextLayout layout(label.property("glyphs").toString(), label.property("font").value<QFont>());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();

    // Sorted by x, since the order of glyphs within and between runs needn't be the order on the
    // screen, as in right-to-left text.
    std::map<qreal, QChar> charactersByX;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        // Glyph indexes mean something only within one font, and a fallback font gives a run of
        // its own, so the alphabet is looked up anew for each run.
        const QList<quint32> known = run.rawFont().glyphIndexesForString(alphabet);
        for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i) {
            const quint32 glyph = run.glyphIndexes().at(i);
            // A glyph without an outline, such as a space, leaves no ink and is passed over.
            if (!run.rawFont().pathForGlyph(glyph).isEmpty()) {
                charactersByX[run.positions().at(i).x()] =
                    known.contains(glyph) ? alphabet[known.indexOf(glyph)] : u'?';
            }
        }
    }
    QString drawn;
    for (const auto& [x, character] : charactersByX) {
        drawn += character;
    }
    return drawn;
}

QString WithAsciiDigits(QString text) {
    for (QChar& c : text) {
        // digitValue() knows the digits of other scripts: "۵" gives 5 and becomes "5".
        c = c.isDigit() ? QChar(u'0' + c.digitValue()) : c;
    }
    return text;
}
