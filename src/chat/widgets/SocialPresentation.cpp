/*
 * Builds the texts that the chat shows, from errors, times and prices to messages prepared for
 * right-to-left display. Error picks its words by the refusal's code first and its HTTP status
 * second. AsWritten goes line by line: NumberEnd finds each number, WithNumbersAsTyped wraps it
 * where the surrounding text runs right to left, and the line then gets an isolate of its own. No
 * state is kept between calls, so they can come in any order.
 */
#include "chat/widgets/SocialPresentation.h"

#include "chat/api/SocialApiException.h"
#include "foundation/text/CurrencyFormatter.h"
#include "foundation/text/Isolation.h"
#include "foundation/text/PersianDateFormatter.h"
#include "foundation/text/RtlCountdownFormatter.h"

#include <QCalendar>
#include <QDateTime>

namespace SocialPresentation {

namespace {

constexpr QChar Ellipsis = u'\u2026';
constexpr QStringView Signs = u"+-";
// Between two digits these keep a number whole, as "18:30", "1,250" or "2/3". A hyphen parts two numbers, so that a
// score "3-1" in a Persian sentence reads from right to left, its first number first, as the game's own scores do.
constexpr QStringView Joiners = u":.,/\u066B\u066C";

// Several codes share one text, and a code listed here wins over the status: "user_muted" with
// status 403 shows the muted text, not the general refusal.
const QHash<QString, QString> TextsByCode{
    {u"session_expired"_s, ErrorText::SessionChanged},
    {u"session_changed"_s, ErrorText::SessionChanged},
    {u"version_conflict"_s, ErrorText::VersionConflict},
    {u"message_version_conflict"_s, ErrorText::VersionConflict},
    {u"chat_muted"_s, ErrorText::Muted},
    {u"user_muted"_s, ErrorText::Muted},
    {u"chat_disabled"_s, ErrorText::WritesDisabled},
    {u"writes_disabled"_s, ErrorText::WritesDisabled},
    {u"chat_archived"_s, ErrorText::Archived},
    {u"room_archived"_s, ErrorText::Archived},
    {u"chat_not_member"_s, ErrorText::NotMember},
    {u"social_disabled"_s, ErrorText::SocialDisabled},
    {u"insufficient_funds"_s, ErrorText::InsufficientFunds},
    {u"insufficient_balance"_s, ErrorText::InsufficientFunds},
    {u"price_changed"_s, ErrorText::PriceChanged},
    {u"cannot_report_self"_s, ErrorText::CannotReportSelf},
    {u"rate_limited"_s, ErrorText::RateLimited},
};

QString ErrorOf(const SocialApiException& error) {
    if (const auto text = TextsByCode.constFind(error.Code()); text != TextsByCode.cend()) {
        return *text;
    }
    switch (error.StatusCode()) {
    case 401:
        return ErrorText::SignInAgain;
    case 403:
        return ErrorText::Forbidden;
    case 429:
        return ErrorText::RateLimited;
    default:
        return ErrorText::Connection;
    }
}

// The parse shared by MessageTime and MessageDate. Text that is no instant gives nothing, which
// the first turns into an empty string and the second into no date.
std::optional<QDateTime> LocalTime(const QString& iso) {
    const std::optional<Instant> instant = Instant::Parse(iso);
    return instant ? std::optional(instant->ToLocal()) : std::nullopt;
}

// The bounds check lets callers ask about a place past the end of the line.
bool IsDigitAt(QStringView text, qsizetype index) {
    return index >= 0 && index < text.size() && text[index].isDigit();
}

/// Where the number that starts at `start` ends; `start` itself when none starts there.
qsizetype NumberEnd(QStringView line, qsizetype start) {
    // A sign belongs to the number only before a digit and not right after a letter or digit. So
    // "-5" is one number, while "3-1" gives 3, a hyphen on its own, and 1. `start` must lie inside
    // the line.
    const bool isSigned = Signs.contains(line[start]) && IsDigitAt(line, start + 1) &&
                          (start == 0 || !line[start - 1].isLetterOrNumber());
    if (!isSigned && !line[start].isDigit()) {
        return start;
    }
    qsizetype end = start + 1;
    // A joiner is taken only when a digit follows it: "18:30" is read to its end at 5, but "5."
    // ends at 1 and leaves the full stop to the sentence.
    while (IsDigitAt(line, end) || (end + 1 < line.size() && Joiners.contains(line[end]) && IsDigitAt(line, end + 1))) {
        ++end;
    }
    return end;
}

bool IsStrong(QChar::Direction direction) {
    return direction == QChar::DirL || direction == QChar::DirR || direction == QChar::DirAL;
}

/// Whether the line's first strong character runs from right to left, as its paragraph then does.
bool StartsRightToLeft(QStringView line) {
    const auto strong = std::ranges::find_if(line, [](QChar c) { return IsStrong(c.direction()); });
    // Persian letters have the direction DirAL and not DirR, so the test is for anything strong
    // other than DirL. A line without strong characters counts as left to right.
    return strong != line.end() && strong->direction() != QChar::DirL;
}

// In a right-to-left sentence each number gets an isolate of its own, in which it runs left to right as it was typed,
// a sign and its digits together, "18:30" whole; the numbers themselves follow the sentence from right to left.
QString WithNumbersAsTyped(QStringView line) {
    QString result;
    // Holds the direction of the last strong character passed, and before the first one that of
    // the line. A number after a Latin word in a Persian line therefore stays bare, and one after
    // the next Persian letter is wrapped again.
    bool followsRightToLeft = StartsRightToLeft(line);
    for (qsizetype position = 0; position < line.size();) {
        if (const qsizetype end = NumberEnd(line, position); end > position) {
            const QStringView number = line.sliced(position, end - position);
            result += followsRightToLeft ? LeftToRightIsolate + number.toString() + PopIsolate : number.toString();
            position = end;
            continue;
        }
        if (const QChar::Direction direction = line[position].direction(); IsStrong(direction)) {
            followsRightToLeft = direction != QChar::DirL;
        }
        result += line[position++];
    }
    return result;
}

} // namespace

QString Count(int value) {
    return QString::number(std::max(0, value));
}

QString Price(qint64 amount, const QString& currency) {
    const bool isCash = CurrencyFormatter::IsCash(currency);
    const QString number =
        isCash ? CurrencyFormatter::FormatAmount(Decimal(amount), currency) : CurrencyFormatter::GroupThousands(amount);
    // A currency that is neither coin nor cash shows its own code as the unit.
    const QString unit = CurrencyFormatter::IsCoin(currency) ? u"سکه"_s : isCash ? u"ارز"_s : currency;
    return CurrencyFormatter::FixPriceForRtl(number + u' ' + unit);
}

QString MessageTime(const QString& iso) {
    const std::optional<QDateTime> time = LocalTime(iso);
    return time ? RtlCountdownFormatter::ReverseForRtl(time->toString(u"HH:mm"_s)) : QString();
}

std::optional<QDate> MessageDate(const QString& iso) {
    const std::optional<QDateTime> time = LocalTime(iso);
    return time ? std::optional(time->date()) : std::nullopt;
}

QString MessageDateLabel(QDate date, QDate today) {
    // The count is 0 for today and 6 for six days ago. At 7 the weekday would be today's name
    // again, and a future day counts below 0, so both get the solar date.
    if (const qint64 days = date.daysTo(today); days >= 0 && days <= 6) {
        return PersianDateFormatter::GetDayOfWeekName(static_cast<Qt::DayOfWeek>(date.dayOfWeek()));
    }
    const QCalendar::YearMonthDay solar = QCalendar(QCalendar::System::Jalali).partsFromDate(date);
    return QString::number(solar.day) + u' ' + PersianDateFormatter::GetMonthName(solar.month) + u' ' +
           QString::number(solar.year);
}

QString Snippet(const std::optional<MessageDto>& message, std::optional<int> max) {
    if (!message) {
        return {};
    }
    // Removal is tested first, so a removed sticker reads as removed and the body of a deleted or
    // moderated message stays out of previews and quotes.
    const QString text = message->deleted || message->moderated ? RemovedText
                         : message->kind == u"sticker"          ? u"استیکر"_s
                                                                : message->body.value_or(QString());
    // The ellipsis comes on top of the limit: with a max of 180, a text of 180 stays whole and one
    // of 181 becomes 180 plus the mark. A negative max leaves the mark alone.
    return max && text.size() > *max ? text.first(std::max(0, *max)) + Ellipsis : text;
}

QString Error(const std::exception_ptr& error) {
    try {
        // Rethrowing is how the type behind the pointer is found. A null pointer, like any
        // exception of another type, ends at the connection text.
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const SocialApiException& refusal) {
        return ErrorOf(refusal);
    } catch (...) {
    }
    return ErrorText::Connection;
}

QString AsWritten(const QString& text) {
    // Isolate marks already in the text go first, since an unbalanced one could end the isolates
    // added below too early. The removal edits in place, hence the copy. Each line is then wrapped
    // separately, so a Latin line and a Persian one keep their own directions, and empty lines
    // stay empty.
    QStringList lines = QString(text).removeIf(IsIsolateMark).split(u'\n');
    for (QString& line : lines) {
        if (!line.isEmpty()) {
            line = FirstStrongIsolate + WithNumbersAsTyped(line) + PopIsolate;
        }
    }
    return lines.join(u'\n');
}

} // namespace SocialPresentation
