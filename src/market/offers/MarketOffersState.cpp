/*
 * Keeps one team's special offers, remembers which were shown, and works out the market's badge
 * from them. Whatever changes the stored offers ends in OnSlotsChanged, which sets the expiry
 * timer, tells listeners and publishes the badge. Readers go through Current, which filters by the
 * server's clock once more. The start-up popup opens through the offer queue or directly, and
 * opening it marks its offers as seen, which can put the badge out.
 */
#include "market/offers/MarketOffersState.h"

#include "foundation/http/ServerClock.h"
#include "foundation/store/Keys.h"
#include "market/offers/IMarketOffersPopup.h"
#include "market/offers/MarketOfferPolicy.h"
#include "market/service/TransferMarketService.h"
#include "platform/async/Completion.h"
#include "ui/badges/NotificationBadgeEvent.h"
#include "ui/popups/IOfferPopupQueue.h"
#include "ui/popups/PopupManager.h"

namespace {

/// The offers already shown, as team instance id, ":" and listing id. It only grows.
struct SeenMarketOffersData : JsonData<QStringList> {};

/// Before the other offers of the queue, which come with higher numbers.
constexpr int StartupPriority = -100;

QStringList ListingIds(const QList<BuyListSlotDto>& offers) {
    QStringList ids;
    for (const BuyListSlotDto& slot : offers) {
        ids.append(slot.listingId);
    }
    return ids;
}

/// The queue's open function, which may take its time; the market's popup opens at once.
Task<Popup*> OpenInTurn(MarketOffersState* offers) {
    co_return offers->OpenPopup();
}

} // namespace

MarketOffersState::MarketOffersState() : _seen(DataManager::Get<SeenMarketOffersData>()) {}

// Filtering again on each read hides an offer from its expiry on, even if the timer has not yet
// removed it from the stored list.
QList<BuyListSlotDto> MarketOffersState::Current() const {
    return ServerClock::IsSynced() ? MarketOfferPolicy::Candidates(_slots, ServerClock::UtcNow())
                                   : QList<BuyListSlotDto>();
}

bool MarketOffersState::HasFresh() const {
    return std::ranges::any_of(Current(),
                               [this](const BuyListSlotDto& slot) { return !_seen.contains(SeenKey(slot.listingId)); });
}

void MarketOffersState::Replace(const QString& teamId, const QString& leagueId, const BuyListDto& list) {
    if (teamId.isEmpty() || !ServerClock::IsSynced()) {
        return;
    }
    // The team is set before OnSlotsChanged, because the badge looks up seen offers under the
    // current team's id. A list without candidates also replaces the old one and so clears it.
    _teamId = teamId;
    _leagueId = leagueId;
    _slots = MarketOfferPolicy::Candidates(list.listingSlots, ServerClock::UtcNow());
    OnSlotsChanged();
}

void MarketOffersState::Remove(const QString& listingId) {
    if (_slots.removeIf([&listingId](const BuyListSlotDto& slot) { return slot.listingId == listingId; }) > 0) {
        OnSlotsChanged();
    }
}

void MarketOffersState::Prune() {
    if (!ServerClock::IsSynced()) {
        return;
    }
    const Instant now = ServerClock::UtcNow();
    if (_slots.removeIf([now](const BuyListSlotDto& slot) { return !MarketOfferPolicy::IsCandidate(slot, now); }) > 0) {
        OnSlotsChanged();
    } else {
        // The timer fires once, so a call that finds nothing to drop must set it again for the
        // next expiry. The other branch does this through OnSlotsChanged.
        WatchExpiry();
    }
}

void MarketOffersState::ResetForTeam(const QString& teamId) {
    // The market page calls this on every team status change, so the same team must keep its
    // offers here.
    if (teamId == _teamId) {
        return;
    }
    _teamId = teamId;
    _slots.clear();
    _leagueId.clear();
    OnSlotsChanged();
}

void MarketOffersState::SetFeedHasUpdates(bool hasUpdates) {
    _feedHasUpdates = hasUpdates;
    PublishBadge();
}

