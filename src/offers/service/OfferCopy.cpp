/*
 * Turns offer types, destinations and whole cards into the Persian text that the player reads, and
 * ranks offer types for display. Most of it is lookup by exact, case-sensitive key with a general
 * wording as fallback, so an unknown type still reads well. The assistant's message is the one
 * composed text: it joins an opening, built from a phrase and a currency name, to the time left.
 * Nothing but constant tables is kept between calls, and the caller passes in the current time.
 */
#include "offers/service/OfferCopy.h"

#include "foundation/text/CurrencyFormatter.h"
#include "foundation/text/Isolation.h"

#include <QHash>

namespace {

// Null, empty and whitespace-only text all count as blank, so a description of two spaces is
// treated as missing.
bool IsBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

// Each phrase is set between "for" and the currency's name in Opening's sentence, so a new one has
// to fit there grammatically.
QString Phrase(const QString& destination) {
    static const QHash<QString, QString> phrases{
        {u"friendly"_s, u"بازی دوستانه"_s},
        {u"training"_s, u"تمرین تیم"_s},
        {u"clinic"_s, u"درمان بازیکن‌هات"_s},
        {u"energy"_s, u"برگردوندن انرژی تیم"_s},
        {u"formation"_s, u"چیدن ترکیب دلخواهت"_s},
        {u"tactics"_s, u"تغییر تاکتیک تیمت"_s},
    };
    return phrases.value(destination, u"تقویت تیمت"_s);
}

/// In seconds, then minutes, then hours and any minutes over.
QString TimeText(qint64 seconds) {
    // Whole units only, with the rest dropped: 59 reads as 59 seconds, 60 as 1 minute, and 119
    // still as 1 minute.
    if (seconds < 60) {
        return u"%1 ثانیه"_s.arg(seconds);
    }
    if (seconds < 3600) {
        return u"%1 دقیقه"_s.arg(seconds / 60);
    }
    QString text = u"%1 ساعت"_s.arg(seconds / 3600);
    // The minutes are added only when at least one is full: 3659 gives "1 hour", while 7325 leaves
    // 125 over and gives "2 hours and 2 minutes".
    if (seconds % 3600 >= 60) {
        text += u" و %1 دقیقه"_s.arg(seconds % 3600 / 60);
    }
    return text;
}

// The contextual offer's own currency wins; otherwise the first item speaks for the whole card.
// The emptiness test has to come first, because first() must not be called on an empty list.
QString CurrencyOf(const LimitedOfferDto& card) {
    if (card.contextualOffer && !card.contextualOffer->currencyCode.isEmpty()) {
        return card.contextualOffer->currencyCode;
    }
    return card.items.isEmpty() ? QString() : card.items.first().currencyCode;
}

QString Opening(const LimitedOfferDto& card) {
    const std::optional<ContextualOfferDto>& offer = card.contextualOffer;
    // The order matters, as each test makes the next dereference valid. A shortfall of zero or
    // less gets the general opening, since there is no lack to name.
    if (!offer || !offer->context || offer->context->shortfall <= 0) {
        return u"مربی! یه پیشنهاد ویژه برای قوی‌تر کردن تیمت دارم!"_s;
    }
    return u"مربی! برای "_s + Phrase(offer->destination) + u' ' + CurrencyFormatter::GetCurrencyName(CurrencyOf(card)) +
           u" کم داری؟ یه پیشنهاد ویژه برات دارم!"_s;
}

} // namespace

QString OfferCopy::Title(const QString& offerType) {
    static const QHash<QString, QString> titles{
        {u"energy_shortfall"_s, u"انرژی تیم را آماده کن"_s},
        {u"clinic_shortfall"_s, u"بازیکن مصدومت را به تیم برگردان"_s},
        {u"training_shortfall"_s, u"تمرین را پیش از بازی کامل کن"_s},
        {u"formation_shortfall"_s, u"ترکیب دلخواهت را آماده کن"_s},
        {u"tactic_shortfall"_s, u"برای تغییر تاکتیک آماده شو"_s},
        {u"friendly_shortfall"_s, u"برای بازی دوستانه آماده شو"_s},
        {u"training_near_match"_s, u"تمرین را پیش از بازی کامل کن"_s},
        {u"injury_important_match"_s, u"بازیکن مصدومت را به تیم برگردان"_s},
        {u"energy_important_match"_s, u"انرژی تیم را آماده کن"_s},
        {u"tactic_important_match_reminder"_s, u"تاکتیکت برای بازی مهم آماده است؟"_s},
        {u"clinic_bundle"_s, u"آمادهٔ درمان مصدومان شو"_s},
        {u"energy_after_friendly"_s, u"انرژی تیم را آماده کن"_s},
        {u"injury_new"_s, u"بازیکن مصدومت را به تیم برگردان"_s},
    };
    return titles.value(offerType, u"پیشنهاد ویژه"_s);
}

