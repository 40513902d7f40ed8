#pragma once

#include "foundation/services/ServiceLocator.h"
#include "market/service/TransferMarketRecords.h"
#include "platform/async/Task.h"
#include "platform/time/Timer.h"

#include <QObject>

class Popup;

/// The special offers of the coach's buy list from one read of it to the next, the ones he has been shown, and the
/// market's badge on the navigation bar. The market service hands it every buy list that it reads and every listing
/// that the team got.
class MarketOffersState final : public QObject, public IService {
    Q_OBJECT

public:
    MarketOffersState();

    /// The live offers: none until the server's clock is known, and one drops out as soon as it expires.
    QList<BuyListSlotDto> Current() const;
    /// Some live offer has not been shown to the coach.
    bool HasFresh() const;
    /// The team's league when its offers were stored.
    const QString& LeagueId() const { return _leagueId; }

    /// Keeps the offers of a buy list just read. Passed over without a team, or before the server's clock is known.
    void Replace(const QString& teamId, const QString& leagueId, const BuyListDto& list);
    void Remove(const QString& listingId);
    /// Drops the offers that have expired, which also happens by itself as each expires.
    void Prune();
    void ResetForTeam(const QString& teamId);
    void SetFeedHasUpdates(bool hasUpdates);
    void MarkSeen(const QStringList& listingIds);

    /// Reads the buy list, which stores its offers. None when it could not be read; it never fails.
    Task<std::optional<BuyListDto>> RefreshAsync(QString teamId);

    /// Queues the start-up popup, once per launch and only when there is an offer. Ends when the popup has closed:
    /// true when it was shown. Without the offer queue it shows the popup at once.
    Task<bool> QueuePreparedStartup();
    /// The popup over the live offers, which then count as seen. Null without a popup stack or an offer.
    Popup* OpenPopup();
    /// A new launch, in which the start-up popup may come again.
    void ResetSession();

signals:
    /// The stored offers changed.
    void changed();

private:
    QString SeenKey(const QString& listingId) const;
    void OnSlotsChanged();
    /// Tells the bus only when the badge changes, and once at first.
    void PublishBadge();
    /// Prunes when the next stored offer expires.
    void WatchExpiry();

    QList<BuyListSlotDto> _slots;
    QStringList _seen;
    QString _teamId;
    QString _leagueId;
    bool _feedHasUpdates = false;
    std::optional<bool> _lastBadge;
    bool _startupAttempted = false;
    Timer _expiry;
};
