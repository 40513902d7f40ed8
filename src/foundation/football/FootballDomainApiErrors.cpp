/*
 * Turns a failed response into an error code and a sentence for the player. TryGetErrorBody parses
 * the error text, and GetCode and the response overload of GetMessage build on it. The sentence
 * comes from the table by code, else from the server's message, else from the caller's fallback.
 * Without a usable body the fallback applies, unless the answer shows that the player is signed
 * out.
 */
#include "foundation/football/FootballDomainApiErrors.h"

#include "foundation/text/Isolation.h"

#include <QHash>

#include <algorithm>

namespace FootballDomainApiErrors {

namespace {

// Maps each code constant of the header to its Persian sentence. The constants are constexpr and
// therefore ready when this table is filled at start-up. Some codes share a sentence, such as
// TeamNotFound and TeamInstanceNotFound, so logic has to test the code and not the text.
const QHash<QString, QString> CodeMessages = {
    {InvalidRequest, u"درخواست نامعتبر است"_s},
    {InvalidGiftCode, u"کد هدیه نامعتبر است؛ از حروف انگلیسی، عدد، خط تیره یا زیرخط استفاده کنید"_s},
    {GiftCodeNotFound, u"کد هدیه پیدا نشد؛ کد واردشده را بررسی کنید"_s},
    {GiftCodeAlreadyRedeemed, u"این کد هدیه را قبلاً دریافت کرده‌اید"_s},
    {GiftCodeExhausted, u"ظرفیت استفاده از این کد هدیه تمام شده است"_s},
    {GiftCodeExpired, u"مهلت استفاده از این کد هدیه به پایان رسیده است"_s},
    {InvalidTeamInstanceId, u"شناسه تیم نامعتبر است"_s},
    {InvalidLeagueId, u"شناسه لیگ نامعتبر است"_s},
    {InvalidTeamId, u"شناسه تیم نامعتبر است"_s},
    {InvalidFormationId, u"شناسه چیدمان نامعتبر است"_s},
    {InvalidSelectedInstanceId, u"شناسه نمونه انتخاب‌شده نامعتبر است"_s},
    {InvalidOccupancyRange, u"بازه ظرفیت نامعتبر است"_s},
    {InvalidTrainingCategory, u"دسته‌بندی تمرین نامعتبر است"_s},
    {Unauthorized, u"لطفا دوباره وارد شوید"_s},
    {Forbidden, u"شما مجاز به انجام این عملیات نیستید"_s},
    {NotFound, u"مورد درخواستی یافت نشد"_s},
    {PlayerProfileNotFound, u"پروفایل بازیکن یافت نشد"_s},
    {TeamNotFound, u"تیم یافت نشد"_s},
    {TeamInstanceNotFound, u"تیم یافت نشد"_s},
    {FormationNotFound, u"چیدمان یافت نشد"_s},
    {PlayerInstanceNotFound, u"بازیکن یافت نشد"_s},
    {LeagueInstanceNotFound, u"لیگ یافت نشد"_s},
    {NoTeamInLeagueInstance, u"تیمی در این لیگ یافت نشد"_s},
    {ContractOrLeagueNotFound, u"قرارداد یا لیگ یافت نشد"_s},
    {InsufficientFunds, u"موجودی کافی برای انجام این عملیات نیست"_s},
    {FormationLocked, u"این چیدمان قفل است؛ ابتدا آن را باز کنید"_s},
    {FormationChangeRequiresPayment, u"تغییر رایگان چیدمان هنوز در دسترس نیست"_s},
    {TacticChangeRequiresPayment, u"تغییر رایگان تاکتیک هنوز در دسترس نیست"_s},
    {PlaystyleChangeRequiresPayment, u"تغییر رایگان سبک بازی هنوز در دسترس نیست"_s},
    {TacklingChangeRequiresPayment, u"تغییر رایگان شدت تکل هنوز در دسترس نیست"_s},
    {InvalidArrangement, u"چیدمان بازیکنان نامعتبر است"_s},
    {PlayerInTraining, u"بازیکن در حال تمرین است و نمی‌تواند در ترکیب باشد"_s},
    {PlayerOnMarket, u"بازیکن در بازار نقل و انتقالات است؛ ابتدا آگهی را لغو کنید"_s},
    {PlayerInjured,
     u"بازیکن مصدوم است و نمی‌تواند در ترکیب یا نیمکت باشد"_s},
    {PlayerSuspended,
     u"بازیکن محروم است و تا پایان محرومیت نمی‌تواند بازی کند"_s},
    {NoEnergyToRestore, u"انرژی همه بازیکنان کامل است"_s},
    {PlayerNotInjured, u"این بازیکن مصدوم نیست"_s},
    {EnergyDrinkLimitReached,
     u"سقف خرید نوشیدنی انرژی‌زا برای امروز تمام شده است"_s},
    {LineupLocked, u"ترکیب تیم در حال حاضر قفل است"_s},
    {PlayerHasOpenContract, u"قبل از پیوستن به لیگ جدید، فصل جاری را به پایان برسانید"_s},
    {TeamNotEmpty, u"این تیم قبلاً توسط بازیکن دیگری انتخاب شده است"_s},
    {ContractTeamInstanceMismatch, u"اطلاعات قرارداد با تیم انتخابی همخوانی ندارد"_s},
    {SeasonResultNotAvailable, u"نتیجه فصل هنوز آماده نیست"_s},
    {ContractNotSettlementPending, u"تسویه قرارداد در انتظار نیست"_s},
    {SeasonAlreadyAcknowledged, u"نتیجه فصل قبلاً تایید شده است"_s},
    {TrainingSlotBusy, u"این جایگاه تمرین اشغال است"_s},
    {PlayerAlreadyTraining, u"این بازیکن در حال تمرین در جایگاه دیگری است"_s},
    {TrainingCategoryMismatch, u"بازیکن با این پست تمرین سازگار نیست"_s},
    {NoLineupReplacement, u"بازیکن جایگزین برای ترکیب وجود ندارد"_s},
    {TrainingNotComplete, u"تمرین هنوز به پایان نرسیده است"_s},
    {NoActiveTraining, u"تمرینی در این جایگاه در جریان نیست"_s},
    {InternalError, u"خطای داخلی سرور"_s},
    {InvalidMatchId, u"شناسه بازی نامعتبر است"_s},
    {MatchNotFound, u"بازی یافت نشد"_s},
    {MatchNotWatchable, u"بازی هنوز شروع نشده است"_s},
    {MatchLogPending, u"گزارش بازی هنوز آماده نیست؛ چند لحظه دیگر دوباره تلاش کنید"_s},
    {FriendlyDisabled, u"بازی دوستانه در حال حاضر در دسترس نیست"_s},
    {FriendlyLeagueMatchInProgress,
     u"تا پایان بازی لیگ نمی‌توانید بازی دوستانه انجام دهید"_s},
    {FriendlyInProgress, u"یک بازی دوستانه تماشانشده دارید؛ ابتدا آن را ببینید"_s},
    {FriendlyNoOpponent, u"حریفی برای بازی دوستانه در این لیگ پیدا نشد"_s},
    {FriendlyLineupIncomplete,
     u"برخی از بازیکنان ترکیب اصلی نمی‌توانند بازی کنند"_s},
    {FriendlySimulationPending,
     u"بازی هنوز شبیه‌سازی نشده؛ چند لحظه دیگر دوباره تلاش کنید"_s},
    {FriendlySimulationFailed,
     u"شبیه‌سازی بازی با خطا مواجه شد؛ هزینه بازگردانده شد و می‌توانید دوباره تلاش کنید"_s},
    {FriendlyMatchNotFound, u"بازی دوستانه یافت نشد"_s},
};

/// The server writes 1,500 as it is meant, which a label would lay out backwards.
QString Showable(const QString& message) {
    // One digit is enough to isolate the whole message: "Costs 1,500" is wrapped, while "No team"
    // is returned as it is. isDigit also accepts Persian digits.
    return std::ranges::any_of(message, [](QChar c) { return c.isDigit(); }) ? Isolated(message) : message;
}

} // namespace

std::optional<ApiErrorBody> TryGetErrorBody(const HttpResponse& response) {
    try {
        // The error text need not be JSON. A JsonError is therefore an ordinary outcome that means
        // there is no body, while other exceptions pass through.
        const auto body = Json::Parse<ApiErrorBody>(response.ErrorMessage);
        // Whoever gets a body can rely on its code being set. The price is that {"message":"x"}
        // counts as no body, and its message is not shown.
        return body.code.isEmpty() ? std::nullopt : std::optional(body);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

QString GetCode(const HttpResponse& response) {
    return TryGetErrorBody(response).value_or(ApiErrorBody()).code;
}

QString GetMessage(const HttpResponse& response, const QString& fallback) {
    // A body settles the matter even under status 401: with the code "forbidden" the player reads
    // the Forbidden sentence and not the request to sign in again.
    if (const std::optional<ApiErrorBody> body = TryGetErrorBody(response)) {
        return GetMessage(body->code, body->message, fallback);
    }
    // Without a body, either sign is enough: status 401 with any text, or the bare text
    // "Unauthorized" under another status. The comparison ignores case but covers the whole text,
    // so a longer sentence containing the word does not match.
    const bool isSignedOut =
        response.StatusCode == 401 || response.ErrorMessage.compare(Unauthorized, Qt::CaseInsensitive) == 0;
    return isSignedOut ? GetMessage(Unauthorized, fallback) : fallback;
}

QString GetMessage(const QString& code, const QString& serverMessage, const QString& fallback) {
    // The server's message becomes the fallback of the lookup, so the table still wins. With the
    // message "Need 1,500", the code insufficient_funds gives the table's sentence, and an
    // unlisted code gives the isolated message. If the message is empty, the caller's fallback is
    // used, which does not pass through Showable.
    return GetMessage(code, serverMessage.isEmpty() ? fallback : Showable(serverMessage));
}

QString GetMessage(const QString& code, const QString& fallback) {
    // The lookup is exact and case-sensitive. An unlisted code returns the fallback unchanged.
    return CodeMessages.value(code, fallback);
}

} // namespace FootballDomainApiErrors
