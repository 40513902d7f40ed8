#pragma once

#include <QDateTime>

#include <chrono>

namespace devserver {

/// The real time shifted by an offset, or a time that stands still.
class WorldClock {
public:
    WorldClock(const QDateTime& start, bool frozen) : _frozen(frozen) {
        _offset = (start.isValid() ? start : QDateTime::currentDateTimeUtc()).toMSecsSinceEpoch() - Running();
    }

    QDateTime Now() const { return QDateTime::fromMSecsSinceEpoch(Running() + _offset, Qt::UTC); }
    void Advance(std::chrono::milliseconds duration) { _offset += duration.count(); }

private:
    qint64 Running() const { return _frozen ? 0 : QDateTime::currentMSecsSinceEpoch(); }

    bool _frozen;
    qint64 _offset;
};

} // namespace devserver
