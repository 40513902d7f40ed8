/*
 * Fills the popup with the footballer and what he cost, then raises one `changed` for the lot; its
 * button announces the new team status, shows a toast and closes the popup.
 */
#include "market/buy/TransferCompletePopup.h"

#include "market/buy/MarketPlayer.h"
#include "market/format/TransferMarketFormat.h"
#include "team/leagues/LeagueEvents.h"
#include "ui/toasts/ToastManager.h"

void TransferCompletePopup::Setup(const std::optional<PlayerInstanceDto>& player, qint64 amount,
                                  const QString& currency) {
    // Without a player `_player` keeps what it held before, so this flag alone tells whether it
    // counts.
    _hasPlayer = player.has_value();
    if (player) {
        _player = MarketPlayer::Of(player->Name, player->Power, player->ImageUrl, player->Position);
    }
    _amount = TransferMarketFormat::Amount(amount, currency);
    _amountColor = TransferMarketFormat::AmountColor(currency);
    emit changed();
}

void TransferCompletePopup::OnToLineupClicked() {
    ServiceLocator::Find<EventService>().PropagateEvent(TeamStatusChangedEvent(), this);
    ToastManager::Instance()->FireToast(
        u"بازیکن روی نیمکت تیمته؛ از «مدیریت تیم» به ترکیب اضافه‌اش کن"_s);
    Close();
}
