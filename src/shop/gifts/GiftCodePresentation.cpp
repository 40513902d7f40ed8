/*
 * Checks a typed gift code and turns the answer to a redeemed one into the text of the result
 * popup. The wallet entries of that answer serve twice: first to name the currencies of the
 * rewards, then to list the new balances.
 */
#include "shop/gifts/GiftCodePresentation.h"

#include "foundation/text/CurrencyFormatter.h"
#include "foundation/text/Isolation.h"

namespace {

constexpr qsizetype MaxCodeLength = 64;

// ASCII ranges rather than QChar::isLetterOrNumber, which would also pass Persian letters and
// digits.
bool IsCodeCharacter(QChar character) {
    const char16_t unit = character.unicode();
    return (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z') || (unit >= u'0' && unit <= u'9') ||
           unit == u'-' || unit == u'_';
}

/// Our own name of coin and cash, else the wallet's name of the currency, else its code: those two as they came.
QString CurrencyName(const QString& code, const QList<WalletEntryDto>& entries) {
    if (QString name = CurrencyFormatter::GetCurrencyName(code); !name.isEmpty()) {
        return name;
    }
    const auto entry = std::ranges::find_if(entries, [&code](const WalletEntryDto& candidate) {
        return candidate.currencyCode.compare(code, Qt::CaseInsensitive) == 0;
    });
    // The test for end() comes first, so that the entry is read only when a match was found.
    return Isolated(entry == entries.end() || entry->currencyName.isEmpty() ? code : entry->currencyName);
}

} // namespace

bool GiftCodePresentation::IsValidCode(const QString& code) {
    const QString trimmed = code.trimmed();
    // The emptiness test is needed, since all_of is true for an empty text.
    return !trimmed.isEmpty() && trimmed.size() <= MaxCodeLength && std::ranges::all_of(trimmed, IsCodeCharacter);
}

QString GiftCodePresentation::FormatRewards(const RedeemGiftCodeDto& result) {
    // Without a wallet the list is empty: rewards then fall back on known names or codes, and no
    // balance follows the heading.
    const QList<WalletEntryDto> entries =
        result.wallet ? result.wallet->entries.value_or(QList<WalletEntryDto>()) : QList<WalletEntryDto>();
    QStringList lines;
    if (result.rewardPackage && result.rewardPackage->items) {
        for (const WalletRewardDto& reward : *result.rewardPackage->items) {
            if (reward.amount > 0) {
                lines.append(CurrencyFormatter::FormatAmount(reward.amount, reward.currencyCode) + u' ' +
                             CurrencyName(reward.currencyCode, entries));
            }
        }
    }
    if (lines.isEmpty()) {
        lines.append(u"کد ثبت شد؛ هدیهٔ جدیدی برای دریافت نداشتید"_s);
    }
    // The leading line break, added to the one from join, makes the empty line above the heading.
    lines.append(u"\nموجودی جدید"_s);
    for (const WalletEntryDto& entry : entries) {
        if (CurrencyFormatter::IsCoin(entry.currencyCode) || CurrencyFormatter::IsCash(entry.currencyCode)) {
            lines.append(CurrencyFormatter::FormatAmount(entry.balance, entry.currencyCode) + u' ' +
                         CurrencyFormatter::GetCurrencyName(entry.currencyCode));
        }
    }
    return lines.join(u'\n');
}
