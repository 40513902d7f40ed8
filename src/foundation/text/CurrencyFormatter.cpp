#include "foundation/text/CurrencyFormatter.h"

#include "foundation/text/CashTextGenerator.h"
#include "foundation/text/ReverseFields.h"
#include "platform/core/Strings.h"
#include "platform/values/NumberFormat.h"

#include <QRegularExpression>

namespace {

const QRegularExpression CommaGroupedNumber(uR"(\p{Nd}+(?:,\p{Nd}+)+)"_s);
const QRegularExpression PriceNumber(uR"(\p{Nd}+(?:[,\x{066C}]\p{Nd}+)*)"_s);

constexpr int RialsPerToman = 10;

} // namespace

bool CurrencyFormatter::IsCash(const QString& currencyCode) {
    return currencyCode.contains(u"cash", Qt::CaseInsensitive);
}

bool CurrencyFormatter::IsCoin(const QString& currencyCode) {
    return currencyCode.contains(u"coin", Qt::CaseInsensitive);
}

QString CurrencyFormatter::GetCurrencyName(const QString& currencyCode) {
    if (IsCash(currencyCode)) {
        return u"ارز"_s;
    }
    return IsCoin(currencyCode) ? u"سکه"_s : QString();
}

QString CurrencyFormatter::FormatAmount(Decimal amount, const QString& currencyCode) {
    return IsCash(currencyCode) ? CashTextGenerator::CashToText(amount) : amount.ToString();
}

QString CurrencyFormatter::GroupThousands(qint64 amount) {
    return NumberFormat::Grouped(amount);
}

QString CurrencyFormatter::FixPriceForRtl(const QString& price) {
    QString fixed = price;
    for (const QRegularExpressionMatch& number : CommaGroupedNumber.globalMatch(price)) {
        fixed.replace(number.capturedStart(), number.capturedLength(), ReverseFields(number.captured(), u','));
    }
    return fixed;
}

QString CurrencyFormatter::ConvertRialToToman(const QString& rialPrice) {
    QString price = rialPrice;
    const QRegularExpressionMatch number = PriceNumber.match(rialPrice);
    if (const std::optional<qint64> rials = TryParseAmount(number.captured())) {
        price.replace(number.capturedStart(), number.capturedLength(), GroupThousands(*rials / RialsPerToman));
    }
    // Stores spell the word with the Persian or with the Arabic yeh.
    return price.replace(u"ریال"_s, u"تومان"_s).replace(u"ريال"_s, u"تومان"_s);
}

std::optional<qint64> CurrencyFormatter::TryParseAmount(const QString& price) {
    bool isNumber = false;
    const qint64 amount = NormalizeDigits(PriceNumber.match(price).captured()).toLongLong(&isNumber);
    return isNumber ? std::optional(amount) : std::nullopt;
}

QString CurrencyFormatter::NormalizeDigits(const QString& value) {
    QString digits;
    for (const QChar character : value) {
        if ((character >= u'0' && character <= u'9') || (character >= u'۰' && character <= u'۹')) {
            digits += QChar(u'0' + character.digitValue());
        }
    }
    return digits;
}
