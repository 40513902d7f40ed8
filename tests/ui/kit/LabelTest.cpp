#include "KitTest.h"
#include "support/DrawnText.h"
#include "ui/kit/text/RtlText.h"

#include <QElapsedTimer>

namespace {

// In these tables "#" stands for a Persian word, so that an editor doesn't reorder them.
constexpr QChar Word = u'\u062F';

struct Case {
    QString text;
    QString seen;
};

class LabelTest : public KitTest {
protected:
    /// The glyphs that leave ink, from left to right, each named by the character that the font draws with it.
    QString Drawn(QString text, bool verbatim = false) {
        const auto& label = Show("Label {}", {{u"text"_s, text.replace(u'#', Word)}, {u"verbatim"_s, verbatim}});
        return DrawnText(label, text + u"()۰۱۲۳۴۵۶۷۸۹"_s).replace(Word, u'#');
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

// An outside text of a million characters, in a label that elides it, appears within a frame and looks as the whole
// text would: only what can't be seen is left out.
TEST_F(LabelTest, ShapesOnlyWhatALongTextCanShow) {
    const QString name = u"سروش پارسیِ "_s;
    const QString latin = u"Soroush Parsi "_s;
    struct Long {
        QString text;
        bool verbatim;
        QByteArray options;
        // The whole text takes 0.6 s and more; a frame's worth of work passes well within this on a loaded machine.
        // Fitting the size lays the text out again and again.
        qint64 budgetMs;
    };
    const QList<Long> cases{
        {name, true, "size: 11", 100},
        {latin, true, "size: 11", 100},
        {name + u"12 "_s, false, "size: 11", 100},
        {name, true, "size: 11; wraps: true; maximumLineCount: 3", 100},
        {name, true, "size: 20; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 8", 1000},
    };
    for (const auto& [unit, verbatim, options, budgetMs] : cases) {
        const QByteArray common = "x: 20; width: 200; " + options;
        QQuickItem& label = Show("Label { " + common + " }", {{u"verbatim"_s, verbatim}});
        const QString million = unit.repeated(1'000'000 / unit.size());
        QElapsedTimer timer;
        timer.start();
        label.setProperty("text", million);
        EXPECT_TRUE(label.property("truncated").toBool());
        EXPECT_LT(timer.elapsed(), budgetMs) << options.toStdString();
        EXPECT_LT(label.property("glyphs").toString().size(), 5'000);
        const QImage shown = Draw();

        // The same text in full, long enough to elide and short enough to shape.
        const QString whole = RtlText::Arrange(unit.repeated(20'000 / unit.size()), verbatim, qInf());
        QByteArray plain = common;
        plain.replace("size:", "font.pixelSize:").replace("wraps: true", "wrapMode: Text.Wrap");
        Show("Glyphs { font.family: Theme.fontFamily; color: Theme.ink; horizontalAlignment: Text.AlignRight; "
             "elide: Text.ElideRight; " +
                 plain + " }",
             {{u"glyphs"_s, whole}});
        EXPECT_EQ(Draw(), shown) << options.toStdString();
    }
}

TEST_F(LabelTest, CutsALongTextBetweenClusters) {
    const QString accented = u"e\u0301"_s;
    const QString emoji = u"\U0001F600"_s;
    for (const QString& cluster : {accented, emoji, u"\u0628\u0650\u200C"_s}) {
        const QString shown = RtlText::Arrange(cluster.repeated(10'000), true, 10);
        ASSERT_TRUE(shown.endsWith(u'\u2026'));
        EXPECT_LT(shown.size(), 1'000);
        EXPECT_EQ(cluster.repeated(10'000).first(shown.size() - 1), shown.chopped(1));
        EXPECT_EQ((shown.size() - 1) % cluster.size(), 0) << cluster.toStdString();
    }
    EXPECT_EQ(RtlText::Arrange(u"Ali"_s, true, 1), u"Ali"_s);
}

TEST_F(LabelTest, AnIconIsFoundByItsWholeName) {
    EXPECT_EQ(Show("Icon { name: 'soccer' }").property("glyphs").toString(), u"\U000F04B8"_s);
    EXPECT_EQ(Show("Icon { name: 'star' }").property("glyphs").toString(), u"\U000F04CE"_s);
}

} // namespace
