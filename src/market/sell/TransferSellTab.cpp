/*
 * Loads the team's listings and then its squad, shows both as rows, and sends the coach's answers
 * to offers. A load runs from Load through OnListings to OnSquad, or ends early in OnLoadFailed,
 * and _loading stays set for the whole chain. Accept, Decline and Cancel share Resolve, which
 * marks the row busy and reloads after a success. Tick refreshes the countdowns and sets one timer
 * for the nearest change, but only while the tab is seen and no load is running.
 */
#include "market/sell/TransferSellTab.h"

#include "foundation/events/EventService.h"
#include "market/sell/SellSheetPopup.h"
#include "market/service/TransferMarketErrors.h"
#include "market/service/TransferMarketService.h"
#include "platform/core/Lifetime.h"
#include "team/formation/TeamLineupService.h"
#include "team/management/TeamManagementEvents.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/Wait.h"
#include "ui/toasts/ToastManager.h"
#include "ui/tutorial/TutorialIds.h"

#include <QSet>

namespace {

/// A row reports in a toast, but a shortfall is worth an alert.
void Report(const ApiFailure& failure) {
    if (failure.code == TransferMarketErrors::ShopShortfall) {
        AlertPopup::Show(failure.message);
    } else if (auto* toasts = ToastManager::Instance()) {
        toasts->FireToast(failure.message);
    }
}

void Toast(const QString& message) {
    if (auto* toasts = ToastManager::Instance()) {
        toasts->FireToast(message);
    }
}

} // namespace

void TransferSellTab::Show(const QString& teamInstanceId) {
    // Another team's rows go at once, while a repeated showing of the same team keeps its rows
    // during the reload. Clearing _hasLoaded keeps IsEmpty false until a squad has arrived.
    if (teamInstanceId != _teamInstanceId) {
        _listingRows.Set({});
        _squadRows.Set({});
        _hasLoaded = false;
    }
    _teamInstanceId = teamInstanceId;
    emit changed();
    Load();
}

void TransferSellTab::Load() {
    // One chain at a time: two at once could mix the listings of one answer with the squad of the
    // other.
    if (_loading || _teamInstanceId.isEmpty()) {
        return;
    }
    _loading = true;
    _errorText.clear();
    emit changed();
    // Whatever was listed may have been sold meanwhile: every screen of the team reads its squad afresh.
    ServiceLocator::Find<EventService>().PropagateEvent(TeamManagementChangedEvent(), this);
    ServiceLocator::Find<TransferMarketService>().GetListings(
        _teamInstanceId, WhileAlive(this, [this](const QList<ListingViewDto>& listings) { OnListings(listings); }),
        WhileAlive(this, [this](const ApiFailure& failure) { OnLoadFailed(failure); }));
}

void TransferSellTab::OnListings(const QList<ListingViewDto>& listings) {
    // The full answer is kept, but only active listings become rows, so a row number is an index
    // into _listingRows and not into _listings.
    _listings = listings;
    QList<TransferListingRow> rows;
    for (const ListingViewDto& listing : listings) {
        if (listing.status == ListingStatus::Active) {
            rows.append(TransferListingRow::Setup(listing));
        }
    }
    _listingRows.Set(std::move(rows));
    emit changed();
    // The squad comes after the listings that it is compared with.
    ServiceLocator::Find<TeamLineupService>().GetTeamFormationSetup(
        _teamInstanceId,
        WhileAlive(this, [this](const std::shared_ptr<TeamFormationSetupDto>& setup) { OnSquad(*setup); }),
        WhileAlive(this, [this](const ApiFailure& failure) { OnLoadFailed(failure); }));
}

void TransferSellTab::OnSquad(const TeamFormationSetupDto& setup) {
    // Lowered before Tick runs, which would otherwise return early and leave the countdowns
    // without a timer.
    _loading = false;
    _hasLoaded = true;
    if (setup.roster) {
        BuildSquad(*setup.roster);
    } else {
        _squadRows.Set({});
    }
    emit changed();
    Tick();
}

void TransferSellTab::OnLoadFailed(const ApiFailure& failure) {
    // The rows of the last load stay.
    _loading = false;
    // A set error text also keeps IsEmpty false, so a failure doesn't pass for an empty team. If
    // only the squad request failed, the listings are already the new ones beside the old squad.
    _errorText = failure.message;
    emit changed();
    Tick();
}

void TransferSellTab::BuildSquad(const TeamFormationRoster& roster) {
    // Listings name their player, so a namesake on the bench counts as listed too.
    QSet<QString> listedNames;
    for (const ListingViewDto& listing : std::as_const(_listings)) {
        // Listings without a name are left out; otherwise a nameless player, looked up below as an
        // empty string, would count as listed.
        if (listing.status == ListingStatus::Active && !listing.playerName.isEmpty()) {
            listedNames.insert(listing.playerName);
        }
    }
    QList<TransferSellPlayerRow> rows;
    for (const PitchPlayerView& starter : roster.Starters()) {
        rows.append(TransferSellPlayerRow::Setup(starter, true, false));
    }
    // Starters come first, so their count is also the index at which bench and reserves begin.
    const qsizetype firstSellable = rows.size();
    for (const auto& player : roster.bench + roster.reserves) {
        // Bench and reserves may hold empty places, which get no row.
        if (player) {
            rows.append(TransferSellPlayerRow::Setup(*player, false, listedNames.contains(player->name.value_or(""))));
        }
    }
    // Only with at least one starter is the first row a locked one.
    if (!rows.isEmpty() && firstSellable > 0) {
        rows.first().TagForTutorial(TutorialIds::MarketSellLockedRow);
    }
    // With 11 starters and the first bench player listed, rows 0 to 11 are passed over and row 12
    // is tagged. If nobody can be sold, no row is.
    if (const auto sellable = std::ranges::find_if(rows, &TransferSellPlayerRow::CanSell); sellable != rows.end()) {
        sellable->TagForTutorial(TutorialIds::MarketFirstSellableRow, TutorialIds::MarketFirstSellButton);
    }
    _squadRows.Set(std::move(rows));
}

