#include "devserver/DevServer.h"
#include "devserver/leagues/Contracts.h"
#include "devserver/market/MarketSeed.h"

#include <QCoreApplication>

#include <iostream>

/// usage: bench-server DEVICE_ID [MATCH_COUNT [LISTING_COUNT]]
/// A development server on which that device has a club, one round into a season of at least so many matches, and
/// with a buy list of so many listings.
int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    devserver::DevServer server({.startTime = QDateTime::currentDateTimeUtc(), .freezeClock = true});
    auto& fixtures = devserver::SeedClub(server, arguments.value(1)).fixtures;
    if (arguments.size() > 3) {
        devserver::SeedMarket(server, server.CoachOf(arguments.value(1)), arguments.value(3).toInt());
    }
    while (fixtures.size() < arguments.value(2).toInt()) {
        devserver::Fixture copy = fixtures.last();
        copy.id = QString::number(fixtures.size());
        fixtures.append(copy);
    }
    server.AdvanceClock(std::chrono::minutes(2));
    std::cout << server.Url().toStdString() << '\n' << std::flush;
    return QCoreApplication::exec();
}
