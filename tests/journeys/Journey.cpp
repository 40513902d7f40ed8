/*
 * Runs the game against a development server that outlives each run, so a test can quit, kill and
 * relaunch while the server's state carries on. Launch builds the run's application and network
 * objects first and the game on top of them, and Quit takes them down in reverse. LaunchToMenu
 * adds the waits for the menu and its popups. The accessors at the end go by this device's id and
 * return references into the server's state, so a write through them changes what the server works
 * with.
 */
#include "journeys/Journey.h"

#include "devserver/leagues/Contracts.h"
#include "foundation/http/HttpManager.h"
#include "foundation/store/Keys.h"
#include "platform/device/Device.h"
#include "ui/menu/MenuManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/tutorial/TutorialIds.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QQuickWindow>

namespace {

/// Every file below the folder, by path, with its content.
QMap<QString, QByteArray> FilesIn(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (QDirIterator entry(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); entry.hasNext();) {
        QFile file(entry.next());
        files.insert(file.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return files;
}

} // namespace

// The server starts at the present time with its clock frozen, so that time passes there when Pass
// moves it and not while a test waits.
Journey::Journey() : server({.startTime = Clock::UtcNow().ToUtc(), .freezeClock = true}) {
    DataManager::Set<TutorialProgress>({{TutorialIds::OnboardingSequenceId, TutorialProgress::Completed},
                                        {TutorialIds::TeamHubSequenceId, TutorialProgress::Completed},
                                        {TutorialIds::TransferMarketSequenceId, TutorialProgress::Completed}});
}

void Journey::TearDown() {
    Quit();
    PlatformTest::TearDown();
}

void Journey::Launch() {
    Quit();
    _run.emplace();
    _game.emplace(BuildSettings{.apiBaseUrl = server.Url(), .imageBaseUrl = server.Url()});

    // KICKVALE_TEST_HEIGHT=860 shows the screens on the tallest canvas.
    Window().resize(384, std::max(680, qEnvironmentVariableIntValue("KICKVALE_TEST_HEIGHT")));
}

void Journey::LaunchToMenu() {
    // Counted before the launch, because the log may still hold this line from an earlier run of
    // the same test.
    const auto startupsThrough = [this] { return log.lines.filter(u"The start-up popups are through"_s).size(); };
    const qsizetype throughBefore = startupsThrough();
    Launch();
    Await(u"Menu"_s);
    Await(u"the pager to rest"_s, [] { return !MenuManager::Instance()->IsAnimating(); });
    PutAside({{u"MatchRewardsPopup"_s, u"confirm"_s},
              {u"MarketOffersPopup"_s, u"close"_s},
              {u"LimitedOfferPopup"_s, u"close"_s}});
    Await(u"the start-up popups"_s,
          [&] { return startupsThrough() > throughBefore || PopupManager::Instance()->HasOpenPopups(); });
}

void Journey::CloseSituationsOffer() {
    Tap(u"LimitedOfferPopup/close"_s);
    AwaitGone(u"LimitedOfferPopup"_s);
}

void Journey::PutAside(const QList<std::pair<QString, QString>>& startupPopups) {
    const auto answered = [] { return ServiceLocator::Find<HttpManager>().RequestsUnderWay() == 0; };
    for (const auto& [popup, control] : startupPopups) {
        // What the popup before let through asks the server within a few turns of the event loop.
        const QDeadlineTimer settling(150ms);
        // Ends with the popup, or once 150 ms have passed and no request is under way, which
        // counts as the popup not coming. The time alone would miss a popup that waits for a slow
        // answer, and the request count alone may be zero before the request has been sent.
        Await(popup, [&] { return Find(popup) || (settling.hasExpired() && answered()); });
        if (Find(popup)) {
            Tap(popup + u'/' + control);
            AwaitGone(popup);
        }
    }
}

void Journey::Quit() {
    _game.reset();
    _run.reset();
}

void Journey::Kill() {
    // Taken before Quit, since the game writes on its way out.
    const QMap<QString, QByteArray> written = FilesIn(folder.path());
    Quit();
    const QMap<QString, QByteArray> left = FilesIn(folder.path());
    for (const QString& path : left.keys()) {
        if (!written.contains(path)) {
            QFile::remove(path);
        }
    }
    // Files that the quitting game changed or deleted get their earlier content back; unchanged
    // ones are not written again.
    for (const auto& [path, content] : written.asKeyValueRange()) {
        if (const auto now = left.constFind(path); now == left.cend() || *now != content) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size());
        }
    }
    // Follows the restoring, so that the new store is opened on the files as they were at the
    // kill.
    _storeAfterKill.reset();
    _storeAfterKill.emplace(SecretBox(secretKey));
}

void Journey::Pass(TimeSpan span) {
    // The server goes first, so whatever the game asks as its own clock moves meets a server that
    // is already at the new time. Fractions of a millisecond are rounded down for the server.
    server.AdvanceClock(std::chrono::floor<std::chrono::milliseconds>(span));
    clock.Advance(span);
}

devserver::Coach& Journey::Coach() {
    return server.CoachOf(Device::UniqueId());
}

devserver::Wallet& Journey::Wallet() {
    // Indexing adds an empty entry for a coach who has none, where Season's at() needs an existing
    // one.
    return server.State().wallets[Coach().id];
}

QMap<QString, int>& Journey::Tutorials() {
    return server.State().tutorials[Coach().id];
}

devserver::Season& Journey::Season() {
    return server.State().seasons.at(Coach().id);
}

devserver::Season& Journey::SeedClub() {
    return devserver::SeedClub(server, Device::UniqueId());
}
