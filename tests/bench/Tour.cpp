#include "chat/window/SocialPopup.h"
#include "foundation/http/HttpManager.h"
#include "foundation/store/Keys.h"
#include "platform/Platform.h"
#include "shop/ads/AdManager.h"
#include "shop/rewards/LuckyWheelItem.h"
#include "shop/rewards/LuckyWheelPopup.h"
#include "shop/rewards/LuckyWheelService.h"
#include "startup/CommandLine.h"
#include "startup/Game.h"
#include "support/WindowDriver.h"
#include "ui/menu/MenuManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/tutorial/TutorialIds.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QTimer>

#include <ctime>
#include <iostream>

namespace {

/// The messages that the other coaches write at once on the server of the chat's tour.
constexpr int BurstSize = 100;

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return (double(time.tv_sec) * 1e3) + (double(time.tv_nsec) / 1e6);
}

double Kilobytes(const QByteArray& field) {
    QFile status(u"/proc/self/status"_s);
    status.open(QIODevice::ReadOnly);
    const QByteArray text = status.readAll();
    return text.mid(text.indexOf(field) + field.size() + 1).simplified().split(' ').first().toDouble();
}

double Percentile(QList<double> values, int percent) {
    std::ranges::sort(values);
    return values.value(std::min(values.size() * percent / 100, values.size() - 1), qQNaN());
}

void Report(const QString& name, double value) {
    std::cout << name.toStdString() << ' ' << value << '\n' << std::flush;
}

/// Plays the game in real time and prints a line "name value" for each figure.
class Tour : public QObject, public WindowDriver {
public:
    explicit Tour(const BuildSettings& settings) : _game(settings) {
        QQuickWindow* window = &_game.Window();
        const auto here = [this] { return QThread::currentThread() == thread() ? ThreadMilliseconds() : 0; };
        connect(
            window, &QQuickWindow::beforeRendering, this, [this, here] { _drawingSince = here(); },
            Qt::DirectConnection);
        connect(
            window, &QQuickWindow::frameSwapped, this,
            [this, here] {
                if (here() > 0) {
                    _drawing += here() - _drawingSince;
                }
            },
            Qt::DirectConnection);
        connect(window, &QQuickWindow::frameSwapped, this, [this] { _frames.append(Work()); });
    }

    void Play() {
        AwaitStartedMenu();
        Tap(u"navTeam"_s);
        Await(u"TeamManagementPage/club"_s);
        Rest(2s);
        Report(u"rest_frames"_s, double(FramesDuring(3s).size()));
        OpenPopups();
        Window().setWindowState(Qt::WindowMinimized);
        Rest(500ms);
        Report(u"minimised_frames"_s, double(FramesDuring(2s).size()));
        Window().setWindowState(Qt::WindowNoState);
        WatchMatch();
        VisitScreens();
        Report(u"peak_kb"_s, Kilobytes("VmHWM"));
        Churn();
    }

    void ScrollCalendar() {
        AwaitStartedMenu();
        Tap(u"leagueCalendar"_s);
        Tap(u"MatchListPopup/tab1"_s);
        Await(u"leagueMatches/match0"_s);
        QQuickItem* list = Find(u"leagueMatches"_s);
        const auto* rows = list->property("contentItem").value<QQuickItem*>();
        Rest(500ms);
        int step = 0;
        const QMetaObject::Connection scrolling = connect(
            &Window(), &QQuickWindow::frameSwapped, list,
            [list, top = list->property("originY").toDouble(), &step] {
                list->setProperty("contentY", top + (std::abs(((++step + 100) % 200) - 100) * 20));
            },
            Qt::QueuedConnection);
        Window().update();
        Report(u"scroll_ms"_s, Percentile(FramesDuring(3s), 50));
        // The view keeps the most rows it has ever shown at once, so they are counted after one whole sweep, however
        // many frames the three seconds held.
        Await(u"a whole sweep"_s, [&] { return step >= 200; });
        disconnect(scrolling);
        Report(u"rows"_s, double(rows->childItems().size()));
        Report(u"matches"_s, list->property("count").toDouble());
    }

