#include "shop/rewards/LuckyWheelItem.h"

#include "shop/rewards/LuckyWheelPopup.h"
#include "ui/popups/PopupManager.h"

#include <QPointer>

bool LuckyWheelItem::Setup(std::optional<LuckyWheelStatusDto> status, LuckyWheelService* service, IRewardedAds* ads) {
    _service = service;
    _ads = ads;
    Render(std::move(status));
    return _hasContent;
}

void LuckyWheelItem::Render(std::optional<LuckyWheelStatusDto> status) {
    _status = std::move(status);
    _hasContent = _status && !_status->wheelSlots.isEmpty();
    _countdown.Stop();
    _openButtonText = SpinText;
    if (WaitsForItsTime()) {
        const Instant target = *_status->nextAvailableAt;
        if (_isActive) {
            _countdown.Start(
                target,
                [this](const QString& remaining) {
                    _openButtonText = remaining;
                    emit changed();
                },
                [this] {
                    _status->canSpin = true;
                    _status->nextAvailableAt.reset();
                    _openButtonText = SpinText;
                    emit changed();
                });
        } else if (const TimeSpan remaining = RewardCountdown::Remaining(target); remaining > TimeSpan::zero()) {
            _openButtonText = RewardCountdown::Text(remaining);
        }
    }
    emit changed();
}

void LuckyWheelItem::SetActive(bool isActive) {
    if (std::exchange(_isActive, isActive) != isActive && WaitsForItsTime()) {
        Render(_status);
    }
}

bool LuckyWheelItem::WaitsForItsTime() const {
    return _status && !_status->canSpin && _status->nextAvailableAt;
}

void LuckyWheelItem::OnOpenClicked() {
    if (!_status || !_service) {
        return;
    }
    const QPointer<LuckyWheelItem> self = this;
    PopupManager::Show<LuckyWheelPopup>(_status, _service, _ads,
                                        [self](const std::optional<LuckyWheelStatusDto>& status) {
                                            if (self) {
                                                self->Render(status);
                                            }
                                        });
}
