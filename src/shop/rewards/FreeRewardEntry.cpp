/*
 * Keeps the button's text in step with the wait: WaitUntil and SetActive both end in ShowWait,
 * which rebuilds the text from `_until` and `_isActive`.
 */
#include "shop/rewards/FreeRewardEntry.h"

void FreeRewardEntry::SetActive(bool isActive) {
    // The new flag is stored even without a wait, but the button is redrawn only when the flag
    // changed during one.
    if (std::exchange(_isActive, isActive) != isActive && _until) {
        ShowWait();
        emit changed();
    }
}

void FreeRewardEntry::WaitUntil(std::optional<Instant> until) {
    _until = until;
    ShowWait();
}

void FreeRewardEntry::ShowWait() {
    // An earlier countdown must stop first, or it would go on writing its own time over the new
    // text.
    _countdown.Stop();
    _buttonText = _readyText;
    if (!_until) {
        return;
    }
    if (_isActive) {
        _countdown.Start(
            *_until,
            [this](const QString& remaining) {
                _buttonText = remaining;
                emit changed();
            },
            [this] {
                _until.reset();
                _due();
                _buttonText = _readyText;
                emit changed();
            });
    } else if (const TimeSpan remaining = RewardCountdown::Remaining(*_until); remaining > TimeSpan::zero()) {
        _buttonText = RewardCountdown::Text(remaining);
    }
}
