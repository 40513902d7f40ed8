#pragma once

#include "market/buy/TransferMyOfferCard.h"
#include "market/buy/TransferPlayerCard.h"
#include "platform/time/CountdownReload.h"
#include "ui/kit/lists/RowModel.h"

#include <QObject>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

struct ApiFailure;

/// The buy side of the market: the team's buy list as player cards under a bar that counts down to the server's own
/// renewal and offers a paid one, and above them the coach's open bids. Nearly every action ends in a fresh load;
/// only an instant buy from the list takes its card away without one. One clock serves every countdown of the tab,
/// and stops while the tab is hidden or nothing counts.
class TransferBuyTab : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the market page")
    Q_PROPERTY(QString refreshCountdown READ RefreshCountdown NOTIFY countdownChanged)
    Q_PROPERTY(QString refreshCost READ RefreshCost NOTIFY changed)
    Q_PROPERTY(bool canRefresh READ CanRefresh NOTIFY changed)
    Q_PROPERTY(bool isLoading READ IsLoading NOTIFY changed)
    Q_PROPERTY(QString errorText READ ErrorText NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ IsEmpty NOTIFY changed)
    Q_PROPERTY(int tutorialCardIndex READ TutorialCardIndex NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* cards READ Cards CONSTANT)
    Q_PROPERTY(QAbstractItemModel* offers READ Offers CONSTANT)

public:
    /// Before a countdown that has run out asks again, when the last answer had it run out too.
    static constexpr TimeSpan ReloadPause = 5s;

    /// Shows the market of that team instance, and loads it.
    void Show(const QString& teamInstanceId);
    /// Stops the countdowns. The cards stay, and a special offer among them is reported again once seen again.
    void Hide();
    /// Loads the buy list and the coach's bids, unless a buy list is already on its way or there is no team.
    Q_INVOKABLE void Load();
    /// Loads, then scrolls to that listing's card and flashes it, or says that it has gone.
    void FocusListing(const QString& listingId, const QString& teamInstanceId);
    /// The team has changed: the renewal countdown ends without a reload.
    void Invalidate() { _hasRefreshAt = false; }

    Q_INVOKABLE void OnRefreshClicked();
    Q_INVOKABLE void OnOfferClicked(const QString& listingId);
    Q_INVOKABLE void OnInstantBuyClicked(const QString& listingId);
    Q_INVOKABLE void OnWithdrawClicked(const QString& offerId);
    Q_INVOKABLE void OnInstantAnswerClicked(const QString& offerId);

    QString RefreshCountdown() const { return _refreshCountdown; }
    QString RefreshCost() const { return _refreshCost; }
    bool CanRefresh() const { return !_isRefreshing && !_teamInstanceId.isEmpty(); }
    bool IsLoading() const { return _isLoading; }
    QString ErrorText() const { return _errorText; }
    bool IsEmpty() const { return _isEmpty; }
    int TutorialCardIndex() const;
    QAbstractItemModel* Cards() { return &_cards; }
    QAbstractItemModel* Offers() { return &_offers; }

signals:
    void changed();
    void countdownChanged();
    /// The template scrolls the card to the top of the list.
    void focusRequested(int index);

private:
    void OnBuyList(const BuyListDto& list);
    /// Watches the card of a special offer until the coach sees it.
    void WatchOffer(TransferPlayerCard& card, std::vector<std::unique_ptr<MarketOfferVisibility>>& watchers);
    void OnBuyListFailed(const ApiFailure& failure);
    void OnOffers(const OffersListDto& offers);
    void ShowInstantAnswerCost(int coins);
    void Focus(const QString& listingId);

    /// Once a second while something counts.
    void Tick();
    void TickRefresh();
    void RunClock();

    int IndexOfListing(const QString& listingId) const {
        return _cards.IndexOf(listingId, &TransferPlayerCard::ListingId);
    }
    int IndexOfOffer(const QString& offerId) const { return _offers.IndexOf(offerId, &TransferMyOfferCard::OfferId); }
    void SetCardBusy(const QString& listingId, bool isBusy);
    void SetOfferBusy(const QString& offerId, bool isBusy);

    QString _teamInstanceId;
    bool _isShown = false;
    bool _isLoading = false;
    bool _isRefreshing = false;
    bool _isEmpty = false;
    QString _errorText;
    Instant _refreshAt;
    bool _hasRefreshAt = false;
    QString _refreshCountdown;
    QString _refreshCost;
    QString _focusListingId;
    RowModel<TransferPlayerCard> _cards;
    std::vector<std::unique_ptr<MarketOfferVisibility>> _offerWatchers;
    /// The special offers reported since the tab was last shown.
    QSet<QString> _shownOfferCards;
    RowModel<TransferMyOfferCard> _offers;
    Timer _clock;
    Timer _flash;
    CountdownReload _renewal{ReloadPause, [this] { Load(); }};
    CountdownReload _dueOffers{ReloadPause, [this] { Load(); }};
};
