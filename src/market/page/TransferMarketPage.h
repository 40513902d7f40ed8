#pragma once

#include "foundation/events/EventSubscription.h"
#include "market/buy/TransferBuyTab.h"
#include "market/sell/TransferSellTab.h"
#include "ui/menu/Page.h"

/// The transfer market among the menu's pages: a buy tab and a sell tab, or, for a coach without a team, the way to
/// one. Each showing loads the selected tab; the page and its tabs live as long as the menu.
class TransferMarketPage : public Page {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu scene")
    Q_PROPERTY(Panel panel READ ShownPanel NOTIFY changed)
    Q_PROPERTY(bool isBuyTab READ IsBuyTab NOTIFY changed)
    Q_PROPERTY(TransferBuyTab* buyTab READ BuyTab CONSTANT)
    Q_PROPERTY(TransferSellTab* sellTab READ SellTab CONSTANT)

public:
    enum class Panel { NotShown, HasTeam, WithoutTeam };
    Q_ENUM(Panel)

    TransferMarketPage();

    Q_INVOKABLE void SelectTab(bool buy);
    /// Shows that listing of the buy list, now or once the coach has a team.
    void OpenListing(const QString& listingId);
    Q_INVOKABLE void OnPlayButtonClicked();

    Panel ShownPanel() const { return _panel; }
    bool IsBuyTab() const { return _isBuyTab; }
    TransferBuyTab* BuyTab() { return &_buyTab; }
    TransferSellTab* SellTab() { return &_sellTab; }

signals:
    void changed();

private:
    void OnPageShow() override;
    void OnPageHide() override;
    void ShowSelectedTab(const QString& teamInstanceId);

    Panel _panel = Panel::NotShown;
    bool _isBuyTab = true;
    bool _isShowing = false;
    QString _pendingListingId;
    TransferBuyTab _buyTab;
    TransferSellTab _sellTab;
    EventSubscription _events;
};
