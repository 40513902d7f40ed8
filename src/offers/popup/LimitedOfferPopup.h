#pragma once

#include "offers/popup/LimitedOfferCard.h"
#include "ui/popups/Popup.h"

/// One offer's card with the assistant's word on it: a way back to the screen that a contextual offer is about and,
/// when opened for browsing, steps through every offer that can be bought now. Opened by the offers' queue alone. It
/// closes when its offer runs out, leaves the lists or has been bought, but not while it is being bought.
class LimitedOfferPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(LimitedOfferCard* card READ Card CONSTANT)
    Q_PROPERTY(QString assistantMessage READ AssistantMessage NOTIFY messageChanged)
    Q_PROPERTY(QString destinationText READ DestinationText NOTIFY changed)
    Q_PROPERTY(QString pageText READ PageText NOTIFY changed)
    Q_PROPERTY(bool canStep READ CanStep NOTIFY changed)

public:
    LimitedOfferPopup();

    void Setup(LimitedOfferDto offer, bool browseOffers);

    LimitedOfferCard* Card() { return &_card; }
    QString AssistantMessage() const { return _assistantMessage; }
    /// Empty but for a contextual offer.
    QString DestinationText() const { return _destinationText; }
    /// Empty while there is nothing to step to.
    QString PageText() const { return _pageText; }
    bool CanStep() const { return !_navigating && !_card.IsBusy(); }

    Q_INVOKABLE void OpenDestination();
    Q_INVOKABLE void PreviousOffer() { NavigateOffer(-1); }
    Q_INVOKABLE void NextOffer() { NavigateOffer(+1); }

signals:
    void changed();
    void messageChanged();

private:
    void ConfigureBrowsing(const QList<LimitedOfferDto>& offers);
    /// Where the card's offer stands among those to step through; -1 when it is not there.
    qsizetype BrowseIndex() const;
    void NavigateOffer(int direction);
    Task<> BuyAsync();
    void OnOffersChanged();
    void OnExpired();
    void RefreshMessage();
    Task<> LoadStorePriceAsync(QString productId);

    LimitedOfferCard _card;
    QList<LimitedOfferDto> _browseOffers;
    bool _navigating = false;
    QString _assistantMessage;
    QString _destinationText;
    QString _pageText;
    Timer _messageClock;
};
