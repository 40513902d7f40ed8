#pragma once

#include "foundation/events/EventSubscription.h"
#include "market/buy/TransferBuyTab.h"
#include "market/sell/TransferSellTab.h"
#include "ui/menu/Page.h"

struct MarketUpdatesDto;
struct TutorialStep;

/// The transfer market among the menu's pages: a buy tab and a sell tab, or, for a coach without a team, the way to
/// one. Each showing loads the selected tab and reads what happened in the market meanwhile, which is shown once and
/// then acknowledged; after it the market's tutorial is offered. The page and its tabs live as long as the menu.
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
    ~TransferMarketPage() override;

    Q_INVOKABLE void SelectTab(bool buy);
    /// Shows that listing of the buy list, now or once the coach has a team.
    void OpenListing(const QString& listingId);
    Q_INVOKABLE void OnPlayButtonClicked();
    Q_INVOKABLE void ShowHelp();
    /// Plays the market's tutorial while the page shows the coach's market: from where he left it, unless `replay`.
    void StartFeatureTutorial(bool replay);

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
    void ReadUpdates(const QString& teamInstanceId);
    void ShowUpdates(const MarketUpdatesDto& feed);
    /// Brings up the tab on which the step's control lies.
    void PrepareTutorialStep(const TutorialStep& step);

    Panel _panel = Panel::NotShown;
    bool _isBuyTab = true;
    bool _isShowing = false;
    /// A change may have been made whose answer went astray.
    bool _isUnsure = false;
    QString _pendingListingId;
    TransferBuyTab _buyTab;
    TransferSellTab _sellTab;
    EventSubscription _events;
};
