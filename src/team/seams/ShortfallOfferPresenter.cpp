#include "team/seams/ShortfallOfferPresenter.h"

#include "foundation/football/FootballActionFailure.h"
#include "team/seams/IShortfallOffers.h"
#include "ui/popups/AlertPopup.h"

#include <QPointer>

void ShortfallOfferPresenter::Show(const FootballActionFailure& failure, Popup* owner, const QString& playerName) {
    AlertPopup* alert = AlertPopup::Show(failure.Message.isEmpty() ? u"خطا در انجام اقدام"_s : failure.Message);
    if (!alert || !failure.IsShortfall() || !failure.Context) {
        return;
    }
    const auto showOffer = [context = *failure.Context, playerName] {
        if (auto* offers = ServiceLocator::TryFind<IShortfallOffers>()) {
            Start(offers->ActivateAndShowAsync(context, playerName));
        }
    };
    alert->OnClosed([owner = QPointer(owner), showOffer] {
        if (!owner || owner->IsClosed()) {
            showOffer();
            return;
        }
        owner->OnClosed(showOffer);
        owner->Close();
    });
}
