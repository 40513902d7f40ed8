#pragma once

#include <QString>

#include <chrono>
#include <compare>
#include <optional>

class QDateTime;

using namespace std::chrono_literals;

/// A signed length of time in ticks of 100 ns.
using TimeSpan = std::chrono::duration<qint64, std::ratio<1, 10'000'000>>;

constexpr double TotalSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

constexpr TimeSpan FromSeconds(double seconds) {
    return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

/// A moment in UTC, in ticks of 100 ns since the start of year 1.
class Instant {
public:
    constexpr Instant() = default;

    static constexpr Instant FromTicks(qint64 ticks) { return Instant() + TimeSpan(ticks); }
    static Instant FromDateTime(const QDateTime& time);

    /// Reads ISO 8601, an HTTP date or "03/01/2026 12:00:00" (month first). A text without a zone is UTC.
    static std::optional<Instant> Parse(const QString& text);

    constexpr qint64 Ticks() const { return _sinceYearOne.count(); }
    QDateTime ToUtc() const;
    QDateTime ToLocal() const;

    /// ISO 8601 with "Z", and only as much of a fraction as there is.
    QString ToString() const;

    /// As ToString, but always with all seven digits of the fraction.
    QString ToFullString() const;

    constexpr auto operator<=>(const Instant&) const = default;
    constexpr TimeSpan operator-(Instant other) const { return _sinceYearOne - other._sinceYearOne; }
    constexpr Instant operator-(TimeSpan span) const { return *this + -span; }
    constexpr Instant operator+(TimeSpan span) const {
        Instant later = *this;
        later._sinceYearOne += span;
        return later;
    }

private:
    TimeSpan _sinceYearOne{};
};
