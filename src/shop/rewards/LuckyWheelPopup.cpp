/*
 * Runs a lucky wheel spin from the tap to the prize. OnSpinClicked plays the video and asks the
 * server; the granted result goes into a shared Spin, StartSpin turns the disc to the slot already
 * decided, and Settle records the outcome, tells the opener and shows the prize. `_turning` holds
 * the Spin from the start of the turn until it is settled, so closing the popup midway still
 * records it. A refusal as not due goes through `_recheck` to RefreshStatus.
 */
#include "shop/rewards/LuckyWheelPopup.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/AnalyticsEvents.h"
#include "foundation/images/IconRetrieverService.h"
#include "foundation/text/CurrencyFormatter.h"
#include "platform/device/Random.h"
#include "shop/rewards/FreeRewardRecheck.h"
#include "shop/rewards/FreeRewardVideo.h"
#include "shop/rewards/LuckyWheelService.h"
#include "shop/rewards/ShopBadgeChecker.h"
#include "ui/popups/AlertPopup.h"

#include <QPointer>

namespace {

const QString RewardType = u"lucky_wheel"_s;
/// The most that a spin stops away from its slot's centre, in slots.
constexpr float MaxOffset = 0.3f;

} // namespace

/// A spin that the server granted, from the answer until it has been recorded. It outlives the popup.
struct LuckyWheelPopup::Spin {
    // Default until the server's answer is copied in; StartSpin and Settle read it only after
    // that.
    SpinLuckyWheelDto result;
    // A copy taken at the tap, which Settle turns into the status after the spin.
    std::optional<LuckyWheelStatusDto> status;
    Action<const std::optional<LuckyWheelStatusDto>&> onStatusChanged;
};

LuckyWheelPopup::LuckyWheelPopup() {
    OnClosed([this] {
        _countdown.Stop();
        _spin.Stop();
        _settle.Stop();
        // A win still turning, or in the pause after it, is recorded at once when the popup
        // closes. The timers are stopped first, and the exchange empties `_turning`, so the same
        // spin is not settled twice. The null popup means that no result is shown.
        if (_turning) {
            Settle(std::exchange(_turning, nullptr), nullptr);
        }
    });
}

void LuckyWheelPopup::Setup(std::optional<LuckyWheelStatusDto> status, LuckyWheelService* service, IRewardedAds* ads,
                            Action<const std::optional<LuckyWheelStatusDto>&> onStatusChanged) {
    _service = service;
    _ads = ads;
    _onStatusChanged = std::move(onStatusChanged);
    Render(std::move(status));
}

void LuckyWheelPopup::Render(std::optional<LuckyWheelStatusDto> status) {
    _status = std::move(status);
    SetBusy(false);
    _slotLabels.Set(_status ? LuckyWheelLayout::Labels(_status->wheelSlots) : QList<LuckyWheelSlotLabel>());
    _countdown.Stop();
    // Worked out after SetBusy, which can take the button away but does not give it back.
    _canPressSpin = _status && _status->canSpin && !_status->wheelSlots.isEmpty();
    _spinButtonText = SpinText;
    _subText = _canPressSpin ? ReadySubText : QString();
    // A status that refuses without a next time keeps the spin text, with no line below it and no
    // countdown.
    if (!_canPressSpin && _status && _status->nextAvailableAt) {
        _subText = CooldownSubText;
        _countdown.Start(
            *_status->nextAvailableAt,
            [this](const QString& remaining) {
                _spinButtonText = remaining;
                emit changed();
            },
            [this] {
                // The countdown starts only with a status present, and a later Render stops it
                // before deciding anew, so `_status` can be read here.
                _status->canSpin = true;
                _status->nextAvailableAt.reset();
                _canPressSpin = !_status->wheelSlots.isEmpty();
                _spinButtonText = SpinText;
                _subText = ReadySubText;
                emit changed();
            });
    }
    emit changed();
}

void LuckyWheelPopup::SetBusy(bool busy) {
    _busy = busy;
    _isLoading = busy;
    if (busy) {
        _canPressSpin = false;
    }
    emit changed();
}

// Has a signal of its own, as it runs at every step of the spin while the rest of the popup stays
// the same.
void LuckyWheelPopup::SetWheelRotation(float clockwiseDegrees) {
    _wheelRotation = clockwiseDegrees;
    emit rotationChanged();
}

void LuckyWheelPopup::OnSpinClicked() {
    if (_busy || IsSpinning() || !_status || !_status->canSpin || _status->wheelSlots.isEmpty()) {
        return;
    }
    if (!_ads) {
        Log::Warning(u"[LuckyWheelPopup] Spin tapped but AdManager is unavailable."_s);
        return;
    }
    SetBusy(true);
    // The player may close the popup while the video plays, the server answers or the disc turns.
    const QPointer<LuckyWheelPopup> self = this;
    // Takes the status and the callback along at the tap, since neither can be read from the popup
    // once it has gone. The callbacks share this one object, so the result written later is the
    // one that Settle reads.
    auto spin = std::make_shared<Spin>(Spin{.status = _status, .onStatusChanged = _onStatusChanged});
    FreeRewardVideo::Play(
        this, *_ads, AdZone::LuckyWheel, RewardType, u"[LuckyWheelPopup] Lucky wheel ad unavailable: "_s,
        [self, spin, service = _service](Action<> notReady, FailureCallback onFailure) {
            service->Spin(
                [self, spin](const std::optional<SpinLuckyWheelDto>& result) {
                    // Without a result there is no slot to stop at and no next time, so nothing is
                    // turned, recorded or reported to the opener.
                    if (!result) {
                        if (self) {
                            self->SetBusy(false);
                        }
                        return;
                    }
                    spin->result = *result;
                    if (self) {
                        self->StartSpin(spin);
                    } else {
                        // The server has already granted the spin, so without a popup it is
                        // settled straight away, with no turning.
                        Settle(spin, nullptr);
                    }
                },
                std::move(notReady), std::move(onFailure));
        },
        [this] { SetBusy(false); }, _recheck);
}

