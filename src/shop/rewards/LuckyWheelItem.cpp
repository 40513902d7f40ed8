/*
 * Keeps the wheel's status for the shop page and hands it to the popup on a tap. The popup reports
 * a changed status back through a callback that ends in Render, so the entry's countdown follows a
 * spin made there.
 */
#include "shop/rewards/LuckyWheelItem.h"

#include "shop/rewards/LuckyWheelPopup.h"
#include "ui/popups/PopupManager.h"

#include <QPointer>

LuckyWheelItem::LuckyWheelItem()
    : FreeRewardEntry(SpinText, [this] {
          // Runs only after a wait that Render started from a present status, so `_status` holds a
          // value.
          _status->canSpin = true;
          _status->nextAvailableAt.reset();
      }) {}

bool LuckyWheelItem::Setup(std::optional<LuckyWheelStatusDto> status, LuckyWheelService* service, IRewardedAds* ads) {
    _service = service;
    _ads = ads;
    Render(std::move(status));
    return _hasContent;
}

void LuckyWheelItem::Render(std::optional<LuckyWheelStatusDto> status) {
    _status = std::move(status);
    _hasContent = _status && !_status->wheelSlots.isEmpty();
    WaitUntil(_status && !_status->canSpin ? _status->nextAvailableAt : std::nullopt);
    emit changed();
}

void LuckyWheelItem::OnOpenClicked() {
    if (!_status || !_service) {
        return;
    }
    // The popup may report after this entry has gone, hence the guarded pointer.
    const QPointer<LuckyWheelItem> self = this;
    PopupManager::Show<LuckyWheelPopup>(_status, _service, _ads,
                                        [self](const std::optional<LuckyWheelStatusDto>& status) {
                                            if (self) {
                                                self->Render(status);
                                            }
                                        });
}
