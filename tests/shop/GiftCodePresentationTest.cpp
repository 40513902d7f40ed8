/*
 * Checks the rules for a gift code as it is typed and the text shown once it has been redeemed.
 * Both are tested as tables of input and exact result, with the summaries built from parsed server
 * answers, so the wording and the line breaks are part of what is pinned down.
 */
#include "shop/gifts/GiftCodePresentation.h"

#include "foundation/text/Isolation.h"
#include "support/Testing.h"

namespace {

RedeemGiftCodeDto Gift(const QString& json) {
    return Json::Parse<RedeemGiftCodeDto>(json);
}

TEST(GiftCodePresentationTest, ACodeIsUpToSixtyFourAsciiLettersDigitsDashesAndUnderscoresWithinWhiteSpace) {
    // White space at the ends is dropped before the length is counted: the third case has 67
    // characters, of which 64 remain. Space inside a code is refused, and so are Persian and
    // Arabic digits, accented letters and the invisible U+200C, which isn't trimmed as white
    // space.
    const std::pair<QString, bool> cases[] = {
        {u"A"_s.repeated(64), true},
        {u"A"_s.repeated(65), false},
        {u" \t"_s + u"9"_s.repeated(64) + u"\n"_s, true},
        {u"  ab-CD_09 "_s, true},
        {u"-"_s, true},
        {u"AB CD"_s, false},
        {u"GIFT!"_s, false},
        {u"هدیه"_s, false},
        {u"۱۲۳۴"_s, false},
        {u"١٢٣"_s, false},
        {u"ÄBC"_s, false},
        {u"ABC\u200C"_s, false},
        {u"   "_s, false},
        {QString(), false},
    };
    for (const auto& [code, isValid] : cases) {
        EXPECT_EQ(GiftCodePresentation::IsValidCode(code), isValid) << qPrintable(code);
    }
}

TEST(GiftCodePresentationTest, TheSummaryListsTheRewardsAboveZeroThenTheNewCoinAndCashAfterAnEmptyLine) {
    // Amounts that aren't shortened keep the digits they were sent with: 2.50 doesn't become 2.5.
    // In the third case GEM finds its name under "gem", TICKET isn't in the wallet and KEY has an
    // empty name there, so the last two fall back to their codes. The heading for the new balance
    // stays even when no balance follows it.
    const std::pair<QString, QString> cases[] = {
        {uR"({"reward_package":{"items":[{"currency_code":"COIN","amount":500}]},)"
         R"("wallet":{"entries":[{"currency_code":"COIN","balance":1500}]}})"_s,
         u"500 سکه\n\nموجودی جدید\n1500 سکه"_s},
        // Nothing above zero, and a wallet with a currency that the balances leave out.
        {uR"({"reward_package":{"items":[{"currency_code":"COIN","amount":0},{"currency_code":"CASH","amount":-5}]},)"
         R"("wallet":{"entries":[{"currency_code":"GEM","balance":3},{"currency_code":"gold_cash","balance":2500000}]}})"_s,
         u"کد ثبت شد؛ هدیهٔ جدیدی برای دریافت نداشتید\n\nموجودی جدید\n5.2 میلیون ارز"_s},
        // A currency of no name of ours is named by the wallet, ignoring case, else by its code.
        {uR"({"reward_package":{"items":[{"currency_code":"GEM","amount":2.50},{"currency_code":"TICKET","amount":1},)"
         R"({"currency_code":"KEY","amount":4}]},"wallet":{"entries":[{"currency_code":"gem","currency_name":"الماس"},)"
         R"({"currency_code":"KEY","currency_name":""}]}})"_s,
         u"2.50 "_s + Isolated(u"الماس"_s) + u"\n"_s + u"1 "_s + Isolated(u"TICKET"_s) + u"\n4 "_s +
             Isolated(u"KEY"_s) + u"\n\nموجودی جدید"_s},
        {uR"({"code":"X"})"_s, u"کد ثبت شد؛ هدیهٔ جدیدی برای دریافت نداشتید\n\nموجودی جدید"_s},
    };
    for (const auto& [answer, summary] : cases) {
        // Compares the whole text, so a stray line break at the end would fail as well.
        EXPECT_EQ(GiftCodePresentation::FormatRewards(Gift(answer)), summary) << qPrintable(answer);
    }
}

} // namespace
