#include "devserver/DevServer.h"
#include "devserver/leagues/Contracts.h"

#include <QCoreApplication>

#include <iostream>

/// usage: bench-server DEVICE_ID [MATCH_COUNT]
/// A development server on which that device has a club, one round into a season of at least so many matches.
int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    devserver::DevServer server({.startTime = QDateTime::currentDateTimeUtc(), .freezeClock = true});
    auto& fixtures = devserver::SeedClub(server, QCoreApplication::arguments().value(1)).fixtures;
    while (fixtures.size() < QCoreApplication::arguments().value(2).toInt()) {
        devserver::Fixture copy = fixtures.last();
        copy.id = QString::number(fixtures.size());
        fixtures.append(copy);
    }
    server.AdvanceClock(std::chrono::minutes(2));
    std::cout << server.Url().toStdString() << '\n' << std::flush;
    return QCoreApplication::exec();
}
