/*
 * Chains an alert, the closing of the owner popup and an offer, each step started by the close of
 * the one before.
 */
#include "team/seams/ShortfallOfferPresenter.h"

#include "foundation/football/FootballDomainApiErrors.h"
#include "foundation/http/Api.h"
#include "team/seams/IShortfallOffers.h"
#include "ui/popups/AlertPopup.h"

#include <QPointer>

void ShortfallOfferPresenter::Show(const ApiFailure& failure, Popup* owner, const QString& playerName) {
    AlertPopup* alert = AlertPopup::Show(failure.message.isEmpty() ? u"خطا در انجام اقدام"_s : failure.message);
    if (!alert || failure.code != FootballDomainApiErrors::InsufficientFunds || !failure.offer) {
        return;
    }
    // Holds copies, because the failure may be gone by the time the alert closes.
    const auto showOffer = [context = *failure.offer, playerName] {
        if (auto* offers = ServiceLocator::TryFind<IShortfallOffers>()) {
            Start(offers->ActivateAndShowAsync(context, playerName));
        }
    };
    alert->OnClosed([owner = QPointer(owner), showOffer] {
        // With no owner left to close, the offer follows at once.
        if (!owner || owner->IsClosed()) {
            showOffer();
            return;
        }
        // Registered before Close, so that this closing triggers the offer.
        owner->OnClosed(showOffer);
        owner->Close();
    });
}
