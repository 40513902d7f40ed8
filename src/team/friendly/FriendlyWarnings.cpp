/*
 * Builds the warning texts from a status, an average or a list of blockers, without keeping any
 * state between calls. Blockers are first counted by reason, and each count then becomes one line,
 * so several players with the same problem don't repeat it.
 */
#include "team/friendly/FriendlyWarnings.h"

#include "team/friendly/FriendlyPriceFormatter.h"

#include <QHash>

namespace {

struct ReasonCount {
    QString reason;
    int count = 0;
};

QList<ReasonCount> CountByReason(const QList<FriendlyLineupBlockerDto>& blockers) {
    QList<ReasonCount> counts;
    for (const FriendlyLineupBlockerDto& blocker : blockers) {
        // A linear search in a list, because a hash would lose the order of first occurrence.
        // Injured, missing, injured gives injured 2, then missing 1.
        if (const auto known = std::ranges::find(counts, blocker.reason, &ReasonCount::reason); known != counts.end()) {
            ++known->count;
        } else {
            counts.append({blocker.reason, 1});
        }
    }
    return counts;
}

QString DescribeReason(const QString& reason, int count) {
    static const QHash<QString, QString> texts{
        {FriendlyBlockerReason::Injured, u" بازیکن مصدوم است"_s},
        {FriendlyBlockerReason::Suspended, u" بازیکن محروم است"_s},
        {FriendlyBlockerReason::LowEnergy, u" بازیکن انرژی کافی ندارد"_s},
        {FriendlyBlockerReason::InTraining, u" بازیکن در حال تمرین است"_s},
        {FriendlyBlockerReason::OnMarket, u" بازیکن در بازار نقل و انتقالات است"_s},
        {FriendlyBlockerReason::Missing, u" جایگاه ترکیب خالی است"_s},
    };
    // A reason that isn't in the table gets the general text for a player who can't play, so a new
    // server reason still yields a line.
    return QString::number(count) + texts.value(reason, u" بازیکن نمی‌تواند بازی کند"_s);
}

} // namespace

QString FriendlyWarnings::BuildTiredTeamWarning(float averageEnergy) {
    // The cast cuts off the fraction, so 39.9 is shown as 39 and not as the 40 that would have
    // raised no warning.
    return u"انرژی تیم شما کم است ("_s + QString::number(static_cast<qint64>(averageEnergy)) +
           u"٪) و ممکن است بازیکنان مصدوم شوند.\nمطمئنی می‌خواهی بازی دوستانه انجام دهی؟"_s;
}

QString FriendlyWarnings::BuildPriceWarning(const FriendlyStatusDto& status) {
    return u"این آخرین بازی دوستانه با قیمت "_s + FriendlyPriceFormatter::Format(status.price, status.currencyCode) +
           u" است.\nاز بازی بعد قیمت به "_s +
           FriendlyPriceFormatter::Format(status.nextTierPrice.value_or(0), status.currencyCode) +
           u" افزایش می‌یابد."_s;
}

QString FriendlyWarnings::BuildBlockerMessage(const QList<FriendlyLineupBlockerDto>& blockers) {
    if (blockers.isEmpty()) {
        // Without blockers, the message asks for the line-up to be mended instead of ending in a
        // colon with nothing after it.
        return u"ترکیب اصلی شما آماده بازی دوستانه نیست؛ ترکیب را اصلاح کنید"_s;
    }
    QString message = u"ترکیب اصلی شما آماده بازی دوستانه نیست:"_s;
    for (const auto& [reason, count] : CountByReason(blockers)) {
        message += u'\n' + DescribeReason(reason, count);
    }
    return message;
}
