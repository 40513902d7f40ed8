#include "KitTest.h"
#include "ui/kit/text/RtlText.h"

#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <map>

namespace {

// In these tables "#" stands for a Persian word, so that an editor doesn't reorder them.
constexpr QChar Word = u'\u062F';

struct Case {
    QString text;
    QString seen;
};

QString WithAsciiDigits(QString text) {
    for (QChar& c : text) {
        c = c.isDigit() ? QChar(u'0' + c.digitValue()) : c;
    }
    return text;
}

class LabelTest : public KitTest {
protected:
    /// The glyphs that leave ink, from left to right, each named by the character that the font draws with it.
    QString Drawn(QString text, bool verbatim = false) {
        const auto& label = Show("Label {}", {{u"text"_s, text.replace(u'#', Word)}, {u"verbatim"_s, verbatim}});
        QTextLayout layout(label.property("glyphs").toString(), label.property("font").value<QFont>());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();

        const QString alphabet = text + u"()۰۱۲۳۴۵۶۷۸۹"_s;
        std::map<qreal, QChar> charactersByX;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QList<quint32> known = run.rawFont().glyphIndexesForString(alphabet);
            for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i) {
                const quint32 glyph = run.glyphIndexes().at(i);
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
        return drawn.replace(Word, u'#');
    }

    void ExpectSeen(const QList<Case>& cases, bool verbatim = false) {
        for (auto [text, seen] : cases) {
            EXPECT_EQ(WithAsciiDigits(Drawn(text, verbatim)), seen.remove(u' ')) << text.toStdString();
        }
    }
};

TEST_F(LabelTest, LaysSuccessiveNumbersOutFromRightToLeft) {
    ExpectSeen({
        {u"5.1 #"_s, u"# 1.5"_s},
        {u"000,250,1"_s, u"1,250,000"_s},
        {u"09:00:05:2"_s, u"2:05:00:09"_s},
        {u"1-3-2-4"_s, u"4-2-3-1"_s},
        {u"5.70 (+5.1)"_s, u"(1.5+) 70.5"_s},
        {u"2 – 1"_s, u"1 – 2"_s},
        {u"# ۵.۱۲"_s, u"12.5 #"_s},
    });
}

TEST_F(LabelTest, KeepsWhatBelongsToANumberWithIt) {
    ExpectSeen({
        {u"2/3"_s, u"2/3"_s},
        {u"45′"_s, u"45′"_s},
        {u"# 1\u066C250\u066B5"_s, u"1\u066C250\u066B5 #"_s},
        {u"-2"_s, u"-2"_s},
        {u"5.-1"_s, u"-1.5"_s},
        {u"# +20."_s, u".+20 #"_s},
    });
}

TEST_F(LabelTest, LeavesLatinStretchesAsTheyAre) {
    ExpectSeen({
        {u"x2"_s, u"x2"_s},
        {u"Ali 10"_s, u"Ali 10"_s},
        {u"No, version 1.25 (beta) is too old!"_s, u"No, version 1.25 (beta) is too old!"_s},
        {u"# Ali 10."_s, u".Ali 10 #"_s},
        {u"# (Ali) # 5.1"_s, u"1.5 # (Ali) #"_s},
        {u"Ali (GK): #"_s, u"# :Ali (GK)"_s},
    });
}

TEST_F(LabelTest, GivesOutsideTextTheStandardLayout) {
    const auto isolated = RtlText::Isolate;
    ExpectSeen({
        {isolated(u"1500.50"_s), u"1500.50"_s},
        {u"# "_s + isolated(u"26:05:09"_s) + u" 5.1"_s, u"1.5 26:05:09 #"_s},
        {isolated(u"# 12.5"_s) + u" 3"_s, u"3 12.5 #"_s},
        {isolated(u"Ali"_s) + u" 2 – 1 "_s + isolated(u"Reza"_s), u"Reza 1 – 2 Ali"_s},
        {isolated(u"\u2069 12.5 \u2066"_s) + u" 5.1"_s, u"1.5 12.5"_s},
    });
    ExpectSeen({{u"1500.50"_s, u"1500.50"_s}, {u"4-3-3 A"_s, u"4-3-3 A"_s}, {u"# 12.5"_s, u"12.5 #"_s}}, true);
}

TEST_F(LabelTest, DrawsPersianDigitsExceptInALatinStretch) {
    EXPECT_EQ(Drawn(u"Ali 10 # 7"_s), u"۷#Ali10"_s);
    EXPECT_EQ(Drawn(u"7 Ali 10"_s, true), u"۷Ali10"_s);
    EXPECT_EQ(Drawn(RtlText::Isolate(u"12"_s)), u"۱۲"_s);
}

TEST_F(LabelTest, NeverReadsMarkup) {
    const qreal plain = Show("Label { verbatim: true; text: 'A' }").implicitWidth();

    EXPECT_GT(Show("Label { verbatim: true; text: '<b>A</b>' }").implicitWidth(), 3 * plain);
}

TEST_F(LabelTest, AnIconIsFoundByItsWholeName) {
    EXPECT_EQ(Show("Icon { name: 'soccer' }").property("glyphs").toString(), u"\U000F04B8"_s);
    EXPECT_EQ(Show("Icon { name: 'star' }").property("glyphs").toString(), u"\U000F04CE"_s);
}

} // namespace
