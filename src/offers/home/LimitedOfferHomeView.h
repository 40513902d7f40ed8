#pragma once

#include "shop/service/ShopRecords.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

/// The home page's offers button as it shows: what it names, and the countdown of the offer that ends first among
/// those that can be bought now. It shows only while there is such an offer, and a press opens that one.
class LimitedOfferHomeView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the home page's offers button")
    Q_PROPERTY(bool isShown READ IsShown NOTIFY changed)
    Q_PROPERTY(QString label READ Label NOTIFY changed)
    Q_PROPERTY(QString timerText READ TimerText NOTIFY changed)

public:
    using Opener = std::function<void(const LimitedOfferDto&)>;

    void SetOffers(QList<LimitedOfferDto> offers, Opener open, Instant now);
    /// Brings the countdown to `now`. True when some offer of the list can no longer be bought, so that the caller
    /// collects the offers anew.
    bool Tick(Instant now);
    /// Among those that can be bought now, the one that ends first; among equals the first in the list.
    std::optional<LimitedOfferDto> GetFeaturedOffer(Instant now) const;
    qsizetype Count() const { return _offers.size(); }

    bool IsShown() const { return _isShown; }
    QString Label() const { return _label; }
    QString TimerText() const { return _timerText; }

    /// The button's press.
    Q_INVOKABLE void Open();

signals:
    void changed();

private:
    QList<LimitedOfferDto> _offers;
    Opener _open;
    bool _isShown = false;
    QString _label;
    QString _timerText;
};
