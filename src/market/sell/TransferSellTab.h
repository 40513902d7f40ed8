#pragma once

#include "foundation/http/Api.h"
#include "market/sell/TransferListingRow.h"
#include "market/sell/TransferSellPlayerRow.h"
#include "platform/time/CountdownReload.h"
#include "team/formation/TeamFormationSetupDto.h"
#include "ui/kit/lists/RowModel.h"

#include <QtQml/qqmlregistration.h>

/// The market's sell tab: the team's listings with their offers and countdowns, and the squad, from which a player
/// who neither starts nor is listed already can be put up for sale. Every change reloads the whole tab; it keeps
/// nothing of its own beyond what it last read.
class TransferSellTab : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the market page")
    Q_PROPERTY(bool hasTeam READ HasTeam NOTIFY changed)
    Q_PROPERTY(bool isLoading READ IsLoading NOTIFY changed)
    Q_PROPERTY(bool hasRows READ HasRows NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ IsEmpty NOTIFY changed)
    Q_PROPERTY(QString errorText READ ErrorText NOTIFY changed)
    Q_PROPERTY(QString activeListings READ ActiveListings NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* listings READ Listings CONSTANT)
    Q_PROPERTY(QAbstractItemModel* squad READ Squad CONSTANT)
    Q_PROPERTY(bool isSeen READ IsSeen WRITE SetSeen NOTIFY seenChanged)

public:
    /// An answer that still shows a listing run out is asked for again only after this.
    static constexpr TimeSpan ExpiryPause = 5s;

    void Show(const QString& teamInstanceId);
    /// The team has changed: no player counts as listed until the listings come again.
    void Invalidate() { _listings.clear(); }
    /// Ignored while a load is under way.
    Q_INVOKABLE void Load();

    Q_INVOKABLE void Sell(int row);
    Q_INVOKABLE void Accept(int row);
    Q_INVOKABLE void Decline(int row);
    Q_INVOKABLE void Cancel(int row);

    bool HasTeam() const { return !_teamInstanceId.isEmpty(); }
    bool IsLoading() const { return _loading; }
    bool HasRows() const { return _squadRows.Count() > 0 || _listingRows.Count() > 0; }
    /// Loaded, and the team has nobody to show.
    bool IsEmpty() const { return _hasLoaded && !_loading && _errorText.isEmpty() && !HasRows(); }
    /// Empty unless the last load failed.
    QString ErrorText() const { return _errorText; }
    QString ActiveListings() const { return QString::number(_listingRows.Count()); }
    QAbstractItemModel* Listings() { return &_listingRows; }
    QAbstractItemModel* Squad() { return &_squadRows; }
    bool IsSeen() const { return _isSeen; }
    void SetSeen(bool isSeen);

signals:
    void changed();
    void seenChanged();

private:
    void OnListings(const QList<ListingViewDto>& listings);
    void OnSquad(const TeamFormationSetupDto& setup);
    void OnLoadFailed(const ApiFailure& failure);
    void BuildSquad(const TeamFormationRoster& roster);

    /// Turns a row busy and sends its change; a success reloads the tab.
    void Resolve(int row, const QString& doneText,
                 const std::function<void(const TransferListingRow&, Action<>, FailureCallback)>& send);
    void SetBusy(const QString& listingId, bool isBusy);
    void Tick();

    QString _teamInstanceId;
    bool _loading = false;
    bool _hasLoaded = false;
    QString _errorText;
    QList<ListingViewDto> _listings;
    RowModel<TransferListingRow> _listingRows;
    RowModel<TransferSellPlayerRow> _squadRows;
    bool _isSeen = false;
    Timer _clock;
    CountdownReload _expiry{ExpiryPause, [this] { Load(); }};
};