void MarketOffersState::MarkSeen(const QStringList& listingIds) {
    const qsizetype before = _seen.size();
    for (const QString& listingId : listingIds) {
        if (const QString key = SeenKey(listingId); !_seen.contains(key)) {
            _seen.append(key);
        }
    }
    // The list only gains keys, so an equal size means nothing new: no write to the store and no
    // badge check. Marking the same offers twice is harmless.
    if (_seen.size() > before) {
        DataManager::Set<SeenMarketOffersData>(_seen);
        PublishBadge();
    }
}

Task<std::optional<BuyListDto>> MarketOffersState::RefreshAsync(QString teamId) {
    auto* market = ServiceLocator::TryFind<TransferMarketService>();
    if (teamId.isEmpty() || !market) {
        co_return std::nullopt;
    }
    // Turns the two callbacks into one awaitable result; a failure completes it with no list, so
    // the caller is not left waiting.
    const Completion<std::optional<BuyListDto>> answered;
    market->GetBuyList(
        teamId, [answered](const BuyListDto& list) { answered.Complete(list); },
        [answered](const ApiFailure&) { answered.Complete(std::nullopt); });
    co_return co_await answered.Wait();
}

Task<bool> MarketOffersState::QueuePreparedStartup() {
    // With no live offer the attempt is not used up, so a later call in the same launch can still
    // show the popup.
    if (_startupAttempted || Current().isEmpty()) {
        co_return false;
    }
    // Set before queueing: a popup that could not open is not tried again in this launch.
    _startupAttempted = true;
    if (auto* queue = ServiceLocator::TryFind<IOfferPopupQueue>()) {
        // The queue may call this much later. OpenPopup reads the offers anew at that time and
        // returns null if they have all expired.
        co_return co_await queue->EnqueueAsync(u"market:start"_s, StartupPriority, [this] { return OpenInTurn(this); });
    }
    Popup* const popup = OpenPopup();
    if (!popup) {
        co_return false;
    }
    const Completion<> closed;
    popup->OnClosed([closed] { closed.Complete(); });
    co_await closed.Wait();
    co_return true;
}

Popup* MarketOffersState::OpenPopup() {
    auto* presenter = ServiceLocator::TryFind<IMarketOffersPopup>();
    const QList<BuyListSlotDto> current = Current();
    if (!presenter || !PopupManager::Instance() || current.isEmpty()) {
        return nullptr;
    }
    Popup* const popup = presenter->Open(*this);
    // Offers count as seen only if a popup really opened. Those marked are the ones that were live
    // just before the call.
    if (popup) {
        MarkSeen(ListingIds(current));
    }
    return popup;
}

void MarketOffersState::ResetSession() {
    _startupAttempted = false;
}

// Listing "b7" of team "t1" becomes "t1:b7", so the same listing counts as fresh again for another
// team.
QString MarketOffersState::SeenKey(const QString& listingId) const {
    return _teamId + u':' + listingId;
}

void MarketOffersState::OnSlotsChanged() {
    WatchExpiry();
    emit changed();
    PublishBadge();
}

void MarketOffersState::PublishBadge() {
    const bool show = _feedHasUpdates || HasFresh();
    // The stored value starts empty, which equals neither true nor false, so the first call is
    // published even when the badge is off. After that, false followed by false stays silent.
    if (std::exchange(_lastBadge, show) == show) {
        return;
    }
    if (auto* bus = ServiceLocator::TryFind<EventService>()) {
        bus->PropagateEvent(NotificationBadgeEvent(NotificationBadgeIds::TransferMarket, show), this);
    }
}

// Finds the earliest expiry: with offers ending at 12:05 and 12:20 it waits for 12:05, and the
// prune then sets it for 12:20. A slot must have an expiry to be stored, as the comparison reads
// it unchecked.
void MarketOffersState::WatchExpiry() {
    std::optional<Instant> next;
    for (const BuyListSlotDto& slot : _slots) {
        next = next ? std::min(*next, *slot.expiresAt) : slot.expiresAt;
    }
    if (next && ServerClock::IsSynced()) {
        // An expiry already past would give a negative wait; it is raised to zero so that the
        // prune comes at once.
        _expiry.Once(std::max(ServerClock::Until(*next), TimeSpan()), [this] { Prune(); });
    } else {
        _expiry.Stop();
    }
}
