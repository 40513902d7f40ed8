#include "foundation/events/EventService.h"
#include "foundation/http/Api.h"
#include "foundation/http/HttpManager.h"
#include "foundation/profile/PlayerProfileDto.h"
#include "platform/Platform.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <iostream>

namespace {

/// As large as the transport lets through.
constexpr qsizetype AnswerSize = 31'000'000;

QByteArray Profile(const QByteArray& name, const QByteArray& rest) {
    return R"({"player":{"id":"p1","display_name":")" + name +
           R"(","progression":{"level":3}},"wallet":{"entries":[]})" + rest + '}';
}

/// A profile that is almost all members that no record keeps.
QByteArray UnknownMembers() {
    QByteArray rest;
    for (int index = 0; rest.size() < AnswerSize; ++index) {
        rest += R"(,"extra_)" + QByteArray::number(index) + R"(":{"note":"a member of no record","points":[1,2.5,3]})";
    }
    return Profile("coach", rest);
}

QByteArray LongName() {
    return Profile(QByteArray(AnswerSize, 'n'), {});
}

/// Answers every request with the same body from a thread of its own, so that only the game's part of an answer
/// holds the main thread.
class Server {
public:
    explicit Server(QByteArray body)
        : _answer("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\n\r\n" + body) {
        _listener.moveToThread(&_thread);
        _thread.start();
        QMetaObject::invokeMethod(&_listener, [this] { Listen(); }, Qt::BlockingQueuedConnection);
    }

    ~Server() {
        QMetaObject::invokeMethod(&_listener, [this] { _listener.close(); }, Qt::BlockingQueuedConnection);
        _thread.quit();
        _thread.wait();
    }

    QString Url() const { return u"http://127.0.0.1:"_s + QString::number(_port); }

private:
    void Listen() {
        _listener.listen(QHostAddress::LocalHost);
        _port = _listener.serverPort();
        QObject::connect(&_listener, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = _listener.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                if (socket->readAll().endsWith("\r\n\r\n")) {
                    socket->write(_answer);
                }
            });
        });
    }

    const QByteArray _answer;
    quint16 _port = 0;
    QThread _thread;
    QTcpServer _listener;
};

Task<> Read(bool* isDone) {
    co_await Api::Fetch<PlayerProfileDto>({u"GET"_s, u"/profile"_s});
    *isDone = true;
}

/// The longest time, in milliseconds, for which the main thread made a 5 ms timer wait while it asked for the answer
/// and read it.
double LongestStall(const QByteArray& body) {
    const Server server(body);
    ServiceLocator::Register(std::make_unique<HttpManager>(server.Url(), 60));
    QElapsedTimer clock;
    double last = 0;
    double longest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const double now = double(clock.nsecsElapsed()) / 1e6;
        longest = std::max(longest, now - last);
        last = now;
    });
    bool isDone = false;
    clock.start();
    tick.start(5);
    Start(Read(&isDone));
    while (!isDone) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // The tick after the answer ends the stall, if the answer was read in one.
    const double answered = double(clock.nsecsElapsed()) / 1e6;
    while (last < answered) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return longest;
}

} // namespace

/// Prints "answer_stall_ms N" for a huge answer of each kind.
int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    const QTemporaryDir folder;
    const Platform platform(folder.path());
    ServiceLocator::Register(std::make_unique<EventService>());
    for (const QByteArray& body : {UnknownMembers(), LongName()}) {
        std::cout << "answer_stall_ms " << LongestStall(body) << '\n' << std::flush;
    }
    ServiceLocator::Clear();
    return 0;
}