    /// A page of the menu over the server's answer, named by its button and an item that the answer shows: from the
    /// tap to the first frame that shows it, the first time and later, and its frames at rest.
    void VisitPage(const QString& name, const QString& navButton, const QString& shown) {
        AwaitStartedMenu();
        QList<double> costs;
        for (int round = 0; round < 6; ++round) {
            // The popup layer takes no click for a moment after the last one began to close.
            const QPointF centre = Reach(navButton);
            const double start = Work();
            TapAt(centre);
            // The page loads once the pager has come to rest on it.
            AwaitFrame(shown, [this, &shown] {
                return !MenuManager::Instance()->IsAnimating() &&
                       ServiceLocator::Find<HttpManager>().RequestsUnderWay() == 0 && Find(shown);
            });
            NextFrame();
            costs.append(Work() - start);
            if (round == 0) {
                Rest(2s);
                Report(name + u"_rest_frames"_s, double(FramesDuring(3s).size()));
            }
            Tap(u"navHome"_s);
            AwaitMenu();
            // Only the page in place shows once the pager rests: a tap that something else took would leave the next
            // opening nothing to do.
            Await(u"HomePage"_s);
        }
        Report(name + u"_first_open_ms"_s, costs.takeFirst());
        Report(name + u"_later_open_ms"_s, Percentile(costs, 50));
    }

    /// A feature's popup, opened six times from the page that its button is on: the work from the tap to the first
    /// frame that shows it with the server's answers in, the first time in this run of the game and later. The bench
    /// has rows for the heaviest of each feature; the lighter ones stay here, so that the choice can be measured again.
    void OpenFeaturePopup(const QString& name) {
        struct Way {
            QString page; // the taps that lead there
            QString button;
            QString popup;
        };
        const QHash<QString, Way> ways{
            {u"offer"_s, {u"navHome"_s, u"HomePage/LimitedOfferHomeView"_s, u"LimitedOfferPopup/buy"_s}},
            {u"chat"_s, {u"navHome"_s, u"chat"_s, u"SocialPopup/room0"_s}},
            {u"wheel"_s, {u"navShop"_s, u"ShopPage/luckyWheel/open"_s, u"LuckyWheelPopup/spin"_s}},
            {u"profile"_s, {u"navHome"_s, u"header/profile"_s, u"ProfilePopup/displayName"_s}},
            {u"leaderboard"_s, {u"navHome"_s, u"header/cups"_s, u"TierLeaderboardPopup/rows/row0"_s}},
            {u"settings"_s, {u"navHome"_s, u"header/settings"_s, u"SettingsPopup/musicToggle"_s}},
            {u"bid"_s, {u"navMarket"_s, u"TransferMarketPage/offer"_s, u"BidSheetPopup/submit"_s}},
            {u"sell"_s,
             {u"navMarket TransferMarketPage/tab1"_s, u"TransferMarketPage/sell"_s, u"SellSheetPopup/list"_s}},
            {u"clinic"_s, {u"navTeam"_s, u"clinic/viewAll"_s, u"ClinicPopup"_s}},
            {u"training"_s, {u"navTeam"_s, u"TeamManagementPage/training"_s, u"TeamTrainingPopup/defender"_s}},
        };
        if (!ways.contains(name)) {
            throw std::runtime_error("There is no popup called " + name.toStdString());
        }
        const Way way = ways.value(name);
        AwaitStartedMenu();
        for (const QString& tap : way.page.split(u' ')) {
            Tap(tap);
            AwaitMenu();
        }
        ScrollToward(way.button);
        Rest(1s);
        QList<double> costs;
        for (int round = 0; round < 6; ++round) {
            const QPointF centre = Reach(way.button);
            const double start = Work();
            TapAt(centre);
            AwaitFrame(way.popup,
                       [&] { return ServiceLocator::Find<HttpManager>().RequestsUnderWay() == 0 && Find(way.popup); });
            costs.append(Work() - start);
            Rest(200ms);
            ClosePopups();
        }
        Report(name + u"_first_open_ms"_s, costs.takeFirst());
        Report(name + u"_later_open_ms"_s, Percentile(costs, 50));
    }

    /// The chat's room of the server's 200 messages: from the tap on its row to the first frame that shows them with
    /// the answers in, the first time and on returns to it from the rooms page; then the frames of a burst of 100
    /// messages that the other coaches write a second after the coach.
    void ChatRoom() {
        OpenChat();
        for (int round = 0; round < 6; ++round) {
            const QPointF centre = Reach(u"SocialPopup/room0"_s);
            const double start = Work();
            TapAt(centre);
            AwaitFrame(u"the room"_s, [this] {
                return ServiceLocator::Find<HttpManager>().RequestsUnderWay() == 0 && Find(u"SocialPopup/message"_s);
            });
            NextFrame();
            Report(u"room_open_ms"_s, Work() - start);
            Tap(u"SocialPopup/back"_s);
        }
        Tap(u"SocialPopup/room0"_s);
        Await(u"writing to open"_s, [this] { return Find(u"SocialPopup/messageInput"_s)->isEnabled(); });
        // The coach's message follows the room's last, and the burst follows his.
        const int last = NumberIn(Newest().body) + 1 + BurstSize;
        Type(u"SocialPopup/messageField"_s, u"hello coaches"_s);
        Tap(u"SocialPopup/send"_s);
        Await(u"the server to take it"_s, [] { return Newest().isOwn && !Newest().isPending; });
        const QList<double> frames =
            FramesUntil(u"the burst's last message"_s, [last] { return NumberIn(Newest().body) == last; });
        Report(u"burst_frame_ms"_s, Percentile(frames, 100));
    }

