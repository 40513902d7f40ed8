/*
 * Turns a market refusal into a sentence for the coach, and reads the shortage details out of a
 * refused purchase. The wording goes by the refusal's code: the market's own table comes first and
 * the football catalogue steps in for codes that it lacks. Reading the shortage is separate and
 * shares no state with the wording.
 */
#include "market/service/TransferMarketErrors.h"

#include "foundation/football/FootballDomainApiErrors.h"

#include <QHash>

namespace TransferMarketErrors {

namespace {

const QHash<QString, QString> CodeMessages = {
    {ShopShortfall, u"موجودی کافی برای این خرید نیست"_s},
    {ListingUnavailable, u"این بازیکن دیگر در دسترس نیست"_s},
    {OfferUnavailable, u"این پیشنهاد دیگر معتبر نیست"_s},
    {OfferSlotsFull,
     u"همه اسلات‌های پیشنهاد پر است؛ یک اسلات آزاد کن یا اسلات بیشتری بخر"_s},
    {SelfOffer, u"نمی‌توانی روی آگهی خودت پیشنهاد بدهی"_s},
    {ListingSlotsFull,
     u"به حداکثر تعداد آگهی رسیده‌ای؛ ابتدا یکی را لغو کن"_s},
    {SquadFloor,
     u"با فروش این بازیکن، تعداد بازیکنان تیمت کمتر از حد مجاز می‌شود"_s},
    {PlayerInStartingXi, u"این بازیکن در ترکیب اصلی است؛ ابتدا جایگزینش کن"_s},
    {PlayerAlreadyListed, u"این بازیکن هم‌اکنون در بازار است"_s},
    {OfferSlotAlreadyOwned, u"اسلات اضافه را قبلاً خریده‌ای"_s},
    {NoSupplyToRefresh,
     u"فعلاً بازیکن جدیدی برای نمایش نیست. تا تازه‌سازی بعدی صبر کن"_s},
    {OfferTooLow, u"پیشنهاد از حداقل مجاز کمتر است"_s},
    {AskOutOfRange, u"قیمت خارج از بازه مجاز است"_s},
    {PlayerOnMarket, u"این بازیکن در بازار است؛ ابتدا آگهی را لغو کن"_s},
    {PlayerNotOnTeam, u"این بازیکن در تیم تو نیست؛ صفحه را تازه کن"_s},
};

struct ShortfallErrorBody {
    std::optional<ShopShortfallDto> details;

    static void Fields(auto& field, auto& self) { field("details", self.details); }
};

} // namespace

QString Message(const HttpResponse& refusal, const QString& fallback) {
    const QString code = FootballDomainApiErrors::GetCode(refusal);
    // Without a code there is nothing to look up, so the whole response goes to the football
    // helper, which can still tell a 401.
    return code.isEmpty() ? FootballDomainApiErrors::GetMessage(refusal, fallback) : MessageForCode(code, fallback);
}

QString MessageForCode(const QString& code, const QString& fallback) {
    // The default is worked out before the lookup, so the football catalogue is asked even when
    // the market has a sentence.
    return CodeMessages.value(code, FootballDomainApiErrors::GetMessage(code, fallback));
}

std::optional<ShopShortfallDto> ParseShortfall(const HttpResponse& refusal) {
    try {
        // The details sit inside the refusal's own JSON text, and text that does not parse ends as
        // none.
        return Json::Parse<ShortfallErrorBody>(refusal.ErrorMessage).details;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace TransferMarketErrors
