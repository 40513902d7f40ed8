#include "devserver/DevServer.h"
#include "devserver/chat/ChatSeed.h"
#include "devserver/chat/StickerArt.h"
#include "devserver/leagues/Contracts.h"
#include "devserver/market/MarketSeed.h"

#include <QCoreApplication>
#include <QTimer>

#include <iostream>

namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

constexpr int BurstSize = 100;

} // namespace

/// usage: bench-server DEVICE_ID [MATCH_COUNT [LISTING_COUNT [MESSAGE_COUNT [STICKER_COUNT]]]]
/// A development server on which that device has a club, one round into a season of at least so many matches, with a
/// buy list of so many listings, and so many messages of the league's other coaches in its chat room, followed by so
/// many of their stickers, every kind in turn. When there are any messages, the other coaches answer the coach's first
/// message, a second later, with a burst of 100.
int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    devserver::DevServer server({.startTime = QDateTime::currentDateTimeUtc(), .freezeClock = true});
    auto& fixtures = devserver::SeedClub(server, arguments.value(1)).fixtures;
    const devserver::Coach& coach = server.CoachOf(arguments.value(1));
    if (arguments.value(3).toInt() > 0) {
        devserver::SeedMarket(server, coach, arguments.value(3).toInt());
    }
    while (fixtures.size() < arguments.value(2).toInt()) {
        devserver::Fixture copy = fixtures.last();
        copy.id = QString::number(fixtures.size());
        fixtures.append(copy);
    }
    // The other coaches write only what the bench has them write.
    devserver::QuietOtherCoaches(server);
    server.AdvanceClock(std::chrono::minutes(2));
    const int messages = arguments.value(4).toInt();
    devserver::FillRoom(server, coach, messages);
    const QList<devserver::StickerArt>& stickers = devserver::Stickers();
    for (int sticker = 0; sticker < arguments.value(5).toInt(); ++sticker) {
        devserver::StickerInRoom(server, coach, stickers[sticker % stickers.size()].id);
    }

    QTimer sends;
    QObject::connect(&sends, &QTimer::timeout, [&] {
        if (server.Count(u"POST"_s, u"/messages"_s) > 0) {
            sends.stop();
            QTimer::singleShot(1s, [&] { devserver::FillRoom(server, coach, BurstSize); });
        }
    });
    if (messages > 0) {
        sends.start(100ms);
    }
    std::cout << server.Url().toStdString() << '\n' << std::flush;
    return QCoreApplication::exec();
}