    /// A room of 50 stickers, scrolled from its newest to its oldest and back: the main thread's work in a frame.
    void ScrollStickers() {
        OpenChat();
        Tap(u"SocialPopup/room0"_s);
        Await(u"SocialPopup/message"_s);
        QQuickItem* list = Find(u"SocialPopup/messages"_s);
        Rest(1s);
        int step = 0;
        const QMetaObject::Connection scrolling = connect(
            &Window(), &QQuickWindow::frameSwapped, list,
            [list, &step] {
                const double range = list->property("contentHeight").toDouble() - list->height();
                const double along = std::abs(((++step + 100) % 200) - 100) / 100.0;
                list->setProperty("contentY", list->property("originY").toDouble() + along * std::max(0.0, range));
            },
            Qt::QueuedConnection);
        Window().update();
        Report(u"sticker_scroll_ms"_s, Percentile(FramesDuring(4s), 99));
        disconnect(scrolling);
    }

    /// The chat's room of the server's 2,000 messages, read from the newest back to the first, page by page, each
    /// scrolled from its top to its bottom: the rows that the list holds after 200 and after all, and the growth of
    /// the memory in between.
    void PageChat() {
        OpenChat();
        Tap(u"SocialPopup/room0"_s);
        Await(u"SocialPopup/message"_s);
        QQuickItem* list = Find(u"SocialPopup/messages"_s);
        const auto* rows = list->property("contentItem").value<QQuickItem*>();
        double before = 0;
        for (int page = 1; page == 1 || Find(u"SocialPopup/older"_s); ++page) {
            if (page > 1) {
                const QString oldest = Messages().Rows().last().key;
                Tap(u"SocialPopup/older"_s);
                Await(u"the page before"_s, [&] { return Messages().Rows().last().key != oldest; });
            }
            ScrollDown(list);
            if (page == 4) {
                Report(u"chat_rows_200"_s, double(rows->childItems().size()));
                before = Kilobytes("VmRSS");
            }
        }
        Report(u"chat_rows_2000"_s, double(rows->childItems().size()));
        Report(u"chat_growth_percent"_s, ((Kilobytes("VmRSS") / before) - 1) * 100);
    }

    /// The work of each frame of the lucky wheel's spin, from its first turn to the prize, after the whole video.
    void SpinWheel() {
        Tap(u"navShop"_s);
        Await(u"ShopPage/coinPacks/pack0"_s);
        // The shop's page has no place for the wheel's entry yet: the tour sets one up as the page would.
        auto& service = ServiceLocator::Find<LuckyWheelService>();
        LuckyWheelItem entry;
        bool hasSlots = false;
        service.GetStatus(
            [&](const std::optional<LuckyWheelStatusDto>& status) {
                hasSlots = entry.Setup(status, &service, &ServiceLocator::Find<AdManager>());
            },
            {});
        Await(u"the wheel's slots"_s, [&] { return hasSlots; });
        entry.OnOpenClicked();
        Tap(u"LuckyWheelPopup/spin"_s);
        Await(u"closeAd"_s);
        AwaitGone(u"closeAd"_s);
        const QPointer<LuckyWheelPopup> popup = PopupManager::Instance()->GetPopup<LuckyWheelPopup>();
        Await(u"the disc to turn"_s, [&] { return popup && popup->WheelRotation() > 0; });
        Report(u"wheel_frame_ms"_s,
               Percentile(FramesUntil(u"the prize"_s, [&] { return !popup || !popup->IsSpinning(); }), 99));
        ClosePopups();
    }

private:
    QQuickWindow& Window() const override { return _game.Window(); }
    void Pass(TimeSpan /*span*/) override {}

    /// The main thread's processor time, drawing aside.
    double Work() const { return ThreadMilliseconds() - _drawing; }

    static void Rest(std::chrono::milliseconds duration) {
        QEventLoop loop;
        QTimer::singleShot(duration, &loop, &QEventLoop::quit);
        loop.exec();
    }

