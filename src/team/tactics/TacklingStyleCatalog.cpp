/*
 * Holds the fixed list of tackling styles with their texts, colours and bars, and finds a style by
 * its id. Both functions work on one list that lives as long as the program.
 */
#include "team/tactics/TacklingStyleCatalog.h"

namespace {

constexpr QColor Green{70, 179, 74};
constexpr QColor Amber{242, 176, 30};
constexpr QColor Red{224, 59, 59};
// Used for ball winning at its low and medium levels.
constexpr QColor Orange{224, 139, 26};

const QString BallWinning = u"توپ‌ربایی"_s;
const QString CardRisk = u"خطر کارت"_s;
const QString InjuryRisk = u"خطر مصدومیت"_s;

const QString Low = u"کم"_s;
const QString Medium = u"متوسط"_s;
const QString High = u"زیاد"_s;

} // namespace

const QList<TacklingStyleInfo>& TacklingStyleCatalog::All() {
    // Built at the first call, which has to come after the label strings above are initialised.
    // Colours rate a level as good or bad, not as small or large: High is green for ball winning
    // but red for the two risks.
    static const QList<TacklingStyleInfo> styles{
        {.id = u"careful"_s,
         .title = u"محتاطانه"_s,
         .tag = u"کم‌ریسک"_s,
         .description =
             u"بازیکنان از تکل‌های سخت پرهیز می‌کنند. کارت و مصدومیت کم، اما توپ کمتری از حریف گرفته می‌شود."_s,
         .dotColor = {76, 175, 80},
         .stats = {{BallWinning, 0.35F, Low, Orange}, {CardRisk, 0.2F, Low, Green}, {InjuryRisk, 0.15F, Low, Green}}},
        {.id = u"normal"_s,
         .title = u"متعادل"_s,
         .tag = u"پیشنهاد ما"_s,
         .description =
             u"تکل در موقعیت‌های مطمئن. تعادل بین گرفتن توپ و ریسک کارت."_s,
         .dotColor = Amber,
         .stats = {{BallWinning, 0.62F, Medium, Orange},
                   {CardRisk, 0.45F, Medium, Amber},
                   {InjuryRisk, 0.4F, Medium, Amber}}},
        {.id = u"aggressive"_s,
         .title = u"خشن"_s,
         .tag = u"پرریسک"_s,
         .description =
             u"تکل در همه‌جا. توپ‌ربایی بالا، ولی احتمال کارت زرد/قرمز و مصدومیت بازیکنان حریف زیاد می‌شود."_s,
         .dotColor = Red,
         .stats = {{BallWinning, 0.9F, High, Green}, {CardRisk, 0.85F, High, Red}, {InjuryRisk, 0.8F, High, Red}}},
    };
    // Returned by reference, which Find depends on: its iterators from separate calls to All must
    // belong to the same list.
    return styles;
}

// Compares ids exactly, case included.
const TacklingStyleInfo* TacklingStyleCatalog::Find(const QString& id) {
    const auto style = std::ranges::find(All(), id, &TacklingStyleInfo::id);
    // The pointer leads into the static list, so callers can keep it and must not delete it.
    return style == All().end() ? nullptr : &*style;
}
