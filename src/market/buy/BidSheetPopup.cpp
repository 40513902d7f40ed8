/*
 * Drives the sheet of one market listing from its own copy of the slot. Setup chooses between a
 * bid with a stepper and an instant buy alone, and the text getters read the fields that it
 * filled. A one-second timer moves the countdown and locks the sheet at the deadline. Both
 * requests go through the TransferMarketService, and their callbacks hold copies and a QPointer,
 * as the sheet may be gone when the answer comes.
 */
#include "market/buy/BidSheetPopup.h"

#include "foundation/http/ServerClock.h"
#include "foundation/store/DataManager.h"
#include "foundation/store/Keys.h"
#include "foundation/text/CashTextGenerator.h"
#include "foundation/text/CurrencyFormatter.h"
#include "market/buy/MarketPlayer.h"
#include "market/buy/MarketShortfall.h"
#include "market/buy/TransferCompletePopup.h"
#include "market/format/MarketCountdown.h"
#include "market/format/TransferBidRules.h"
#include "market/format/TransferMarketFormat.h"
#include "market/service/TransferMarketService.h"
#include "ui/popups/Wait.h"
#include "ui/toasts/ToastManager.h"

namespace {

QString Cash(qint64 amount) {
    return CashTextGenerator::CashToText(amount);
}

// Without details the sentence about the needed amount is left out.
QString ShortfallWords(const std::optional<ShopShortfallDto>& details) {
    return u"موجودی کافی نیست."_s +
           (details ? u" لازم: %1."_s.arg(TransferMarketFormat::Amount(details->required, details->currency))
                    : QString());
}

} // namespace

void BidSheetPopup::Setup(const QString& teamInstanceId, BuyListSlotDto slot, Action<> onDone) {
    _teamInstanceId = teamInstanceId;
    _slot = std::move(slot);
    _onDone = std::move(onDone);
    _player = MarketPlayer::Of(_slot.name, _slot.power, _slot.imageUrl, _slot.position, _slot.positionBucket);
    _age = TransferMarketFormat::AgeLabel(_slot.age);
    _canOffer = TransferBidRules::CanOffer(_slot);
    // A listing that takes no offers leaves the stepper's fields unset, and OnSubmitClicked then
    // refuses on _canOffer.
    if (_canOffer) {
        _step = TransferBidRules::CashStep;
        _minBid = TransferBidRules::Minimum(_slot);
        _bid = TransferBidRules::Opening(_slot);
        _balance = u"موجودی تو: "_s + CashTextGenerator::CashToText(DataManager::Get<CashAmount>());
    }
    emit changed();
    // Runs once before the timer starts: a listing already past its deadline sets _hasExpired here
    // and gets no timer.
    CountDown();
    if (_slot.expiresAt && !_hasExpired) {
        _deadline.Every(1s, [this] { CountDown(); });
    }
}

QString BidSheetPopup::Title() const {
    return _canOffer ? u"پیشنهاد برای جذب بازیکن"_s : u"خرید فوری بازیکن"_s;
}

QString BidSheetPopup::Bid() const {
    return Cash(_bid);
}

QString BidSheetPopup::Minimum() const {
    return u"حداقل: "_s + Cash(_minBid);
}

QString BidSheetPopup::StepHint() const {
    // A bid that has reached the price costs as much as an instant buy, so the hint points there
    // instead of naming the step.
    return _bid >= _slot.price
               ? u"به قیمت خرید فوری رسیده‌ای؛ خرید فوری بدون انتظار انجام می‌شود."_s
               : u"گام تغییر: "_s + Cash(_step);
}

QString BidSheetPopup::HighestOffer() const {
    if (_slot.highestOfferAmount > 0) {
        return u"بالاترین پیشنهاد: "_s + TransferMarketFormat::Amount(_slot.highestOfferAmount, _slot.currency);
    }
    return _canOffer ? u"هنوز پیشنهادی ثبت نشده؛ اولین پیشنهاد را بده"_s : QString();
}

QString BidSheetPopup::Deadline() const {
    if (!_slot.expiresAt) {
        return {};
    }
    return _hasExpired
               ? u"مهلت خرید پایان یافت"_s
               : u"زمان باقی‌مانده: "_s + MarketCountdown::Text(ServerClock::Until(*_slot.expiresAt));
}

QString BidSheetPopup::Price() const {
    return PriceText(_slot.price);
}

QString BidSheetPopup::PreviousPrice() const {
    // Given only when the listing is now cheaper: with a price of 80, a display price of 100 is
    // returned, while one of 80 or 70 gives an empty text.
    return _slot.displayPrice && _slot.price < *_slot.displayPrice ? PriceText(*_slot.displayPrice) : QString();
}

