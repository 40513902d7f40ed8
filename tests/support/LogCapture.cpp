/*
 * Puts itself in place of Qt's message handler for as long as it lives, sorts messages by severity
 * and gives the former handler back at the end.
 */
#include "support/LogCapture.h"

#include <QMutex>

#include <gtest/gtest.h>

#include <iostream>

LogCapture::LogCapture() : _previousHandler(qInstallMessageHandler(&Receive)) {}

LogCapture::~LogCapture() {
    qInstallMessageHandler(_previousHandler);
    // As a member of a test's fixture this is destroyed after the test's body, when its failures
    // are known.
    if (testing::Test::HasFailure() || qEnvironmentVariableIsSet("KICKVALE_TEST_LOG")) {
        for (const QString& line : std::as_const(lines)) {
            std::cerr << "log: " << line.left(240).toStdString() << '\n';
        }
    }
}

void LogCapture::Receive(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    static QMutex mutex;
    // Qt calls the handler on whichever thread logs, so the lists are filled under a lock.
    const QMutexLocker locker(&mutex);
    Instance()->lines.append(message);
    if (type == QtDebugMsg || type == QtInfoMsg) {
        return;
    }
    (type == QtWarningMsg ? Instance()->warnings : Instance()->errors).append(message);
    // Debug and info messages have returned above, so this concerns warnings and worse from a
    // category other than the game's.
    if (qstrcmp(context.category, "kickvale") != 0) {
        ADD_FAILURE() << "Qt complains: " << message.toStdString();
    }
}
