/*
 * Reads the arguments, then prints help, prints the version or plays the game. A failure to set up
 * the platform is shown in a small window; any other standard exception ends in main's handler as
 * a line on standard error. Either way the exit code reports failure.
 */
#include "platform/Platform.h"
#include "startup/CommandLine.h"
#include "startup/Game.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

namespace {

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index) {
        // Arguments arrive in the system's local encoding, which matters for a data folder with
        // non-Latin letters in its name.
        arguments.append(QString::fromLocal8Bit(argv[index]));
    }
    return arguments;
}

/// Says in a window why the game can't start, until the player closes it: a player never sees standard error.
void ShowStartFailure(const std::runtime_error& error) {
    std::cerr << "kickvale: " << error.what() << '\n';
    QQmlEngine engine;
    engine.addImportPath(u":/"_s);
    QQmlComponent component(&engine, QUrl(u"qrc:/Kickvale/Startup/StartFailureWindow.qml"_s));
    const std::unique_ptr<QObject> window(
        component.createWithInitialProperties({{u"reason"_s, QString::fromLocal8Bit(error.what())}}));
    // If even this window can't be built, standard error is the last resort.
    if (!window) {
        std::cerr << component.errorString().toStdString();
        return;
    }
    // The event loop runs until the window is closed. This needs the application object, which
    // Play creates beforehand.
    QGuiApplication::exec();
}

int Play(const CommandLine& line, int argc, char** argv) {
    qSetMessagePattern(u"%{time hh:mm:ss.zzz} %{type} %{if-category}%{category}: %{endif}%{message}"_s);
    QGuiApplication::setApplicationName(u"Kickvale"_s);
    const QGuiApplication application(argc, argv);
    // An optional lets the platform be built inside the try and still outlive it. The order of
    // these locals matters: the game goes first, then the platform, then the application.
    std::optional<Platform> platform;
    try {
        platform.emplace(line.dataDir);
    } catch (const std::runtime_error& error) {
        ShowStartFailure(error);
        return EXIT_FAILURE;
    }
    const Game game(line.settings);
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv) try {
    // Read before Qt looks for a display, so that --help works without one.
    const CommandLine line = CommandLine::Parse(Arguments(argc, argv));
    // Help wins when both flags are given.
    if (line.wantsHelp) {
        std::cout << CommandLine::Usage().toStdString() << '\n';
    } else if (line.wantsVersion) {
        std::cout << "Kickvale " KICKVALE_VERSION " (version code " << line.settings.versionCode << ")\n";
    } else {
        return Play(line, argc, argv);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "kickvale: " << error.what() << '\n';
    return EXIT_FAILURE;
}