QString BidSheetPopup::PriceText(qint64 amount) const {
    return TransferMarketFormat::Amount(amount, _slot.currency) +
           (CurrencyFormatter::IsCoin(_slot.currency) ? u" سکه"_s : QString());
}

QColor BidSheetPopup::PriceColor() const {
    return TransferMarketFormat::AmountColor(_slot.currency);
}

QString BidSheetPopup::AuctionInfo() const {
    if (_hasExpired) {
        return u"مهلت خرید پایان یافت"_s;
    }
    if (!_canOffer) {
        return u"با خرید فوری، بازیکن به تیم تو اضافه می‌شود."_s;
    }
    return _slot.isSuperstar
               ? u"بالاترین پیشنهاد در پایان مزایده برنده می‌شود.\n"
                 u"مبلغ تا نتیجه مسدود است؛ در صورت رد، کامل برمی‌گردد."_s
               : u"مبلغ پیشنهاد تا زمان پاسخ مسدود می‌شود.\n"
                 u"اگر پیشنهادت رد شود، مبلغ کامل برمی‌گردد."_s;
}

// A listing with a deadline also needs a synced ServerClock, since the time left is measured by
// it. One without a deadline needs only IsOpen.
bool BidSheetPopup::CanAct() const {
    // The deadline is read afresh: it may have passed since the last tick.
    return IsOpen() && (!_slot.expiresAt || (ServerClock::IsSynced() && ServerClock::Until(*_slot.expiresAt) > 0s));
}

void BidSheetPopup::OnSubmitClicked() {
    // Both ends of the range are allowed: with a minimum of 50 and a price of 100, bids of 50 and
    // 100 are sent, 49 and 101 are not.
    if (!CanAct() || !_canOffer || _bid < _minBid || _bid > _slot.price) {
        return;
    }
    // Has to be called on success and on failure alike: BusyWait is given _isBusy, and IsOpen is
    // false while that is set.
    const Action<> endRequest = BusyWait(this, &BidSheetPopup::_isBusy, u"در حال ثبت پیشنهاد"_s);
    // The callback owns a copy of onDone, so the caller hears of the bid even if the sheet has
    // been destroyed; only Close needs the sheet itself. A failure leaves the sheet open for
    // another try.
    ServiceLocator::Find<TransferMarketService>().SubmitOffer(
        _teamInstanceId, _slot.listingId, _bid,
        [endRequest, onDone = _onDone, self = QPointer(this)](const SubmitOfferResponseDto&) {
            endRequest();
            ToastManager::Instance()->FireToast(u"پیشنهادت ثبت شد؛ منتظر پاسخ باش"_s);
            onDone();
            if (self) {
                self->Close();
            }
        },
        [endRequest](const ApiFailure& failure) {
            endRequest();
            if (!MarketShortfall::Alert(failure, ShortfallWords)) {
                ToastManager::Instance()->FireToast(failure.message);
            }
        });
}

void BidSheetPopup::OnInstantBuyClicked() {
    if (!CanAct()) {
        return;
    }
    const Action<> endRequest = BusyWait(this, &BidSheetPopup::_isBusy, u"در حال خرید بازیکن"_s);
    const auto finish = [onDone = _onDone, self = QPointer(this)] {
        onDone();
        if (self) {
            self->Close();
        }
    };
    ServiceLocator::Find<TransferMarketService>().InstantBuy(
        _teamInstanceId, _slot.listingId,
        [endRequest, finish, currency = _slot.currency](const BuyResponseDto& answer) {
            // The sheet closes before the completion popup opens. The currency was copied from the
            // slot, so the popup does not depend on the sheet.
            endRequest();
            finish();
            PopupManager::Show<TransferCompletePopup>(answer.playerInstance, answer.amountPaid, currency);
        },
        [endRequest, finish](const ApiFailure& failure) {
            endRequest();
            // After a lack of money the sheet stays open on its listing. After any other failure
            // the caller is told through onDone and the sheet closes.
            if (!MarketShortfall::Alert(failure, ShortfallWords)) {
                ToastManager::Instance()->FireToast(failure.message);
                finish();
            }
        });
}

void BidSheetPopup::AdjustBid(qint64 delta) {
    // Refused while a request runs, so that the bid on screen stays the one that was sent.
    if (IsOpen() && _canOffer) {
        _bid = TransferBidRules::Adjust(_slot, _bid, delta);
        emit changed();
    }
}

void BidSheetPopup::CountDown() {
    if (!_slot.expiresAt) {
        return;
    }
    // Exactly 0 counts as past, in line with CanAct, which asks for more than 0. The deadline also
    // changes what the buttons and texts give, hence the extra changed signal; an ordinary tick
    // emits only deadlineChanged.
    if (ServerClock::Until(*_slot.expiresAt) <= 0s) {
        _hasExpired = true;
        _deadline.Stop();
        emit changed();
    }
    emit deadlineChanged();
}
