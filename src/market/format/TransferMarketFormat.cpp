/*
 * Gives market screens one wording and colouring for positions, ages and amounts. Positions and
 * bucket names are normalised before they are compared, so case and outer spaces don't matter;
 * amounts and their colours both turn on whether the currency is the coin.
 */
#include "market/format/TransferMarketFormat.h"

#include "foundation/text/CashTextGenerator.h"
#include "foundation/text/CurrencyFormatter.h"
#include "platform/core/Strings.h"

#include <QHash>
#include <QStringList>

namespace TransferMarketFormat {

namespace {

bool StartsWithAny(const QString& text, const QStringList& prefixes) {
    return std::ranges::any_of(prefixes, [&text](const QString& prefix) { return text.startsWith(prefix); });
}

bool ContainsAny(const QString& text, const QStringList& parts) {
    return std::ranges::any_of(parts, [&text](const QString& part) { return text.contains(part); });
}

} // namespace

QString Norm(const QString& text) {
    return text.trimmed().toUpper();
}

// The forwards are tried before the defenders, so that a wing-back counts as an attacker.
QString BucketFromPosition(const QString& position) {
    // The order of the tests decides: "LWB" starts with "LW" and contains no earlier match, so it
    // lands in "ATT" before the defenders are looked at, while "LB" falls through to "DEF". "CDM"
    // fits no rule and ends as "MID", like an empty position.
    const QString norm = Norm(position);
    if (norm.isEmpty()) {
        return u"MID"_s;
    }
    if (norm == u"GK" || norm.contains(u"GOAL")) {
        return u"GK"_s;
    }
    if (StartsWithAny(norm, {u"ST"_s, u"CF"_s, u"LW"_s, u"RW"_s}) ||
        ContainsAny(norm, {u"FORWARD"_s, u"STRIK"_s, u"WING"_s})) {
        return u"ATT"_s;
    }
    if (StartsWithAny(norm, {u"CB"_s, u"LB"_s, u"RB"_s, u"WB"_s, u"SW"_s}) ||
        ContainsAny(norm, {u"BACK"_s, u"DEFEN"_s})) {
        return u"DEF"_s;
    }
    return u"MID"_s;
}

QString BucketLabel(const QString& bucket) {
    static const QHash<QString, QString> labels = {
        {u"GK"_s, u"دروازه‌بان"_s}, {u"DEF"_s, u"مدافع"_s}, {u"MID"_s, u"هافبک"_s}, {u"ATT"_s, u"مهاجم"_s}};
    // An unknown bucket yields the hash's default, an empty string.
    return labels.value(Norm(bucket));
}

QString AgeLabel(int age) {
    return u"%1 ساله"_s.arg(age);
}

QString Amount(qint64 raw, const QString& currency) {
    return CurrencyFormatter::IsCoin(currency) ? QString::number(raw) : CashTextGenerator::CashToText(raw);
}

QColor AmountColor(const QString& currency) {
    return CurrencyFormatter::IsCoin(currency) ? CoinGold : CashGreen;
}

} // namespace TransferMarketFormat
