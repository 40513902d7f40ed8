/*
 * Passes popup requests to the offers' queue and keeps one process-wide set of shown codes, which
 * the queue fills through MarkShown once a popup has opened.
 */
#include "offers/popup/LimitedOfferPopupPresenter.h"

#include "offers/queue/OfferPresentationCoordinator.h"
#include "ui/popups/PopupManager.h"

#include <QSet>

namespace {

QSet<QString>& ShownCodes() {
    static QSet<QString> codes;
    return codes;
}

// ShowAsync is no coroutine, as it hands on the queue's task unchanged, so a plain false needs
// this one to become a task.
Task<bool> NotShown() {
    co_return false;
}

} // namespace

Task<bool> LimitedOfferPopupPresenter::ShowAsync(LimitedOfferDto offer, bool browseOffers, bool userInitiated) {
    auto* queue = ServiceLocator::TryFind<OfferPresentationCoordinator>();
    if (offer.code.isEmpty() || !queue || !PopupManager::Instance()) {
        return NotShown();
    }
    return queue->ShowAsync(std::move(offer), browseOffers, userInitiated);
}

bool LimitedOfferPopupPresenter::HasBeenShown(const QString& code) {
    return !code.isEmpty() && ShownCodes().contains(code);
}

void LimitedOfferPopupPresenter::MarkShown(const QString& code) {
    if (!code.isEmpty()) {
        ShownCodes().insert(code);
    }
}
