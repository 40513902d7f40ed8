/*
 * Turns the result of a claim into the texts of the popup. Setup reduces the claim to two
 * formatted amounts and a match count, and the title and subtitle are derived from these at each
 * read, so nothing has to be kept in step by hand.
 */
#include "team/rewards/MatchRewardsPopup.h"

#include "foundation/wallet/WalletRewardFormatter.h"
#include "platform/core/Strings.h"
#include "team/rewards/ClaimMatchRewardsDto.h"
#include "ui/audio/AudioManager.h"

namespace {

const QString ClaimSfxId = u"leaguefinish"_s;

} // namespace

void MatchRewardsPopup::Setup(const ClaimMatchRewardsDto& claim) {
    const Decimal coin = WalletRewardFormatter::GetAmount(claim.totalRewards, u"coin"_s);
    const Decimal cash = WalletRewardFormatter::GetAmount(claim.totalRewards, u"cash"_s);
    // An amount of zero becomes an empty string, which HasReward takes as nothing earned.
    _coins = coin > 0 ? WalletRewardFormatter::FormatCoins(coin) : QString();
    _cash = cash > 0 ? WalletRewardFormatter::FormatCash(cash) : QString();
    _matchCount = claim.claims.size();
    // Comes after the fields are set, because bindings reread them on this signal.
    emit changed();

    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySfx(ClaimSfxId);
    }
}

QString MatchRewardsPopup::Title() const {
    return HasReward() ? u"جایزه مسابقات"_s : u"نتایج مسابقات"_s;
}

QString MatchRewardsPopup::Subtitle() const {
    if (!HasReward()) {
        return u"این بار جایزه‌ای نصیبت نشد، ولی نتیجه‌ها ثبت شد. دفعه‌ی بعد جبران کن!"_s;
    }
    // Counts of 0 and 1 take the singular text, 2 and above the plural.
    return _matchCount < 2 ? u"جایزه‌ی نتیجه‌ی مسابقه‌ات رو گرفتی!"_s
                           : u"جایزه‌ی نتایج مسابقاتت رو گرفتی!"_s;
}

QString MatchRewardsPopup::MatchCount() const {
    return QString::number(_matchCount);
}
