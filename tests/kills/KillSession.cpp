#include "devserver/DevServer.h"
#include "devserver/chat/ChatSeed.h"
#include "devserver/leagues/Contracts.h"
#include "foundation/store/Keys.h"
#include "kills/Check.h"
#include "kills/Session.h"
#include "platform/Platform.h"
#include "startup/CommandLine.h"
#include "ui/tutorial/TutorialIds.h"

#include <QDir>
#include <QGuiApplication>
#include <QUuid>

#include <iostream>

namespace {

constexpr auto Usage = "usage: kill-session seed STATE_FILE DATA_DIR COINS\n"
                       "       kill-session play JOURNAL SEED STEPS GAME_OPTION...\n"
                       "       kill-session finish JOURNAL SEED GAME_OPTION...\n"
                       "       kill-session check STATE_FILE DATA_DIR JOURNAL COINS\n";

/// The chat's first sockets that the server refuses, a few for each session that opens the chat.
constexpr int SocketsRefused = 40;

/// A new device whose coach has a club and so many coins, and whose matches are days away, so that no reward moves
/// his coins during the sessions. The league's other coaches keep quiet.
void Seed(const QString& stateFile, const QString& dataDir, qint64 coins) {
    const QByteArray deviceId = QUuid::createUuid().toByteArray(QUuid::Id128);
    QFile idFile(QDir(dataDir).filePath(u"device-id"_s));
    if (!QDir().mkpath(dataDir) || !idFile.open(QIODevice::WriteOnly) || idFile.write(deviceId) != deviceId.size()) {
        throw std::runtime_error("cannot write the device's id in " + dataDir.toStdString());
    }
    {
        devserver::DevServer server({.stateFile = stateFile});
        for (devserver::Fixture& fixture : devserver::SeedClub(server, QString::fromLatin1(deviceId)).fixtures) {
            fixture.kickoff = fixture.kickoff.addDays(2);
            fixture.liveUntil = fixture.liveUntil.addDays(2);
        }
        const devserver::Coach& coach = server.CoachOf(QString::fromLatin1(deviceId));
        server.State().wallets[coach.id].coins = coins;
        devserver::QuietOtherCoaches(server);
        // The first sessions that open the chat write while its socket is refused.
        devserver::RefuseChatTickets(server, coach, SocketsRefused);
    }
    // A returning player, through every tour and past the prompt to rate the game.
    const Platform platform(dataDir);
    DataManager::Set<TutorialProgress>({{TutorialIds::OnboardingSequenceId, TutorialProgress::Completed},
                                        {TutorialIds::TeamHubSequenceId, TutorialProgress::Completed},
                                        {TutorialIds::TransferMarketSequenceId, TutorialProgress::Completed}});
    DataManager::Set<RateAppRated>(true);
}

/// Starts the game as its own executable does, from the game's options that follow the first `skipped` arguments.
int Play(const QStringList& arguments, int skipped, const std::function<void(Session&)>& play) {
    const CommandLine line = CommandLine::Parse(QStringList{arguments.first()} + arguments.mid(skipped));
    const Platform platform(line.dataDir);
    Journal journal(arguments.at(2), arguments.value(3));
    Session session(line.settings, journal, arguments.value(3).toUInt());
    play(session);
    return EXIT_SUCCESS;
}

int Run(const QStringList& arguments) {
    const QString mode = arguments.value(1);
    if (mode == u"seed" && arguments.size() == 5) {
        Seed(arguments[2], arguments[3], arguments[4].toLongLong());
        return EXIT_SUCCESS;
    }
    if (mode == u"play" && arguments.size() > 4) {
        return Play(arguments, 5, [steps = arguments[4].toInt()](Session& session) { session.Play(steps); });
    }
    if (mode == u"finish" && arguments.size() > 3) {
        return Play(arguments, 4, [](Session& session) { session.Finish(); });
    }
    if (mode == u"check" && arguments.size() == 6) {
        const Platform platform(arguments[3]);
        const QStringList faults = CheckKills(arguments[2], arguments[3], arguments[4], arguments[5].toLongLong());
        for (const QString& fault : faults) {
            std::cout << fault.toStdString() << '\n';
        }
        return faults.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    std::cerr << Usage;
    return 2;
}

} // namespace

int main(int argc, char** argv) try {
    qSetMessagePattern(u"%{time hh:mm:ss.zzz} %{type} %{if-category}%{category}: %{endif}%{message}"_s);
    QGuiApplication::setApplicationName(u"Kickvale"_s);
    const QGuiApplication application(argc, argv);
    return Run(QGuiApplication::arguments());
} catch (const std::exception& error) {
    std::cerr << "kill-session: " << error.what() << '\n';
    return EXIT_FAILURE;
}
