#pragma once

#include "platform/async/Task.h"
#include "shop/purchases/IapRecords.h"

/// Asks the game server to verify a store's receipt. Its answer's wallet is the one that the purchase is credited
/// from; this changes nothing on the device.
namespace IapVerificationService {

/// Throws ApiError when the server refuses or its answer is unusable, std::runtime_error when the answer holds no
/// wallet, and OperationCanceled, before either, when the token was cancelled by the time the answer came: the
/// request itself runs to its end.
Task<VerifyIapPurchaseResultDto> VerifyAsync(IapPurchaseReceipt receipt, QString packageCode, CancellationToken token);

} // namespace IapVerificationService
