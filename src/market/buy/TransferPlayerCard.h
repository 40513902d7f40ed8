#pragma once

#include "market/offers/MarketOfferVisibility.h"
#include "market/service/TransferMarketRecords.h"
#include "team/squad/PlayerHolder.h"

/// One listing of the buy list as its card shows it: in full in the buy tab, or as a preview among the special
/// offers. A card sends nothing: its host acts on its buttons, marks it busy meanwhile, and calls Tick once a second
/// while the card has a deadline to count. An empty text is a part that the card doesn't show.
struct TransferPlayerCard {
    Q_GADGET
    Q_PROPERTY(QString listingId READ ListingId)
    Q_PROPERTY(PlayerHolder player MEMBER player)
    Q_PROPERTY(QString positionLabel MEMBER positionLabel)
    Q_PROPERTY(QString power MEMBER power)
    Q_PROPERTY(QString age MEMBER age)
    Q_PROPERTY(QString price MEMBER price)
    Q_PROPERTY(QString previousPrice MEMBER previousPrice)
    Q_PROPERTY(QColor priceColor MEMBER priceColor)
    Q_PROPERTY(bool isCoin MEMBER isCoin)
    Q_PROPERTY(bool isSpecial MEMBER isSpecial)
    Q_PROPERTY(QString ribbon MEMBER ribbon)
    Q_PROPERTY(QString highestOffer MEMBER highestOffer)
    Q_PROPERTY(QString minimumOffer MEMBER minimumOffer)
    Q_PROPERTY(QString deadline MEMBER deadline)
    Q_PROPERTY(QString marketStatus MEMBER marketStatus)
    Q_PROPERTY(QString endingSoon MEMBER endingSoon)
    Q_PROPERTY(bool canOffer MEMBER canOffer)
    Q_PROPERTY(bool canBuy MEMBER canBuy)
    Q_PROPERTY(bool isPreview MEMBER isPreview)
    Q_PROPERTY(bool showsView MEMBER showsView)
    Q_PROPERTY(QString instantBuyText MEMBER instantBuyText)
    Q_PROPERTY(bool isFlashing MEMBER isFlashing)
    Q_PROPERTY(MarketOfferVisibility* visibility MEMBER visibility)

public:
    /// In the last hour of a preview the countdown gives way to its ending-soon strip.
    static constexpr TimeSpan EndingSoon = 1h;

    /// The card of the buy tab: a bid and an instant buy.
    static TransferPlayerCard Setup(BuyListSlotDto slot);
    /// The card among the special offers. Its main button buys at once when `buysAtOnce`, beside a button that opens
    /// the listing in the market; otherwise the main button opens the listing.
    static TransferPlayerCard SetupPreview(BuyListSlotDto slot, bool buysAtOnce);

    /// Reads the deadline by the server's clock.
    void Tick();
    void SetBusy(bool isBusy);

    /// Takes an action now: not busy, and a deadline, if it has one, yet to pass by a clock that the server has set.
    /// `canBuy` is what the last tick found.
    bool CanBuy() const;
    QString ListingId() const { return slot.listingId; }
    bool HasDeadline() const { return slot.expiresAt.has_value(); }
    /// Its deadline has yet to pass.
    bool IsCounting() const { return HasDeadline() && !_hasExpired; }

    BuyListSlotDto slot;
    PlayerHolder player;
    QString positionLabel;
    QString power;
    QString age;
    QString price;
    QString previousPrice;
    QColor priceColor;
    bool isCoin = false;
    bool isSpecial = false;
    QString ribbon;
    QString highestOffer;
    QString minimumOffer;
    QString deadline;
    QString marketStatus;
    QString endingSoon;
    bool canOffer = false;
    bool canBuy = false;
    bool isPreview = false;
    bool showsView = false;
    QString instantBuyText;
    bool isFlashing = false;
    /// For a special offer: tells the host when the coach first sees the card. Held by the host.
    MarketOfferVisibility* visibility = nullptr;

private:
    static TransferPlayerCard Identity(BuyListSlotDto slot);

    bool _isBusy = false;
    bool _hasExpired = false;
};
