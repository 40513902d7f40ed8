#pragma once

#include <QList>
#include <QRandomGenerator>

namespace devserver {

/// Chance that repeats: the same seed and purpose give the same throws on every run.
class Dice {
public:
    explicit Dice(const QString& purpose, quint32 seed = 0);

    /// Both ends included.
    int Between(int low, int high) { return _generator.bounded(low, high + 1); }
    double Between(double low, double high) { return low + _generator.bounded(high - low); }
    bool Chance(double probability) { return _generator.generateDouble() < probability; }

    auto Pick(const auto& items) { return items[Between(0, int(std::size(items)) - 1)]; }

private:
    QRandomGenerator _generator;
};

} // namespace devserver