    /// The work that went into each frame.
    QList<double> FramesDuring(std::chrono::milliseconds duration) {
        return FrameCosts([duration] { Rest(duration); });
    }

    /// The work that went into each frame, up to the first one after which the condition holds.
    QList<double> FramesUntil(const QString& what, const std::function<bool()>& condition) {
        return FrameCosts([&] { AwaitFrame(what, condition); });
    }

    QList<double> FrameCosts(const std::function<void()>& run) {
        _frames = {Work()};
        run();
        QList<double> costs;
        for (qsizetype index = 1; index < _frames.size(); ++index) {
            costs.append(_frames[index] - _frames[index - 1]);
        }
        return costs;
    }

    void NextFrame() {
        QEventLoop frame;
        connect(&Window(), &QQuickWindow::frameSwapped, &frame, &QEventLoop::quit);
        Window().update();
        frame.exec();
    }

    /// The chat window on its rooms page.
    void OpenChat() {
        AwaitStartedMenu();
        Tap(u"chat"_s);
        Await(u"SocialPopup/room0"_s);
    }

    static const SocialMessageList& Messages() {
        return *static_cast<SocialMessageList*>(PopupManager::Instance()->GetPopup<SocialPopup>()->MessageRows());
    }

    /// The number in a message of the server's, "پیام شماره 12"; 0 in any other.
    static int NumberIn(const QString& body) {
        QString digits;
        for (const QChar character : body) {
            if (character.isDigit()) {
                digits.append(character);
            }
        }
        return digits.toInt();
    }

    static const SocialMessageItem& Newest() { return Messages().Rows().first(); }

    /// Scrolls the list to its end a step a frame, as a finger would.
    void ScrollDown(QQuickItem* list) {
        const auto end = [list] {
            return list->property("originY").toDouble() + list->property("contentHeight").toDouble() - list->height();
        };
        while (list->property("contentY").toDouble() < end() - 1) {
            list->setProperty("contentY", std::min(end(), list->property("contentY").toDouble() + 100));
            NextFrame();
        }
    }

    void AwaitMenu() {
        Await(u"Menu"_s);
        Await(u"the pager to rest"_s, [] { return !MenuManager::Instance()->IsAnimating(); });
    }

    /// The menu of a game that has just started. Its own popups greet a coach with a club once it has its answers,
    /// one after the other, and a player closes each.
    void AwaitStartedMenu() {
        AwaitMenu();
        const QList<std::pair<QString, QString>> startupPopups{{u"MatchRewardsPopup"_s, u"confirm"_s},
                                                               {u"MarketOffersPopup"_s, u"close"_s},
                                                               {u"LimitedOfferPopup"_s, u"close"_s}};
        for (const auto& [popup, control] : startupPopups) {
            // What the popup before let through asks the server within a few turns of the event loop.
            const QDeadlineTimer settling(150ms);
            Await(popup, [&] {
                return Find(popup) ||
                       (settling.hasExpired() && ServiceLocator::Find<HttpManager>().RequestsUnderWay() == 0);
            });
            if (Find(popup)) {
                Tap(popup + u'/' + control);
                AwaitGone(popup);
            }
        }
    }

    void ClosePopups() {
        PopupManager::Instance()->CloseAllPopups();
        Await(u"the popups to close"_s, [] { return !PopupManager::Instance()->HasOpenPopups(); });
        ProcessEvents(); // Their deletion follows at once, before any tap could.
    }

    /// The work from the tap to the first frame with the popup, the server's answer included.
    double Open(const QString& button, const QString& popup) {
        // The popup layer takes no click for a moment after the last one began to close.
        const QPointF centre = Reach(button);
        const double start = Work();
        TapAt(centre);
        AwaitFrame(popup, [&] { return Find(popup) != nullptr; });
        return Work() - start;
    }

    /// Runs the game until the first frame after which the condition holds. Unlike Await, it looks only when a frame
    /// has been drawn, so that the looking adds next to nothing to the work that it measures.
    void AwaitFrame(const QString& what, const std::function<bool()>& condition) {
        QEventLoop loop;
        connect(&Window(), &QQuickWindow::frameSwapped, &loop, [&] {
            if (condition()) {
                loop.quit();
            }
        });
        QTimer::singleShot(20s, &loop, [&] { loop.exit(1); });
        if (loop.exec() != 0) {
            throw std::runtime_error("Waited in vain for " + what.toStdString());
        }
    }

