/*
 * Builds Clock on a QObject, so that Qt's timer events can reach it, with callbacks held by
 * integer key.
 */
#pragma once

#include "platform/time/Clock.h"

#include <QHash>
#include <QObject>

class SystemClock final : public QObject, public Clock {
private:
    Instant ReadWallClock() const override;
    TimeSpan ReadMonotonic() const override;
    int SetAlarm(TimeSpan delay, std::function<void()> ring) override;
    void CancelAlarm(int id) override;
    void timerEvent(QTimerEvent* event) override;

    /* Steady, so setting the device's clock doesn't move it. */
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    QHash<int, std::function<void()>> _alarms;
};
