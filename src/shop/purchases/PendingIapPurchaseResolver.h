#pragma once

#include "platform/async/Task.h"
#include "platform/core/Strings.h"

/// At menu start, verifies again the purchases that were paid and never verified, and tells the player how each
/// ended, in a popup of its own, one after another.
namespace PendingIapPurchaseResolver {

inline const QString SuccessMessage = u"خرید قبلی شما با موفقیت اعمال شد!"_s;
inline const QString FailureMessage =
    u"تایید خرید شما ناموفق بود. دفعه بعد دوباره تلاش می‌شود."_s;

/// Never fails. Ends once the last popup has closed; a call while a run goes on ends at once. A cancelled token
/// ends the run before the next popup.
Task<> ResolveAndShowAsync(CancellationToken token);

} // namespace PendingIapPurchaseResolver
