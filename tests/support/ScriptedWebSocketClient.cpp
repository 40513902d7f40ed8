/*
 * Hands out sockets that never reach a network and writes what the game does with them into one
 * shared history. Each line holds the socket's number, the action and any text, as in "2 send
 * hello", so the order across several sockets can be checked.
 */
#include "support/ScriptedWebSocketClient.h"

#include <gtest/gtest.h>

#include <stdexcept>

ScriptedWebSocket::ScriptedWebSocket(ScriptedWebSocketClient& client, int number, QString url)
    : _client(client), _number(number), _url(std::move(url)) {}

bool ScriptedWebSocket::Write(const QString& text) {
    // A refused frame is recorded too, so the history shows attempts and not only successes.
    Record(u"send "_s + text);
    return !refusesFrames;
}

void ScriptedWebSocket::StartClosing() {
    Record(u"close"_s);
    // Reports the end at once with 1000, the standard code for a normal closure, as there is no
    // peer whose reply to wait for.
    ReportClosed(1000);
}

void ScriptedWebSocket::Record(const QString& action) {
    _client.history.append(QString::number(_number) + u' ' + action);
}

WebSocketHandle ScriptedWebSocketClient::Create(const QString& url) {
    // Numbers start at 1 and follow the order of creation.
    auto* socket = new ScriptedWebSocket(*this, static_cast<int>(_sockets.size()) + 1, url);
    _sockets.append(socket);
    return WebSocketHandle(socket);
}

ScriptedWebSocket& ScriptedWebSocketClient::Last() {
    if (_sockets.isEmpty() || !_sockets.last()) {
        ADD_FAILURE() << "No socket is there.";
        // Marking the failure doesn't leave the method, and there is no socket to refer to, so it
        // has to throw.
        throw std::runtime_error("No socket is there.");
    }
    return *_sockets.last();
}

qsizetype ScriptedWebSocketClient::Count(QStringView action) const {
    // Only the second word counts: "1 send close" is a send, not a close.
    return std::ranges::count_if(history, [action](const QString& line) { return line.section(u' ', 1, 1) == action; });
}
