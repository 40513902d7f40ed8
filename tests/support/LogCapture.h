#pragma once

#include "platform/core/ScopedInstance.h"

#include <QStringList>

/// Collects the log. A failed test prints it, and so does any test when KICKVALE_TEST_LOG is set.
/// A warning that isn't the game's own, such as one from QML, fails the test.
class LogCapture : public ScopedInstance<LogCapture> {
public:
    LogCapture();
    ~LogCapture();

    bool Contains(const QString& part) const { return !lines.filter(part).isEmpty(); }

    QStringList lines;
    QStringList warnings;
    QStringList errors;

private:
    static void Receive(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QtMessageHandler _previousHandler;
};
