/*
 * Turns a listing into the texts and ids of one row and keeps its countdown current. Setup fills
 * the row and runs Tick once, so the status can be read before any timer fires; afterwards the
 * owner calls Tick again once the time given by UntilNextChange has passed.
 */
#include "market/sell/TransferListingRow.h"

#include "foundation/http/ServerClock.h"
#include "foundation/images/IconRetrieverService.h"
#include "market/format/MarketCountdown.h"
#include "market/format/TransferMarketFormat.h"
#include "market/sell/TransferSellPlayerRow.h"

TransferListingRow TransferListingRow::Setup(const ListingViewDto& listing) {
    TransferListingRow row{
        .listingId = listing.listingId,
        .expiresAt = listing.expiresAt,
        .playerName = listing.playerName,
        .power = TransferSellPlayerRow::PowerText(listing.power),
        .ask = TransferMarketFormat::Amount(listing.askAmount, listing.currency),
        .askColor = TransferMarketFormat::AmountColor(listing.currency),
        .currency = IconRetrieverService::IconOf(listing.currency),
    };
    // Without offers the offer id stays empty, which is what HasOffer tests.
    if (!listing.offers.isEmpty()) {
        row.highestOfferId = listing.offers.first().offerId;
        row.highestOffer = TransferMarketFormat::Amount(listing.offers.first().amount, listing.currency);
    }
    row.Tick();
    return row;
}

bool TransferListingRow::Tick() {
    if (!expiresAt) {
        return false;
    }
    const TimeSpan left = ServerClock::Until(*expiresAt);
    // Exactly zero already counts as run out, here and in UntilNextChange, so an expired row asks
    // for no further tick.
    if (left <= TimeSpan::zero()) {
        status = u"منقضی شد"_s;
        return true;
    }
    status = MarketCountdown::HoursAndMinutes(left) + u" مانده"_s;
    return false;
}

std::optional<TimeSpan> TransferListingRow::UntilNextChange() const {
    if (!expiresAt) {
        return {};
    }
    // With 2 h 5 min 30 s left the answer is 30.001 s, which lands just inside the next minute. On
    // a full minute the remainder is zero, and the extra millisecond keeps a timer from firing
    // without any change.
    const TimeSpan left = ServerClock::Until(*expiresAt);
    if (left <= TimeSpan::zero()) {
        return {};
    }
    // The text shows whole minutes; it changes as soon as the next one has gone.
    return left % std::chrono::minutes(1) + std::chrono::milliseconds(1);
}
