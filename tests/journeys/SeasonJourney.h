#pragma once

#include "devserver/chat/ChatSeed.h"
#include "foundation/http/HttpManager.h"
#include "foundation/text/CashTextGenerator.h"
#include "journeys/TutorialJourney.h"
#include "ui/menu/MenuManager.h"
#include "ui/popups/PopupManager.h"

#include <QQuickItem>

/// A new player's season, with books of every coin and every rial that the wallet gains or loses on the way. Each
/// entry is what the player was told a step costs or brings, and the wallet on the server and in the header must
/// come to the opening balance plus the entries so far.
class SeasonJourney : public TutorialJourney {
protected:
    SeasonJourney() {
        DataManager::Set<RateAppRated>(true);
        devserver::QuietOtherCoaches(server);
        opening = Wallet();
    }

    struct Entry {
        QString what;
        devserver::Wallet change;
    };

    /// Enters the step in the books and checks the wallet against them.
    void Book(const QString& what, devserver::Wallet change) {
        books.append({what, change});
        ExpectTheBooksToBalance(what);
    }

    /// Enters what the server has settled while the game is not running; the next Book checks it.
    void Enter(const QString& what, devserver::Wallet change) { books.append({what, change}); }

    devserver::Wallet Balance() const {
        devserver::Wallet balance = opening;
        for (const Entry& entry : books) {
            balance.Add(entry.change);
        }
        return balance;
    }

    void ExpectTheBooksToBalance(const QString& after) {
        SCOPED_TRACE(after.toStdString());
        const devserver::Wallet balance = Balance();
        EXPECT_EQ(Wallet().coins, balance.coins);
        EXPECT_EQ(Wallet().cash, balance.cash);
        Await(u"the header's balances after "_s + after, [&] {
            return TextOf(u"header/coins"_s) == QString::number(balance.coins) &&
                   TextOf(u"header/cash"_s) == CashTextGenerator::CashToText(balance.cash);
        });
    }

    void Settle() {
        Await(u"the answers"_s, [] { return ServiceLocator::Find<HttpManager>().RequestsUnderWay() == 0; });
    }

    /// Once the last popup has faded out, which takes the taps meanwhile.
    void Navigate(const QString& button) {
        Await(u"the popups to go"_s, [] { return !PopupManager::Instance()->HasOpenPopups(); });
        Tap(button);
        Await(u"the pager to rest"_s, [] { return !MenuManager::Instance()->IsAnimating(); });
    }

    /// What the league's matches have earned and the coach has still to claim. Read right after the clock has moved,
    /// before the game has had a turn to claim it.
    devserver::Wallet Unclaimed() {
        devserver::Wallet due;
        for (const devserver::MatchReward& reward : server.State().matchRewards[Coach().id]) {
            due.Add(reward.prize);
        }
        return due;
    }

    /// The rewards' popup says what the matches have earned, which the server has paid as the popup asked.
    void ClaimMatchRewards(const devserver::Wallet& due) {
        ASSERT_GT(due.coins + due.cash, 0);
        AwaitText(u"MatchRewardsPopup/coins"_s, QString::number(due.coins));
        Tap(u"MatchRewardsPopup/confirm"_s);
        AwaitGone(u"MatchRewardsPopup"_s);
        EXPECT_TRUE(server.State().matchRewards[Coach().id].isEmpty());
        Book(u"the league's rewards"_s, due);
    }

    /// Starts the game again after time away: the matches played meanwhile pay as the menu opens, and the market's
    /// offers are put aside. Ends once the start-up popups are through, or with the offer that the team's situation
    /// brings.
    void ComeBack() {
        const auto startupsThrough = [this] { return log.lines.filter(u"The start-up popups are through"_s).size(); };
        const qsizetype throughBefore = startupsThrough();
        const devserver::Wallet due = Unclaimed();
        Launch();
        Await(u"Menu"_s);
        Await(u"the pager to rest"_s, [] { return !MenuManager::Instance()->IsAnimating(); });
        ClaimMatchRewards(due);
        PutAside({{u"MarketOffersPopup"_s, u"close"_s}});
        Await(u"the start-up popups"_s,
              [&] { return startupsThrough() > throughBefore || Find(u"LimitedOfferPopup"_s); });
    }

    devserver::Wallet opening;
    QList<Entry> books;
};
