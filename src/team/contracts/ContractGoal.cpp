/*
 * Recognises and words two kinds of season goal. Rank 1 counts as champion only with "exact_rank";
 * "up_to_rank" with 4 puts 4 into the sentence, and "exact_rank" with 3 gives no text.
 */
#include "team/contracts/ContractGoal.h"

#include "platform/core/Strings.h"

namespace {

const QString GOAL_EXACT_RANK = u"exact_rank"_s;
const QString GOAL_UP_TO_RANK = u"up_to_rank"_s;
const QString FIXED_RANK_GOAL = u"قهرمان لیگ شو (رتبه اول رو کسب کن)"_s;
const QString UPTO_RANK_GOAL = u"حداقل در %1 تیم برتر لیگ قرار بگیر"_s;

} // namespace

bool ContractGoal::IsChampion() const {
    return type == GOAL_EXACT_RANK && targetRank == 1;
}

QString ContractGoal::Text() const {
    if (IsChampion()) {
        return FIXED_RANK_GOAL;
    }
    return type == GOAL_UP_TO_RANK ? UPTO_RANK_GOAL.arg(targetRank) : QString();
}