void TransferSellTab::Sell(int row) {
    if (row < 0 || row >= _squadRows.Count() || !_squadRows.Rows().at(row).CanSell()) {
        return;
    }
    // The callback reloads the tab after a successful listing, so the player's row then shows him
    // as on the market.
    PopupManager::Show<SellSheetPopup>(_teamInstanceId, _squadRows.Rows().at(row).source,
                                       WhileAlive(this, [this] { Load(); }));
}

void TransferSellTab::Accept(int row) {
    if (row < 0 || row >= _listingRows.Count() || !_listingRows.Rows().at(row).HasOffer()) {
        return;
    }
    Resolve(row, u"فروش انجام شد"_s,
            [id = _teamInstanceId](const TransferListingRow& listing, Action<> done, FailureCallback failed) {
                // The offer is named by the id the row showed, so the answer concerns the offer
                // the coach saw, not one that came later.
                ServiceLocator::Find<TransferMarketService>().AcceptOffer(
                    id, listing.highestOfferId, [done](const ResolveOfferResponseDto&) { done(); }, failed);
            });
}

void TransferSellTab::Decline(int row) {
    if (row < 0 || row >= _listingRows.Count() || !_listingRows.Rows().at(row).HasOffer()) {
        return;
    }
    Resolve(row, u"پیشنهاد رد شد"_s,
            [id = _teamInstanceId](const TransferListingRow& listing, Action<> done, FailureCallback failed) {
                ServiceLocator::Find<TransferMarketService>().DeclineOffer(id, listing.highestOfferId, done, failed);
            });
}

// Unlike the other two answers, this one needs no offer on the row.
void TransferSellTab::Cancel(int row) {
    if (row < 0 || row >= _listingRows.Count()) {
        return;
    }
    Resolve(row, u"آگهی لغو شد؛ بازیکن به تیمت برگشت"_s,
            [id = _teamInstanceId](const TransferListingRow& listing, Action<> done, FailureCallback failed) {
                ServiceLocator::Find<TransferMarketService>().CancelListing(id, listing.listingId, done, failed);
            });
}

void TransferSellTab::Resolve(int row, const QString& doneText,
                              const std::function<void(const TransferListingRow&, Action<>, FailureCallback)>& send) {
    // A copy, because SetBusy replaces the row in the model and a reference to it might not
    // survive that.
    const TransferListingRow listing = _listingRows.Rows().at(row);
    if (listing.isBusy) {
        return;
    }
    // The row stays busy after a success, until the reload replaces it.
    SetBusy(listing.listingId, true);
    const Wait wait;
    send(listing, wait.Then([doneText, tab = QPointer(this)] {
        // The toast doesn't depend on the tab, so the coach learns of the success even if it has
        // gone.
        Toast(doneText);
        if (tab) {
            tab->Load();
        }
    }),
         wait.Then([listingId = listing.listingId, tab = QPointer(this)](const ApiFailure& failure) {
             // Freed for another try. The row is found by its id, since its number may have
             // changed while the request ran.
             if (tab) {
                 tab->SetBusy(listingId, false);
             }
             Report(failure);
         }));
}

void TransferSellTab::SetBusy(const QString& listingId, bool isBusy) {
    const auto& rows = _listingRows.Rows();
    // A listing that has left the rows meanwhile is passed over.
    if (const auto found = std::ranges::find(rows, listingId, &TransferListingRow::listingId); found != rows.end()) {
        TransferListingRow row = *found;
        row.isBusy = isBusy;
        _listingRows.Replace(static_cast<int>(found - rows.begin()), std::move(row));
    }
}

void TransferSellTab::SetSeen(bool isSeen) {
    // Acts only on a real change. Coming into sight, Tick brings the texts up to date and starts
    // the timer; going out of sight, it stops it.
    if (std::exchange(_isSeen, isSeen) != isSeen) {
        emit seenChanged();
        Tick();
    }
}

void TransferSellTab::Tick() {
    // Tick is also called from outside the timer, so the pending one is stopped first and two
    // never run side by side.
    _clock.Stop();
    QList<TransferListingRow> rows = _listingRows.Rows();
    bool hasRunOut = false;
    std::optional<TimeSpan> nextChange;
    for (TransferListingRow& row : rows) {
        // The compound assignment doesn't short-circuit, so every row is refreshed even after one
        // has run out.
        hasRunOut |= row.Tick();
        if (const std::optional<TimeSpan> change = row.UntilNextChange()) {
            // The first change found stands in for the missing minimum; of 30.001 s and 12.001 s
            // the timer gets 12.001 s.
            nextChange = std::min(nextChange.value_or(*change), *change);
        }
    }
    _listingRows.Set(std::move(rows));
    // Out of sight, the countdowns wait until they are seen again; a load under way brings fresh ones.
    if (!_isSeen || _loading) {
        return;
    }
    // A single listing that has run out is enough for RanOut, even while others still count down.
    hasRunOut ? _expiry.RanOut() : _expiry.Runs();
    // If every row has run out or has no end, no timer is set.
    if (nextChange) {
        _clock.Once(*nextChange, [this] { Tick(); });
    }
}
