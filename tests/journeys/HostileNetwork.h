#pragma once

#include "devserver/http/Overrides.h"
#include "foundation/http/HttpManager.h"
#include "foundation/text/CashTextGenerator.h"
#include "journeys/Journey.h"
#include "ui/menu/MenuManager.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/LoadingPopup.h"
#include "ui/popups/PopupManager.h"

/// How long the game waits for an answer.
constexpr TimeSpan Deadline = 10s;

struct BadAnswer {
    const char* name;
    devserver::Mishap mishap;
    bool isEmpty = false;
    bool isPastTheCap = false;
};

/// A server in trouble, or a network in the way.
QList<BadAnswer> UselessAnswers();
/// The server acts, and then its answer goes astray.
QList<BadAnswer> LostAnswers();
/// A good answer, with nulls before and after each entry of its lists.
extern const devserver::Tamper NullsInLists;

/// A journey that answers one request of the game badly. A row of its table names the request in `request`: the
/// method, a space and a part of the path.
template <class Row>
class HostileNetwork : public Journey, public testing::WithParamInterface<Row> {
protected:
    static QString Method() { return QString::fromLatin1(HostileNetwork::GetParam().request).section(u' ', 0, 0); }
    static QString Path() { return QString::fromLatin1(HostileNetwork::GetParam().request).section(u' ', 1); }

    int Sent() const { return server.Count(Method(), Path()); }

    void AnswerWith(const devserver::Mishap& mishap) {
        server.ClearOverrides();
        server.Override(Method(), Path(), mishap, devserver::Repeat::UntilCleared);
    }

    void AwaitRequest(int sentBefore) {
        AwaitPaced(u"the request"_s, [&] { return Sent() > sentBefore; });
    }

    /// Also runs the game's clock on by the pace at each look.
    void AwaitPaced(const QString& what, const std::function<bool()>& condition) {
        Await(what, [&] {
            if (pace > TimeSpan()) {
                Pass(pace);
            }
            return condition();
        });
    }

    void ExpectHeaderShowsServersWallet() {
        EXPECT_EQ(TextOf(u"header/coins"_s), QString::number(Wallet().coins));
        EXPECT_EQ(TextOf(u"header/cash"_s), CashTextGenerator::CashToText(Wallet().cash));
    }

    /// Waits until the game has dealt with all that it has asked for.
    void Settle() {
        Await(u"the answers"_s, [] { return ServiceLocator::Find<HttpManager>().RequestsUnderWay() == 0; });
        AwaitGone(u"LoadingPopup"_s);
    }

    void AwaitPager() {
        Await(u"the pager to rest"_s, [] { return !MenuManager::Instance()->IsAnimating(); });
    }

    void LeavePopups() {
        Settle();
        PopupManager& popups = *PopupManager::Instance();
        while (auto* alert = popups.GetPopup<AlertPopup>()) {
            alert->OnOkayClicked();
        }
        Settle();
        popups.CloseAllPopups();
        Await(u"the popups to close"_s, [&] { return !popups.HasOpenPopups(); });
        Settle();
    }

    /// The game quits while the request waits for its answer, which then comes.
    void QuitDuring(const std::function<void()>& send) {
        AnswerWith(devserver::Hold());
        const int sentBefore = Sent();
        send();
        AwaitRequest(sentBefore);
        Quit();
        server.Release();
        ProcessEvents();
    }

    void LetSilenceLast(const devserver::Mishap& mishap) {
        if (std::holds_alternative<devserver::Silence>(mishap)) {
            Pass(Deadline);
        }
    }

    /// Game time that passes at each look while the test waits, beyond the real time.
    TimeSpan pace{};
};
