#include "platform/Platform.h"
#include "startup/CommandLine.h"
#include "startup/Game.h"

#include <QGuiApplication>

#include <cstdlib>
#include <iostream>

namespace {

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index) {
        arguments.append(QString::fromLocal8Bit(argv[index]));
    }
    return arguments;
}

int Play(const CommandLine& line, int argc, char** argv) {
    qSetMessagePattern(u"%{time hh:mm:ss.zzz} %{type} %{if-category}%{category}: %{endif}%{message}"_s);
    QGuiApplication::setApplicationName(u"Kickvale"_s);
    const QGuiApplication application(argc, argv);
    const Platform platform(line.dataDir);
    const Game game(line.settings);
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv) try {
    // Read before Qt looks for a display, so that --help works without one.
    const CommandLine line = CommandLine::Parse(Arguments(argc, argv));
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
