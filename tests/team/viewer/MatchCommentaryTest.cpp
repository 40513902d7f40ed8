/*
 * Checks the Persian text that match events, results and statistics are turned into. The event
 * table plays each row as an attack by the away side, so B is the team that each sentence may
 * name. Expected texts carry no direction marks, which Seen strips first; the layout test looks
 * for them instead.
 */
#include "team/viewer/MatchCommentary.h"

#include "foundation/text/Isolation.h"
#include "support/Testing.h"

namespace {

// Works on its own copy and drops the invisible first-strong isolate and pop-isolate characters,
// so that the table can hold plain text.
QString Seen(QString text) {
    return text.remove(u'\u2068').remove(u'\u2069');
}

// A log line in an unexpected form falls back to the team: lowercase "goal!" gives no scorer. The
// name "%2" must come through literally, so inserting names must not treat them as placeholders.
// An unknown type yields empty text.
TEST(MatchCommentaryTest, TellsEachEventWithTheNamesOfItsLogLine) {
    const struct {
        const char* type;
        const char* log;
        const char* text;
    } cases[]{
        {"goal", "  GOAL! Ali Rad scores for the away team\n", "گل! Ali Rad برای B"},
        {"goal", "goal! Ali scores for the away team", "گل! برای B"},
        {"corner", "", "کرنر برای B — دفع شد"},
        {"foul", "", "خطا — ضربه آزاد برای B"},
        {"miss", "", "موقعیت برای B — مهار شد"},
        {"chance", "", "موقعیت برای B — مهار شد"},
        {"neutral", "", "پاسکاری در میانه زمین"},
        {"yellow_card", "Yellow card for Ali", "کارت زرد برای Ali"},
        {"yellow_card", "", "کارت زرد برای B"},
        {"red_card", "RED CARD! %2 is sent off at once", "کارت قرمز! %2 اخراج شد — B ده نفره شد"},
        {"red_card", "SECOND YELLOW! Ali is sent off", "کارت زرد دوم و اخراج! Ali اخراج شد — B ده نفره شد"},
        {"red_card", "", "کارت قرمز — B ده نفره شد"},
        {"injury", "Ali goes down injured.", "Ali مصدوم شد و نمی‌تواند ادامه دهد"},
        {"injury", "No replacement available",
         "بازیکن جایگزین نیست — B با نفرات کمتر ادامه می‌دهد"},
        {"injury", "", "مصدومیت در B"},
        {"substitution", "Substitution for the away team: Ali replaces Sam", "تعویض در B: Ali به جای Sam"},
        {"substitution", "", "تعویض در B"},
        {"penalty", "Yellow card for Ali", ""},
    };
    for (const auto& [type, log, text] : cases) {
        const MatchEventDto event{
            .eventType = QString::fromUtf8(type), .attacker = u"away"_s, .logText = QString::fromUtf8(log)};
        EXPECT_EQ(Seen(MatchCommentary::FeedText(event, u"A"_s, u"B"_s)), QString::fromUtf8(text));
    }
}

TEST(MatchCommentaryTest, ANameKeepsItsOwnLayout) {
    EXPECT_TRUE(MatchCommentary::ResultLine(1, 0, u"1.5 FC"_s, {}).contains(Isolated(u"1.5 FC"_s)));
    EXPECT_EQ(MatchCommentary::ResultLine(1, 1, u"A"_s, u"B"_s), u"مساوی"_s);
}

TEST(MatchCommentaryTest, TheStatisticsNameCardsOnlyWhenThereWereAny) {
    EXPECT_EQ(MatchCommentary::StatsLine({1, 2, 3, 4, 5, 6}), u"شوت 1–2 · کرنر 3–4 · خطا 5–6"_s);
    // Yellows stay out at 0–0, while one red shows the pair as 0–1.
    EXPECT_EQ(MatchCommentary::StatsLine({.awayReds = 1}), u"شوت 0–0 · کرنر 0–0 · خطا 0–0 · قرمز 0–1"_s);
}

} // namespace
