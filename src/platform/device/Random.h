#pragma once

#include "platform/core/ScopedInstance.h"

#include <QRandomGenerator>

/// The game's source of chance. Not for secrets.
class Random : public ScopedInstance<Random> {
public:
    explicit Random(quint32 seed = QRandomGenerator::system()->generate()) : _generator(seed) {}

    /// From `low` up to but excluding `high`.
    static int Range(int low, int high) { return Instance()->_generator.bounded(low, high); }
    static double Range(double low, double high) {
        return low + Instance()->_generator.generateDouble() * (high - low);
    }

private:
    QRandomGenerator _generator;
};
