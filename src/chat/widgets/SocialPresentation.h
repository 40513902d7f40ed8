#pragma once

#include "chat/api/ChatRecords.h"
#include "platform/core/Strings.h"

#include <QDate>

#include <exception>
#include <optional>

/// The chat's own texts: counts, prices, message times and dates, snippets, and the words for every failure. Numbers
/// and clock times are written for the game's right-to-left label; what a coach wrote goes through `AsWritten`.
namespace SocialPresentation {

/// Texts of a failed chat request, by what went wrong.
namespace ErrorText {
inline const QString Connection = u"ارتباط برقرار نشد؛ دوباره تلاش کن."_s;
inline const QString SessionChanged = u"نشستت تغییر کرده است؛ دوباره وارد بازی شو."_s;
inline const QString VersionConflict = u"پیام تغییر کرده است؛ آخرین نسخه را دوباره بررسی کن."_s;
inline const QString Muted = u"امکان ارسال پیام برای این حساب موقتاً بسته شده است."_s;
inline const QString WritesDisabled =
    u"گفت‌وگو فعلاً فقط خواندنی است؛ پیام ارسال نشد."_s;
inline const QString Archived =
    u"این لیگ تمام شده است؛ گفت‌وگو فقط خواندنی است."_s;
inline const QString NotMember = u"این گفت‌وگو مربوط به یکی از لیگ‌های تو نیست."_s;
inline const QString SocialDisabled = u"گفت‌وگوی لیگ فعلاً در دسترس نیست."_s;
inline const QString InsufficientFunds = u"موجودی این ارز برای خرید کافی نیست."_s;
inline const QString PriceChanged = u"قیمت تغییر کرده است؛ قیمت تازه را بررسی کن."_s;
inline const QString CannotReportSelf =
    u"نمی‌توانی پیام یا حساب خودت را گزارش کنی."_s;
inline const QString RateLimited = u"کمی صبر کن و دوباره تلاش کن."_s;
inline const QString SignInAgain = u"برای ادامه دوباره وارد بازی شو."_s;
inline const QString Forbidden = u"در حال حاضر امکان انجام این کار را نداری."_s;
} // namespace ErrorText

/// What a deleted or moderated message shows in its place.
inline const QString RemovedText = u"پیام حذف شد"_s;
/// Who wrote a message whose author has no name.
inline const QString UnnamedAuthor = u"مربی"_s;

/// The value, or 0 for less, in Latin digits.
QString Count(int value);

/// An amount with its unit: cash in words, any other currency with its thousands grouped for the label.
QString Price(qint64 amount, const QString& currency);

/// The local clock time of a server time, minutes first for the label; empty when it is no time.
QString MessageTime(const QString& iso);

/// The local calendar day of a server time.
std::optional<QDate> MessageDate(const QString& iso);

/// The caption of the row above a day's messages: the weekday within the last week, else the solar date.
QString MessageDateLabel(QDate date, QDate today);

/// The message in one text, cut to `max` characters and an ellipsis; none cuts nothing.
QString Snippet(const std::optional<MessageDto>& message, std::optional<int> max = std::nullopt);

/// The words for a failed chat request.
QString Error(const std::exception_ptr& error);

/// What a coach wrote, for the game's label: each line keeps its own standard layout within the right-to-left
/// paragraph, as plain text; in a Persian line each number keeps its digits as typed, "18:30" and "-5" alike, and the
/// numbers of a score "3-1" follow the line from right to left.
QString AsWritten(const QString& text);

} // namespace SocialPresentation
