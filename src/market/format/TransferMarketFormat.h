#pragma once

#include <QColor>
#include <QString>

/// The texts and colours in which every market screen shows a listing.
namespace TransferMarketFormat {

inline constexpr QColor CashGreen{56, 90, 0};
inline constexpr QColor CoinGold{90, 53, 0};

/// Trimmed and in capitals; empty for none.
QString Norm(const QString& text);

/// "GK", "DEF", "MID" or "ATT", by the first rule that fits; a position that none fits is a midfielder's.
QString BucketFromPosition(const QString& position);

/// Empty for anything but a bucket.
QString BucketLabel(const QString& bucket);

QString AgeLabel(int age);

/// Coins as plain digits, cash in words of scale.
QString Amount(qint64 raw, const QString& currency);
QColor AmountColor(const QString& currency);

} // namespace TransferMarketFormat
