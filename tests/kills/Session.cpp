/*
 * Drives the game's window by taps and draws the next step from a seeded generator. Play and
 * Finish both wait for the menu and clear the popups first; Play then takes its steps with another
 * clearing after each, while Finish sends again the messages left over in the chat room. A step
 * writes its note just before the tap that commits it, so the order of note and tap must stay. A
 * step may leave its result popup open, since the clearing that follows closes it.
 */
#include "kills/Session.h"

#include "foundation/http/HttpManager.h"
#include "foundation/services/ServiceLocator.h"
#include "ui/menu/MenuManager.h"
#include "ui/popups/PopupManager.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QQuickItem>
#include <QTimer>

#include <stdexcept>

namespace {

const QString Market = u"TransferMarketPage/"_s;
const QString Profile = u"ProfilePopup/"_s;
const QString Renaming = u"ChangeNamePopup/"_s;
const QString Message = u"SocialPopup/messages/message"_s;

/// The popups that the game opens by itself, each with the control that puts it aside.
const QList<std::pair<QString, QString>> Unasked{
    {u"AlertPopup"_s, u"okay"_s},         {u"PurchaseResultPopup"_s, u"okay"_s}, {u"MatchRewardsPopup"_s, u"confirm"_s},
    {u"MarketOffersPopup"_s, u"close"_s}, {u"LimitedOfferPopup"_s, u"close"_s},  {u"MarketUpdatesPopup"_s, u"okay"_s},
};

// A nested event loop keeps the game running during the wait, where a sleep would halt its timers
// and replies too.
void Rest(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

bool Answered() {
    return ServiceLocator::Find<HttpManager>().RequestsUnderWay() == 0;
}

} // namespace

Session::Session(const BuildSettings& settings, Journal& journal, quint32 seed)
    : _game(settings), _journal(journal), _random(seed), _run(QString::number(seed)) {}

void Session::Play(int steps) {
    _journal.Note(u"launch"_s);
    AwaitMenu();
    PutAsideWhatComes();
    _journal.Note(u"menu"_s);
    // Bid and BuyCoinsInTheStore draw from the same generator, so the seed fixes the order of
    // steps only together with what the market offers: Bid draws nothing when no card takes bids.
    const std::array<void (Session::*)(), 5> kinds{&Session::BuyCoinsInTheStore, &Session::BuyCashWithCoins,
                                                   &Session::Bid, &Session::Write, &Session::Rename};
    for (; _step < steps; ++_step) {
        (this->*kinds.at(std::uniform_int_distribution<size_t>(0, kinds.size() - 1)(_random)))();
        PutAsideWhatComes();
    }
    _journal.Note(u"done"_s);
}

void Session::Finish() {
    _journal.Note(u"launch"_s);
    AwaitMenu();
    PutAsideWhatComes();
    _journal.Note(u"finish"_s);
    OpenRoom();
    // Each message that a kill left unsent waits for a tap; a tap sends it again under its own id.
    const auto unsent = [this] {
        for (int row = 0; Find(u"%1#%2"_s.arg(Message).arg(row)); ++row) {
            if (TextOf(u"%1#%2/metadata"_s.arg(Message).arg(row)).contains(u"لمس"_s)) {
                return u"%1#%2"_s.arg(Message).arg(row);
            }
        }
        return QString();
    };
    for (QString row = unsent(); !row.isEmpty(); row = unsent()) {
        _journal.Note(u"resend"_s, TextOf(row + u"/body"_s));
        Tap(row);
        // A row that fails again is still the first unsent one, so the wait goes on until this row
        // has given up that place.
        Await(u"the message to be sent"_s, [&] { return Answered() && unsent() != row; });
    }
    CloseRoom();
    _journal.Note(u"done"_s);
}

void Session::AwaitMenu() {
    Await(u"Menu"_s);
    // A control on a page that still slides could move away from under the next tap.
    Await(u"the pager to rest"_s, [] { return !MenuManager::Instance()->IsAnimating(); });
}

void Session::Navigate(const QString& button) {
    Tap(button);
    AwaitMenu();
}

void Session::PutAsideWhatComes() {
    const QDeadlineTimer patience(60s);
    // A popup or a request under way starts the 1.5 seconds again: a popup closed at second 2 puts
    // the end at 3.5 or later. The 60 seconds are not renewed, so a game that never rests ends in
    // an exception.
    for (QDeadlineTimer quiet(1500ms); !quiet.hasExpired();) {
        if (patience.hasExpired()) {
            throw std::runtime_error(
                u"The game didn't come to rest. The window shows:\n%1"_s.arg(TextOf()).toStdString());
        }
        if (PutAsideOne() || PopupManager::Instance()->HasOpenPopups() || !Answered()) {
            quiet.setRemainingTime(1500ms);
        }
        Rest(50ms);
    }
}

// Closes at most one popup, the first found in the order of Unasked, and tells whether it did.
bool Session::PutAsideOne() {
    for (const auto& [popup, control] : Unasked) {
        if (Find(popup)) {
            Tap(popup + u'/' + control);
            AwaitGone(popup);
            return true;
        }
    }
    return false;
}

void Session::Settle() {
    Await(u"the answers"_s, &Answered);
}

void Session::BuyCoinsInTheStore() {
    Navigate(u"navShop"_s);
    const QString pack = u"ShopPage/coinPacks/pack%1"_s.arg(std::uniform_int_distribution(0, 2)(_random));
    ScrollToward(pack);
    Await(u"the pack to scale in"_s, [&] { return Find(pack) && Find(pack)->scale() == 1; });
    Tap(pack + u"/buy"_s);
    Await(u"storePay"_s);
    // Noted only once the store's own control is up, because the tap on storePay is the one that
    // pays.
    _journal.Note(u"store"_s, TextOf(pack + u"/name"_s));
    Tap(u"storePay"_s);
    Await(u"PurchaseResultPopup"_s);
}

void Session::BuyCashWithCoins() {
    Navigate(u"navShop"_s);
    const QString buy = u"ShopPage/cashPacks/pack2/buy"_s;
    ScrollToward(buy);
    _journal.Note(u"coins"_s, u"cash_for_coins"_s);
    Tap(buy);
    Await(u"the purchase to be answered"_s,
          [&] { return Find(u"AlertPopup"_s) || (Answered() && Find(buy)->isEnabled()); });
}

void Session::Bid() {
    Navigate(u"navMarket"_s);
    Await(Market + u"card"_s);
    Settle();
    QStringList biddable;
    for (int card = 0; Find(u"%1card#%2"_s.arg(Market).arg(card)); ++card) {
        if (Find(u"%1card#%2/offer"_s.arg(Market).arg(card))) {
            biddable.append(u"%1card#%2"_s.arg(Market).arg(card));
        }
    }
    // The step still counts, though the journal gets no bid for it.
    if (biddable.isEmpty()) {
        return;
    }
    const QString card = biddable.at(std::uniform_int_distribution<qsizetype>(0, biddable.size() - 1)(_random));
    Tap(card + u"/offer"_s);
    Await(u"BidSheetPopup/submit"_s);
    _journal.Note(u"bid"_s, TextOf(card + u"/name"_s));
    Tap(u"BidSheetPopup/submit"_s);
    Await(u"the bid to be answered"_s, [&] { return Find(u"AlertPopup"_s) || !Find(u"BidSheetPopup"_s); });
}

void Session::Write() {
    OpenRoom();
    const QString body = u"run %1 says %2"_s.arg(_run).arg(_step);
    Type(u"SocialPopup/messageField"_s, body);
    // A kill between this note and the next one leaves chat without queued, which marks a message
    // that may not have reached the device.
    _journal.Note(u"chat"_s, body);
    Tap(u"SocialPopup/send"_s);
    // The game has queued it on the device by the end of the tap: from now on it must not be lost.
    _journal.Note(u"queued"_s, body);
    Settle();
    CloseRoom();
}

void Session::Rename() {
    Tap(u"header/profile"_s);
    Tap(Profile + u"changeName"_s);
    Await(Renaming + u"displayNameInputField"_s);
    const QString name = u"Coach %1-%2"_s.arg(_run).arg(_step);
    Type(Renaming + u"displayNameInputField"_s, name);
    _journal.Note(u"rename"_s, name);
    Tap(Renaming + u"submitButton"_s);
    Await(u"the new name to be answered"_s, [&] { return Find(u"AlertPopup"_s) || !Find(u"ChangeNamePopup"_s); });
    // A refused name leaves an alert above the popup. The alert goes first, then the popup if it
    // is still open, and the profile last.
    PutAsideOne();
    if (Find(u"ChangeNamePopup"_s)) {
        Tap(Renaming + u"close"_s);
        AwaitGone(u"ChangeNamePopup"_s);
    }
    Tap(Profile + u"close"_s);
    AwaitGone(u"ProfilePopup"_s);
}

void Session::OpenRoom() {
    Tap(u"chat"_s);
    Tap(u"SocialPopup/room0"_s);
    Await(u"writing to open"_s, [&] { return Find(u"SocialPopup/messageInput"_s)->isEnabled(); });
}

void Session::CloseRoom() {
    Tap(u"SocialPopup/close"_s);
    AwaitGone(u"SocialPopup"_s);
}
