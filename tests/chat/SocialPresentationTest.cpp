/*
 * Checks the functions that turn chat data and failures into the text the widgets show: errors,
 * times, days, snippets, counts, prices and text people wrote. Each test but the last two walks a
 * table of inputs with their expected results, and prints the input on failure where the text
 * alone would not tell the row. The tests keep no state between them and call the functions
 * directly, without a screen or a server.
 */
#include "chat/widgets/SocialPresentation.h"

#include "chat/api/SocialApiException.h"
#include "support/Testing.h"

namespace {

using namespace SocialPresentation;

// The message text is the same for every case and appears in no expected result, so a server's own
// words reaching the player would fail the test.
QString ErrorFor(qint64 status, const QString& code) {
    return Error(std::make_exception_ptr(SocialApiException(status, code, u"server words"_s)));
}

// A known code wins over the status: 500 with rate_limited still reads as RateLimited. An unknown
// or empty code falls back to the status, so a bare 401 asks to sign in again, while 401 with
// session_expired says the session changed.
TEST(SocialPresentation, EveryRefusalHasItsWordsByCodeThenByStatus) {
    const struct {
        qint64 status;
        QString code;
        QString text;
    } cases[] = {
        {500, u"rate_limited"_s, ErrorText::RateLimited},
        {0, u"session_changed"_s, ErrorText::SessionChanged},
        {401, u"session_expired"_s, ErrorText::SessionChanged},
        {409, u"version_conflict"_s, ErrorText::VersionConflict},
        {409, u"message_version_conflict"_s, ErrorText::VersionConflict},
        {403, u"chat_muted"_s, ErrorText::Muted},
        {403, u"user_muted"_s, ErrorText::Muted},
        {403, u"chat_disabled"_s, ErrorText::WritesDisabled},
        {403, u"writes_disabled"_s, ErrorText::WritesDisabled},
        {409, u"chat_archived"_s, ErrorText::Archived},
        {409, u"room_archived"_s, ErrorText::Archived},
        {403, u"chat_not_member"_s, ErrorText::NotMember},
        {503, u"social_disabled"_s, ErrorText::SocialDisabled},
        {402, u"insufficient_funds"_s, ErrorText::InsufficientFunds},
        {402, u"insufficient_balance"_s, ErrorText::InsufficientFunds},
        {409, u"price_changed"_s, ErrorText::PriceChanged},
        {400, u"cannot_report_self"_s, ErrorText::CannotReportSelf},
        // The codes are compared exactly.
        {403, u"Chat_Muted"_s, ErrorText::Forbidden},
        {403, u"something_new"_s, ErrorText::Forbidden},
        {401, {}, ErrorText::SignInAgain},
        {429, u"invalid_response"_s, ErrorText::RateLimited},
        {500, {}, ErrorText::Connection},
        {0, u"request_failed"_s, ErrorText::Connection},
    };
    for (const auto& [status, code, text] : cases) {
        EXPECT_EQ(ErrorFor(status, code), text) << status << " " << code.toStdString();
    }
    // The text of a foreign exception is not read as a code, even when it spells one; it ends as
    // Connection, as does a null pointer.
    EXPECT_EQ(Error(std::make_exception_ptr(std::runtime_error("rate_limited"))), ErrorText::Connection);
    EXPECT_EQ(Error(nullptr), ErrorText::Connection);
}

// The tests run at +03:30, so that a time left in UTC shows.
TEST(SocialPresentation, AMessageTimeIsTheLocalClockMinutesFirstForTheLabel) {
    // 10:05 UTC is 13:35 local, written 35:13. A time without a zone counts as UTC. 22:40 UTC
    // passes midnight to 02:10, so its date moves to 2 January. The long fraction must be cut, not
    // rounded: 20:29:59.9999999 stays at 23:59 on 10 March, where rounding up would give the next
    // day. Unreadable or empty input gives no text and no date.
    const struct {
        QString iso;
        QString time;
        std::optional<QDate> date;
    } cases[] = {
        {u"2024-01-01T10:05:00Z"_s, u"35:13"_s, QDate(2024, 1, 1)},
        {u"2024-01-01T10:05:00"_s, u"35:13"_s, QDate(2024, 1, 1)},
        {u"2024-01-01T22:40:00+00:00"_s, u"10:02"_s, QDate(2024, 1, 2)},
        {u"2024-01-01T02:10:00+03:30"_s, u"10:02"_s, QDate(2024, 1, 1)},
        {u"2024-03-10T20:29:59.9999999Z"_s, u"59:23"_s, QDate(2024, 3, 10)},
        {u"yesterday"_s, {}, std::nullopt},
        {{}, {}, std::nullopt},
    };
    for (const auto& [iso, time, date] : cases) {
        EXPECT_EQ(MessageTime(iso), time) << iso.toStdString();
        EXPECT_EQ(MessageDate(iso), date) << iso.toStdString();
    }
}

TEST(SocialPresentation, ADayWithinTheLastWeekIsNamedByItsWeekdayAnyOtherByItsSolarDate) {
    // The weekday names reach back six days. Seven days back is again a Wednesday, which would
    // read like today, so it gets its date; tomorrow gets one too.
    const QDate today(2024, 3, 20); // A Wednesday, 1 Farvardin 1403.
    const struct {
        QDate date;
        QString label;
    } cases[] = {
        {today, u"چهارشنبه"_s},
        {today.addDays(-1), u"سه‌شنبه"_s},
        {today.addDays(-6), u"پنجشنبه"_s},
        {today.addDays(-7), u"23 اسفند 1402"_s},
        {today.addDays(1), u"2 فروردین 1403"_s},
        {QDate(2023, 12, 22), u"1 دی 1402"_s},
    };
    for (const auto& [date, label] : cases) {
        EXPECT_EQ(MessageDateLabel(date, today), label) << date.toString().toStdString();
    }
}

TEST(SocialPresentation, ASnippetIsCutAfterItsLengthAndSaysWhatARemovedOrStickerMessageWas) {
    const auto message = [](QString kind, std::optional<QString> body, bool deleted = false, bool moderated = false) {
        return MessageDto{.kind = std::move(kind), .body = std::move(body), .deleted = deleted, .moderated = moderated};
    };
    // Exactly 180 characters pass whole; the 181st is replaced by the ellipsis, which comes on top
    // of the limit.
    const QString exact = u"ب"_s.repeated(180);
    const struct {
        std::optional<MessageDto> message;
        QString snippet;
    } cases[] = {
        {message(u"text"_s, exact), exact},
        {message(u"text"_s, exact + u"ج"_s), exact + u"…"_s},
        {message(u"text"_s, std::nullopt), {}},
        {message(u"sticker"_s, std::nullopt), u"استیکر"_s},
        {message(u"sticker"_s, std::nullopt, true), RemovedText},
        {message(u"text"_s, u"سلام"_s, false, true), RemovedText},
        {std::nullopt, {}},
    };
    for (const auto& [shown, snippet] : cases) {
        EXPECT_EQ(Snippet(shown, 180), snippet);
    }
    // Without a length the same 181 characters come back uncut.
    EXPECT_EQ(Snippet(message(u"text"_s, exact + u"ج"_s)), exact + u"ج"_s);
}

TEST(SocialPresentation, CountsAndPricesAreWrittenForTheLabel) {
    EXPECT_EQ(Count(-5), u"0"_s);
    EXPECT_EQ(Count(12), u"12"_s);
    EXPECT_EQ(Price(1250, u"coin"_s), u"250,1 سکه"_s);
    EXPECT_EQ(Price(1500000, u"GEM"_s), u"000,500,1 GEM"_s);
    EXPECT_EQ(Price(2345678, u"cash"_s), u"35.2 میلیون ارز"_s);
}

// Each line keeps its own layout; an empty text, or an empty line, stays empty, so that a label of it shows nothing.
TEST(SocialPresentation, WhatACoachWroteIsIsolatedLineByLine) {
    // The stray closing mark (U+2069) in the input is dropped, since it would end the line's
    // isolate early. Each number in the score gets its own left-to-right isolate, with the hyphen
    // left outside.
    EXPECT_EQ(AsWritten({}), QString());
    EXPECT_EQ(AsWritten(u"Ali\n\n\u2069سلام 2-1"_s),
              u"\u2068Ali\u2069\n\n\u2068سلام \u20662\u2069-\u20661\u2069\u2069"_s);
}

} // namespace
