#pragma once

#include "shop/service/ShopRecords.h"

/// The rule that a gift code must keep before it is sent, and the summary of what a redeemed one gave.
namespace GiftCodePresentation {

/// Up to 64 ASCII letters, digits, "-" and "_", once the white space around them is trimmed.
bool IsValidCode(const QString& code);

/// A line for each reward above zero, else a line that there was none; then, after an empty line, the new balances
/// of coin and cash under their heading.
QString FormatRewards(const RedeemGiftCodeDto& result);

} // namespace GiftCodePresentation
