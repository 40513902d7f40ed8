#pragma once

#include <QColor>

namespace devserver {

enum class Pattern { Stripes, Chevron, Halves, Sash, Hoops, Quarters, Rays };

/// What a club wears and shows on its crest.
struct Kit {
    QColor main;
    QColor second;
    Pattern pattern;
};

/// Neighbouring numbers look clearly different.
Kit KitOf(unsigned number);

} // namespace devserver
