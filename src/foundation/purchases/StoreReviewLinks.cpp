#include "foundation/purchases/StoreReviewLinks.h"

#include "foundation/config/PackageId.h"
#include "foundation/purchases/IActiveStore.h"
#include "platform/device/Application.h"

QString StoreReviewLinks::GetReviewUrl(IapStore store) {
    return (store == IapStore::Myket ? u"myket://comment?id="_s : u"bazaar://details?id="_s) + PackageId;
}

void StoreReviewLinks::OpenStoreForReview() {
    const auto* purchases = ServiceLocator::TryFind<IActiveStore>();
    Application::Instance()->OpenUrl(GetReviewUrl(purchases ? purchases->ActiveStore() : StoreOfThisBuild));
}
