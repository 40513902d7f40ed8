/*
 * Starts the game server and runs it until SIGTERM or SIGINT arrives. The signals are turned into
 * a readable descriptor that ends the event loop, so that main returns and its objects are
 * destroyed in the usual way. Bad options and other runtime errors end in one line on stderr and
 * exit code 1.
 */
#include "devserver/DevServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSocketNotifier>

#include <sys/signalfd.h>

#include <csignal>
#include <iostream>

using namespace Qt::StringLiterals;

namespace {

// Both bounds are allowed. Text that is no whole number fails like a number out of range: for
// --port, both abc and 70000 are answered with the range from 0 to 65535.
int NumberOf(const QCommandLineParser& parser, const QCommandLineOption& option, int low, int high) {
    bool isNumber = false;
    const int value = parser.value(option).toInt(&isNumber);
    if (!isNumber || value < low || value > high) {
        throw std::runtime_error(
            u"--%1 takes a number from %2 to %3"_s.arg(option.names().first()).arg(low).arg(high).toStdString());
    }
    return value;
}

devserver::Options ReadOptions(const QCoreApplication& application) {
    const QCommandLineOption port(u"port"_s, u"The loopback port; 0 takes that of the last run, or a free one."_s,
                                  u"PORT"_s, u"0"_s);
    const QCommandLineOption state(u"state"_s, u"Keeps the world in this file between runs."_s, u"FILE"_s);
    const QCommandLineOption round(u"round-seconds"_s, u"The time from one kick-off to the next."_s, u"SECONDS"_s,
                                   QString::number(devserver::Options().roundInterval.count()));
    QCommandLineParser parser;
    parser.setApplicationDescription(u"A stand-in game server for Kickvale. Prints its URL once it listens."_s);
    parser.addHelpOption();
    parser.addOptions({port, state, round});
    // For --help and unknown options, process ends the program itself. Positional arguments pass
    // through it, hence the check that follows.
    parser.process(application);
    if (!parser.positionalArguments().isEmpty()) {
        throw std::runtime_error("unexpected argument " + parser.positionalArguments().first().toStdString());
    }
    return {
        .stateFile = parser.value(state),
        .port = quint16(NumberOf(parser, port, 0, 65'535)),
        .seed = QRandomGenerator::global()->generate(),
        .roundInterval = std::chrono::seconds(NumberOf(parser, round, 10, 86'400)),
    };
}

/// A descriptor that becomes readable when the process is asked to end. Call it before any thread starts.
int CatchEndSignals() {
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGINT);
    // Once blocked, the signals no longer end the process but wait to be read from the descriptor.
    // Threads inherit this mask, so one started earlier could still take a signal the default way.
    sigprocmask(SIG_BLOCK, &ending, nullptr);
    return signalfd(-1, &ending, SFD_CLOEXEC);
}

} // namespace

int main(int argc, char** argv) try {
    const int endSignals = CatchEndSignals();
    const QCoreApplication application(argc, argv);
    const QSocketNotifier ending(endSignals, QSocketNotifier::Read);
    QObject::connect(&ending, &QSocketNotifier::activated, &application, &QCoreApplication::quit);

    devserver::DevServer server(ReadOptions(application));
    // The flush in endl lets a program that reads the URL through a pipe get it at once.
    std::cout << server.Url().toStdString() << std::endl;
    return QCoreApplication::exec();
} catch (const std::runtime_error& error) {
    std::cerr << "kickvale-devserver: " << error.what() << '\n';
    return 1;
}
