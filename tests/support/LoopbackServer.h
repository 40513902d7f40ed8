#pragma once

#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

/// A bare HTTP server on a real socket. Each request waits until the test answers it or drops its connection.
class LoopbackServer {
public:
    struct Request {
        QByteArray head;
        QByteArray body;
        QPointer<QTcpSocket> socket;

        /// "POST /path"
        QByteArray Line() const { return head.first(head.indexOf(" HTTP/")); }

        /// Empty when absent.
        QByteArray Header(const QByteArray& name) const;

        /// `headers` are whole lines, each ending in CRLF.
        void Answer(int status, const QByteArray& content = {}, const QByteArray& headers = {}) const;
        void Write(const QByteArray& bytes) const;
        void Drop() const;
    };

    LoopbackServer();

    QString Url(const QString& path = {}) const;

    /// Waits for the oldest request not yet taken, and fails the test when none comes.
    Request Take();

    /// The requests not yet taken.
    QList<Request> waiting;

private:
    void Receive(QTcpSocket* socket);

    QTcpServer _server;
};
