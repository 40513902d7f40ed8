#pragma once

#include "platform/values/Decimal.h"

namespace CashTextGenerator {

/// The amount in thousands, millions and so on, with at most two decimals, for the right-to-left label.
QString CashToText(Decimal cash);

} // namespace CashTextGenerator