void LuckyWheelPopup::StartSpin(std::shared_ptr<Spin> spin) {
    // Only the loading sign ends here. `_busy` stays set until Settle renders the new status,
    // which keeps out a second spin while the disc turns.
    _isLoading = false;
    _countdown.Stop();
    _canPressSpin = false;
    _spinButtonText = SpinningText;
    emit changed();

    const qsizetype slotCount = _status ? _status->wheelSlots.size() : 0;
    const float start = _wheelRotation;
    // Starts from the present rotation, so a later spin goes on forwards instead of jumping back.
    // It must come before the move below, which empties `spin`.
    const float target = LuckyWheelLayout::SpinTarget(start, slotCount, spin->result.slotIndex, ExtraTurns,
                                                      float(Random::Range(-MaxOffset, MaxOffset)));
    _turning = std::move(spin);
    // The lambda cannot change its own captured copies, so the running time is kept behind a
    // shared pointer.
    auto elapsed = std::make_shared<float>(0);
    _spin.Start([this, start, target, elapsed](double step) {
        *elapsed += float(step);
        if (*elapsed < SpinSeconds) {
            // Progress follows the time passed, not the number of steps. From 0 to 2047.5 degrees,
            // half the time already brings the disc to about 1919.5.
            SetWheelRotation(start + (target - start) * LuckyWheelLayout::Ease(*elapsed / SpinSeconds));
            return;
        }
        _spin.Stop();
        // The last step seldom falls exactly on the end, so the disc is put on its target
        // outright.
        SetWheelRotation(target);
        // `_turning` is kept through the pause, so that closing the popup during it still settles
        // the spin.
        _settle.Once(SettlePause, [this] { Settle(std::exchange(_turning, nullptr), this); });
    });
}

// Works from `spin` alone and takes a null `popup` when there is none to update, which lets it run
// after the popup has gone.
void LuckyWheelPopup::Settle(const std::shared_ptr<Spin>& spin, LuckyWheelPopup* popup) {
    Analytics::Track(AnalyticsEvents::FreeRewardClaimed(RewardType));
    if (spin->status) {
        spin->status->canSpin = false;
        // Taken over even when empty, so the old time cannot come back; the wallet below is
        // replaced only if the answer has one.
        spin->status->nextAvailableAt = spin->result.nextAvailableAt;
        if (spin->result.wallet) {
            spin->status->wallet = spin->result.wallet;
        }
    }
    // The opener is told before the popup is touched, and whether or not there is one.
    spin->onStatusChanged(spin->status);
    ShopBadgeChecker::Refresh(popup);
    if (popup) {
        popup->ShowResult(spin->result.reward);
        // Render leaves the result fields alone, so the prize stays in view while the slots and
        // the countdown are renewed.
        popup->Render(spin->status);
    }
}

void LuckyWheelPopup::ShowResult(const std::optional<WalletRewardDto>& reward) {
    // A missing reward counts as coins here, as it does in PrizeTexts, so icon and unit agree.
    const bool isCash = reward && CurrencyFormatter::IsCash(reward->currencyCode);
    const auto* icons = ServiceLocator::TryFind<IconRetrieverService>();
    const QUrl icon = icons ? icons->GetIcon(isCash ? IconType::Cash : IconType::Coin) : QUrl();
    // Without the icon service, or when it has no icon, the name of an SVG file stands in.
    _resultCurrency = icon.isEmpty() ? (isCash ? u"cash.svg"_s : u"coin.svg"_s) : icon.toString();
    std::tie(_resultAmount, _resultUnit) = LuckyWheelLayout::PrizeTexts(reward);
    _isResultShown = true;
    emit changed();
}

// Only hides the prize: the spin was recorded before it was shown.
void LuckyWheelPopup::OnResultClaimClicked() {
    _isResultShown = false;
    emit changed();
}

void LuckyWheelPopup::RefreshStatus() {
    RereadFreeRewardStatus<LuckyWheelStatusDto>(
        _service, this, _recheck, &LuckyWheelStatusDto::canSpin,
        u"[LuckyWheelPopup] Failed to refresh lucky wheel status: "_s,
        [this](const std::optional<LuckyWheelStatusDto>& status) {
            Render(status);
            // The opener gets the same reading, so its button and the popup show the same wait.
            _onStatusChanged(status);
        },
        [this] { SetBusy(false); });
}