int OfferCopy::Priority(const QString& offerType) {
    // Goes by the ending, so a shortfall type that has no title of its own still ranks first.
    if (offerType.endsWith(u"_shortfall")) {
        return 0;
    }
    // Looks anywhere in the text because the words may stand in the middle, as in
    // "tactic_important_match_reminder".
    if (offerType == u"training_near_match" || offerType.contains(u"important_match")) {
        return 1;
    }
    if (offerType == u"injury_new" || offerType == u"clinic_bundle" || offerType == u"energy_after_friendly") {
        return 2;
    }
    return 3;
}

QString OfferCopy::DestinationLabel(const QString& destination) {
    // The keys are the same six as in Phrase; a new destination needs a row in both tables to be
    // named in both places.
    static const QHash<QString, QString> labels{
        {u"formation"_s, u"بازگشت به ترکیب"_s},
        {u"tactics"_s, u"بازگشت به تاکتیک"_s},
        {u"training"_s, u"بازگشت به تمرین"_s},
        {u"clinic"_s, u"بازگشت به درمانگاه"_s},
        {u"energy"_s, u"بازگشت به انرژی‌زا"_s},
        {u"friendly"_s, u"بازگشت به بازی دوستانه"_s},
    };
    return labels.value(destination, u"ادامه"_s);
}

QString OfferCopy::AssistantMessage(const LimitedOfferDto* card, Instant now) {
    if (!card) {
        return {};
    }
    // Comes before the expiry test, so the server's text is returned as it is, whatever time is
    // left.
    if (!IsBlank(card->description)) {
        return card->description;
    }
    const TimeSpan remaining = card->expiresAt - now;
    if (remaining <= TimeSpan()) {
        return u"مربی! فرصت این پیشنهاد تموم شده."_s;
    }
    // Rounded up so that the last moments never read as zero: 0.2 seconds left gives "1 second",
    // and 59.5 becomes 60, which reads as "1 minute".
    const qint64 seconds = std::chrono::ceil<std::chrono::seconds>(remaining).count();
    return Opening(*card) + u"\nفقط "_s + TimeText(seconds) +
           u" فرصت داری این بسته رو بگیری! قبل از تموم شدن پیشنهاد، موجودیت رو پر کن و تیمت رو آماده کن!"_s;
}

QString OfferCopy::Description(const QString& offerType, const QString& playerName) {
    QString line = u"بستهٔ ارز برای آماده‌کردن تیم."_s;
    // Types without a branch here, such as formation_shortfall and tactic_shortfall, keep the
    // general line above.
    if (offerType == u"friendly_shortfall") {
        line = u"بستهٔ پول برای شروع بازی دوستانه."_s;
    } else if (offerType == u"injury_new" || offerType == u"injury_important_match" ||
               offerType == u"clinic_shortfall") {
        line = IsBlank(playerName) ? u"بستهٔ ارز برای درمان بازیکن مصدوم."_s
                                   : u"بستهٔ ارز برای درمان "_s + Isolated(playerName) + u'.';
    } else if (offerType == u"energy_important_match" || offerType == u"energy_after_friendly" ||
               offerType == u"energy_shortfall") {
        line = u"بستهٔ ارز برای انرژی‌زای تیمی."_s;
    } else if (offerType == u"training_near_match") {
        line = u"مسابقه نزدیک است؛ برای پایان فوری تمرین ارز تهیه کن."_s;
    } else if (offerType == u"clinic_bundle") {
        line = u"بستهٔ ارز برای آماده‌کردن تیم و مراجعه به درمانگاه."_s;
    }
    // Added to every line: buying only fills the wallet, and the action that the player was short
    // for isn't carried out by the purchase.
    return line +
           u"\nخرید فقط ارز به کیف پول اضافه می‌کند؛ ادامهٔ اقدام با انتخاب خودت است."_s;
}
