/*
 * Fills the help popup with its fixed sections and offers the market's tour when one can be taken.
 * Setup stores the caller's action, loads the sections and decides whether the tour is available;
 * the tap on the tour then relies on both.
 */
#include "market/page/TransferMarketHelpPopup.h"

#include "ui/tutorial/TutorialIds.h"
#include "ui/tutorial/TutorialService.h"

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid. The order here is the order of the rows. The texts describe the market's rules in words,
// such as the fee and the return of unsold players, and have to be kept in step with them by hand.
const QList<SectionCopy>& TransferMarketHelpPopup::SectionsCopy() {
    static const QList<SectionCopy> sections{
        {u"بازار نقل و انتقالات چیه؟"_s,
         u"اینجا می‌تونی بازیکن‌های تیم‌های دیگهٔ لیگت رو بخری و بازیکن‌های خودت رو بفروشی. بالای صفحه بین دو تب «خرید» و «فروش» جابه‌جا شو."_s,
         u"swap-horizontal-bold"_s},
        {u"خرید بازیکن"_s,
         u"تو تب «خرید»، لیستی از بازیکن‌های در دسترس می‌بینی. روی هر بازیکن بزن تا قدرت، سن و قیمتش رو ببینی و تصمیم بگیری."_s,
         u"account-search"_s},
        {u"لیست هر چند وقت عوض می‌شه"_s,
         u"لیست خرید هر چند ساعت یک‌بار خودش تازه می‌شه. اگه نمی‌خوای صبر کنی، با دکمهٔ «تازه‌سازی» و پرداخت یه مقدار سکه، همون لحظه لیست جدید بگیر."_s,
         u"refresh"_s},
        {u"خرید فوری یا پیشنهاد؟"_s,
         u"«خرید فوری» بازیکن رو با قیمت مشخص همون لحظه مال تو می‌کنه. «پیشنهاد بده» یعنی قیمت خودت رو بذاری و منتظر جواب بمونی — معمولاً ارزون‌تر تموم می‌شه ولی تضمینی نیست."_s,
         u"gavel"_s},
        {u"پول پیشنهادت گم نمی‌شه"_s,
         u"وقتی پیشنهاد می‌دی، مبلغش تا مشخص‌شدن نتیجه کنار گذاشته می‌شه. اگه پیشنهادت رد بشه یا منقضی بشه، کل مبلغ کامل به حسابت برمی‌گرده."_s,
         u"shield-check"_s},
        {u"فروش بازیکن"_s,
         u"تو تب «فروش»، بازیکن‌های نیمکتت رو می‌تونی برای فروش بذاری. بازیکن‌های ترکیب اصلی قفلن؛ اول باید از ترکیب درشون بیاری تا قابل فروش بشن."_s,
         u"tag-outline"_s},
        {u"قیمت‌گذاری و کارمزد"_s,
         u"موقع ثبت آگهی، قیمت و مدت آگهی رو انتخاب می‌کنی. یه درصد کارمزد از مبلغ فروش کم می‌شه و باقیش به حسابت اضافه می‌شه — مبلغ خالص رو همونجا بهت نشون می‌دیم."_s,
         u"percent"_s},
        {u"اگه نفروخت چی؟"_s,
         u"اگه آگهیت تا آخر مدت فروش نره، بازیکن بدون هیچ هزینه‌ای به تیمت برمی‌گرده. هیچی از دست نمی‌دی."_s,
         u"keyboard-return"_s},
        {u"وقتی آفلاینی"_s,
         u"هر اتفاقی که موقع نبودنت بیفته — فروش، بردن پیشنهاد، برگشت پول — دفعهٔ بعد که بازار رو باز کنی، خلاصه‌ش رو بهت نشون می‌دیم."_s,
         u"bell-ring"_s},
    };
    return sections;
}

void TransferMarketHelpPopup::Setup(Action<> onTour) {
    _onTour = std::move(onTour);
    _sections.Set(SectionsCopy());
    // The sequence is loaded only if the tutorial service is there, and a sequence that does not
    // load also means no tour. The answer is taken once per Setup and does not follow later
    // changes.
    _hasTour = ServiceLocator::TryFind<TutorialService>() &&
               TutorialSequence::Load(TutorialIds::TransferMarketSequencePath).has_value();
    emit changed();
}

void TransferMarketHelpPopup::OnTourClicked() {
    // Close comes before the tour's action, so that the help is already on its way out when the
    // tour begins. Without a tour or an action, the tap just closes the popup.
    Close();
    if (_hasTour && _onTour) {
        _onTour();
    }
}