    void OpenPopups() {
        const QList<std::pair<QString, QString>> popups{
            {u"formation"_s, u"ChangeFormationAndArrangementPopup"_s},
            {u"tackling"_s, u"ChangeTacklingPopup"_s},
        };
        for (const auto& [button, popup] : popups) {
            QList<double> costs;
            for (int round = 0; round < 6; ++round) {
                costs.append(Open(u"TeamManagementPage/"_s + button, popup));
                Rest(200ms);
                ClosePopups();
            }
            Report(u"first_open_ms"_s, costs.takeFirst());
            Report(u"later_open_ms"_s, Percentile(costs, 50));
        }
    }

    void WatchMatch() {
        Tap(u"navHome"_s);
        Tap(u"leagueCalendar"_s);
        Tap(u"MatchListPopup/tab1"_s);
        Tap(u"leagueMatches/match0"_s);
        Tap(u"LiveMatchPopup/speed"_s);
        Report(u"viewer_frame_ms"_s, Percentile(FramesDuring(5s), 99));
        ClosePopups();
    }

    /// Opens the other screens that a player can reach while the first round is live (the friendly waits for its end),
    /// each with its pictures, so that the peak counts them too. A pair holds the taps that lead there and what shows
    /// that it is open.
    void VisitScreens() {
        const QList<std::pair<QString, QString>> visits{
            {u"navTeam TeamManagementPage/tactics"_s, u"ChangeTacticsPopup"_s},
            {u"TeamManagementPage/playstyle"_s, u"ChangePlaystylePopup"_s},
            {u"TeamManagementPage/training defender/start"_s, u"TrainingPlayerPickerPopup/player0"_s},
            {u"clinic/viewAll"_s, u"ClinicPopup"_s},
            {u"navHome leagueTable standing7"_s, u"LeaderboardDetailPopup"_s},
            {u"leagueCalendar"_s, u"myMatches/match0"_s},
        };
        for (const auto& [taps, shown] : visits) {
            for (const QString& tap : taps.split(u' ')) {
                Tap(tap);
            }
            Await(shown);
            AwaitPictures();
            ClosePopups();
        }
    }

    void Churn() {
        Tap(u"navTeam"_s);
        Rest(1s);
        const auto cycle = [this](int times) {
            for (int round = 0; round < times; ++round) {
                Open(u"TeamManagementPage/tackling"_s, u"ChangeTacklingPopup"_s);
                ClosePopups();
            }
            return Kilobytes("VmRSS");
        };
        const double before = cycle(20);
        Report(u"growth_percent"_s, ((cycle(500) / before) - 1) * 100);
    }

    double _drawing = 0;
    std::atomic<double> _drawingSince = 0;
    QList<double> _frames;
    Game _game;
};

} // namespace

int main(int argc, char** argv) try {
    const QGuiApplication application(argc, argv);
    const CommandLine line = CommandLine::Parse(QGuiApplication::arguments());
    const Platform platform(line.dataDir);
    // A returning player, through every tour: the market's would take the taps that leave its page.
    DataManager::Set<TutorialProgress>({{TutorialIds::OnboardingSequenceId, TutorialProgress::Completed},
                                        {TutorialIds::TeamHubSequenceId, TutorialProgress::Completed},
                                        {TutorialIds::TransferMarketSequenceId, TutorialProgress::Completed}});
    DataManager::Set<RateAppRated>(true);
    Tour tour(line.settings);
    if (qEnvironmentVariableIsSet("KICKVALE_BENCH_POPUP")) {
        tour.OpenFeaturePopup(qEnvironmentVariable("KICKVALE_BENCH_POPUP"));
    } else if (qEnvironmentVariableIsSet("KICKVALE_BENCH_CALENDAR")) {
        tour.ScrollCalendar();
    } else if (qEnvironmentVariableIsSet("KICKVALE_BENCH_MARKET")) {
        tour.VisitPage(u"market"_s, u"navMarket"_s, u"TransferMarketPage/card"_s);
    } else if (qEnvironmentVariableIsSet("KICKVALE_BENCH_CHAT")) {
        tour.ChatRoom();
    } else if (qEnvironmentVariableIsSet("KICKVALE_BENCH_STICKERS")) {
        tour.ScrollStickers();
    } else if (qEnvironmentVariableIsSet("KICKVALE_BENCH_CHAT_PAGES")) {
        tour.PageChat();
    } else if (qEnvironmentVariableIsSet("KICKVALE_BENCH_SHOP")) {
        tour.VisitPage(u"shop"_s, u"navShop"_s, u"ShopPage/coinPacks/pack0"_s);
        tour.SpinWheel();
    } else {
        tour.Play();
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "bench-tour: " << error.what() << '\n';
    return 1;
}
