#pragma once

#include <QDateTime>

#include <chrono>

namespace devserver {

struct Options {
    /// Where the world is kept between runs. Without a file it lives in memory.
    QString stateFile;
    /// 0 takes the port of the last run when that is free, else any free one.
    quint16 port = 0;
    /// The seed of a new world. A kept world keeps its own.
    quint32 seed = 1;
    /// From one kick-off of a season to the next.
    std::chrono::seconds roundInterval{300};
    /// From a claim of the daily reward to the next.
    std::chrono::seconds dailyRewardCooldown{120};
    /// From a free spin of the lucky wheel to the next.
    std::chrono::seconds wheelCooldown{180};
    /// What the clock shows at the start; the real time when not given.
    QDateTime startTime;
    /// The clock moves only through DevServer::AdvanceClock.
    bool freezeClock = false;
};

} // namespace devserver
