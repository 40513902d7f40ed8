#pragma once

#include "foundation/purchases/IapStore.h"

#include <QString>

namespace StoreReviewLinks {

QString GetReviewUrl(IapStore store);

/// In the store that purchases go through.
void OpenStoreForReview();

} // namespace StoreReviewLinks
