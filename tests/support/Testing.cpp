/*
 * Prints the project's value types in GoogleTest messages and pumps the event loop for waiting
 * tests.
 */
#include "support/Testing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

void PrintTo(const QString& text, std::ostream* stream) {
    *stream << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* stream) {
    *stream << '"' << bytes.toStdString() << '"';
}

void PrintTo(Decimal value, std::ostream* stream) {
    *stream << value.ToString().toStdString();
}

void PrintTo(Instant instant, std::ostream* stream) {
    *stream << instant.ToString().toStdString();
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
    // The condition is tried before the deadline, so one that already holds succeeds without
    // running any events.
    for (const QDeadlineTimer deadline(patience); !condition(); QThread::msleep(1)) {
        if (deadline.hasExpired()) {
            return false;
        }
        ProcessEvents();
    }
    return true;
}

void ProcessEvents() {
    QCoreApplication::processEvents();
    // processEvents() alone doesn't carry out deleteLater() when called outside a running event
    // loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
