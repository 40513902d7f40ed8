/*
 * Picks the coin and cash amounts out of a reward list and formats each; other reward types are
 * not shown.
 */
#include "team/contracts/ContractRewardRowView.h"

#include "foundation/wallet/WalletRewardFormatter.h"
#include "platform/core/Strings.h"

ContractRewardRowView ContractRewardRowView::Setup(const QList<WalletRewardDto>& rewards) {
    using namespace WalletRewardFormatter;
    return {.coins = FormatCoins(GetAmount(rewards, u"coin"_s)), .cash = FormatCash(GetAmount(rewards, u"cash"_s))};
}
