#pragma once

#include "market/page/TransferMarketPage.h"
#include "market/service/TransferMarketService.h"
#include "support/ScreenTest.h"
#include "team/leagues/LeaguesService.h"
#include "ui/toasts/ToastManager.h"

#include <QQuickItem>

#include <ranges>

/// The market page of the coach of team "T", in a window, over a server that the test plays.
class MarketPageFixture : public ScreenTest {
protected:
    MarketPageFixture() {
        http.ignoresPictures = true;
        leagues.SetTeamStatus(TeamInstanceStatus{.hasTeamInstance = true, .assignments = {{.teamInstanceId = u"T"_s}}});
        view.reset(templates.Create(u"Pages/TransferMarketPage"_s, {{u"page"_s, QVariant::fromValue(&page)}},
                                    Window().contentItem()));
        view->setZ(-1);
    }

    /// How many requests have gone to a path that ends so.
    qsizetype Asked(QStringView pathEnd) const {
        return std::ranges::count_if(http.requests,
                                     [pathEnd](const HttpRequest& request) { return request.url.endsWith(pathEnd); });
    }

    /// The newest request to a path that ends so, as "POST /path body".
    QString LastTo(QStringView pathEnd) const {
        for (const HttpRequest& request : std::ranges::reverse_view(http.requests)) {
            if (request.url.endsWith(pathEnd)) {
                return u"%1 %2"_s.arg(request.method, QString::fromUtf8(request.body));
            }
        }
        return {};
    }

    LeaguesService& leagues = Register<LeaguesService>();
    TransferMarketService& market = Register<TransferMarketService>();
    ToastManager toasts;
    TransferMarketPage page;
    std::unique_ptr<QQuickItem> view;
};
