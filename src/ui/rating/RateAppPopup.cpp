/*
 * Takes the player's star rating, stores it through RateAppService and thanks the player a second
 * later. Full stars lead on to the store's review page, fewer do not.
 */
#include "ui/rating/RateAppPopup.h"

#include "foundation/purchases/StoreReviewLinks.h"
#include "platform/async/Delay.h"
#include "ui/popups/AlertPopup.h"
#include "ui/rating/RateAppService.h"

namespace {

// A free function that takes only a flag, because the popup may be deleted before the delay is
// over.
Task<> SayThanks(bool gaveFullStars) {
    co_await Delay(1s);
    if (gaveFullStars) {
        AlertPopup::Show(u"ممنون از اینکه وقت گذاشتی و بهمون امتیاز دادی! لطفا امتیازت رو توی فروشگاه هم ثبت کن."_s,
                         StoreReviewLinks::OpenStoreForReview);
    } else {
        AlertPopup::Show(u"ممنون از اینکه وقت گذاشتی و بهمون امتیاز دادی. امیدواریم تجربه بهتری از بازی داشته باشی!"_s);
    }
}

} // namespace

void RateAppPopup::Setup(const QString& message) {
    _message = message;
    emit changed();
}

void RateAppPopup::OnStarSelected(int rating) {
    _selectedCount = rating;
    emit changed();
}

void RateAppPopup::HandleSubmitClick() {
    // Without a picked star the popup stays open and nothing is stored.
    if (_selectedCount < 1) {
        return;
    }
    ServiceLocator::Find<RateAppService>().MarkRated(_selectedCount);
    Close();
    // The count can still be read, as Close only queues the deletion. Of five stars, 5 counts as
    // full and 4 does not.
    Start(SayThanks(_selectedCount >= StarCount));
}
