/*
 * Asks the server for a price suggestion, lets the coach step the ask and pick a duration, and
 * sends the listing. Setup must come first: it stores the team and the player and starts the
 * request, and until OnSuggestion has filled _suggestion the price texts are empty and neither
 * stepping nor listing does anything. The texts are worked out from _ask and _suggestion at each
 * read, so a new ask needs only the changed signal.
 */
#include "market/sell/SellSheetPopup.h"

#include "foundation/text/CashTextGenerator.h"
#include "market/format/TransferBidRules.h"
#include "market/format/TransferMarketFormat.h"
#include "market/sell/TransferSellPlayerRow.h"
#include "market/service/TransferMarketService.h"
#include "platform/core/Lifetime.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/Wait.h"
#include "ui/toasts/ToastManager.h"

#include <cmath>

void SellSheetPopup::Setup(const QString& teamInstanceId, const PitchPlayerView& player, Action<> onListed) {
    _teamInstanceId = teamInstanceId;
    _player = player;
    _holder = TransferSellPlayerRow::Holder(player);
    _onListed = std::move(onListed);
    _loading = true;
    emit changed();
    ServiceLocator::Find<TransferMarketService>().GetSellSuggestion(
        _teamInstanceId, player.instanceId.value_or(QString()),
        WhileAlive(this, [this](const SellSuggestionDto& suggestion) { OnSuggestion(suggestion); }),
        [self = QPointer(this)](const ApiFailure& failure) {
            // The alert stands outside the check of self, so the failure is told even if the popup
            // has gone meanwhile.
            AlertPopup::Show(failure.message);
            if (self) {
                self->Close();
            }
        });
}

QString SellSheetPopup::Power() const {
    return u"قدرت:"_s + _holder.power;
}

QString SellSheetPopup::Suggestion() const {
    return _suggestion
               ? u"پیشنهاد سیستم: "_s + TransferMarketFormat::Amount(_suggestion->formulaPrice, _suggestion->currency)
               : QString();
}

QString SellSheetPopup::Ask() const {
    return _suggestion ? CashTextGenerator::CashToText(_ask) : QString();
}

QString SellSheetPopup::FeePreview() const {
    if (!_suggestion) {
        return {};
    }
    // Only the label is rounded to a whole percent; the amount beside it comes from the unrounded
    // fraction.
    const long percent = std::lrint(_suggestion->feePct * 100.0f);
    return u"کارمزد %1٪: %2"_s.arg(percent).arg(CashTextGenerator::CashToText(Fee(_ask, _suggestion->feePct)));
}

QString SellSheetPopup::Net() const {
    return _suggestion ? u"دریافتی تو: "_s + CashTextGenerator::CashToText(_ask - Fee(_ask, _suggestion->feePct))
                       : QString();
}

qint64 SellSheetPopup::Fee(qint64 ask, float feePct) {
    // Multiplied as double, because a float cannot hold every whole number above 16,777,216. At a
    // fee of 0.25 an ask of 10 gives 2.5, so 2, and an ask of 14 gives 3.5, so 4.
    return std::llrint(static_cast<double>(ask) * static_cast<double>(feePct));
}

void SellSheetPopup::OnSuggestion(const SellSuggestionDto& suggestion) {
    _loading = false;
    _suggestion = suggestion;
    _ask = suggestion.suggestedAsk;
    const QList<int>& offered = suggestion.durationsHours.isEmpty() ? DefaultDurations : suggestion.durationsHours;
    _offeredDurations = offered.first(std::min<qsizetype>(offered.size(), MaxDurations));
    // The second duration is preferred, so the defaults 6, 12 and 24 start at 12; a lone one is
    // taken as it is.
    _selectedDuration = _offeredDurations.value(_offeredDurations.size() >= 2 ? 1 : 0);
    ShowDurations();
    emit changed();
}

void SellSheetPopup::Step(int direction) {
    // std::clamp is undefined when the upper bound lies below the lower one, so such a range
    // leaves the ask alone.
    if (!_suggestion || _suggestion->maxAsk < _suggestion->minAsk) {
        return;
    }
    const qint64 step = direction * TransferBidRules::CashStep;
    // A bound cuts the step short. Were the step 100 and the maximum 1000, raising 950 would give
    // 1000, and lowering that 900.
    _ask = std::clamp(_ask + step, _suggestion->minAsk, _suggestion->maxAsk);
    emit changed();
}

void SellSheetPopup::SelectDuration(int hours) {
    _selectedDuration = hours;
    ShowDurations();
}

void SellSheetPopup::ShowDurations() {
    QList<SellDuration> rows;
    for (const int hours : std::as_const(_offeredDurations)) {
        rows.append({.hours = hours, .label = u"%1 ساعت"_s.arg(hours), .isSelected = hours == _selectedDuration});
    }
    _durations.Set(std::move(rows));
}

void SellSheetPopup::OnListClicked() {
    // CanList is false while a request is pending, so a second click cannot list the player twice.
    if (!CanList()) {
        return;
    }
    const Action<> endRequest = BusyWait(this, &SellSheetPopup::_busy, u"در حال ثبت آگهی"_s);
    ServiceLocator::Find<TransferMarketService>().CreateListing(
        _teamInstanceId, _player.instanceId.value_or(QString()), _ask, _selectedDuration,
        [=, onListed = _onListed, self = QPointer(this)](const ListingViewDto&) {
            endRequest();
            if (auto* toasts = ToastManager::Instance()) {
                toasts->FireToast(u"آگهی در بازار ثبت شد"_s);
            }
            // The handler holds its own copy of the callback, so the caller hears of the listing
            // even if the popup is gone.
            if (onListed) {
                onListed();
            }
            if (self) {
                self->Close();
            }
        },
        [=](const ApiFailure& failure) {
            endRequest();
            // The popup stays open with its ask and duration, so the coach can try again.
            AlertPopup::Show(failure.message);
        });
}
