#pragma once

#include "foundation/purchases/IapStore.h"
#include "shop/purchases/IapConfig.h"

/// Which store the purchases of this build go through.
namespace IapStoreDetector {

/// Every build sells through one store, whatever the configuration says.
inline IapStore Detect(const IapConfig& /*config*/) {
    return StoreOfThisBuild;
}

} // namespace IapStoreDetector
