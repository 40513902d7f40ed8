/*
 * Maps an energy number to a band, and the band to colours, a bar share and warnings. The colour
 * functions go through BandOf, so bar and label change at the same limits.
 */
#include "team/squad/PlayerEnergy.h"

#include <algorithm>

namespace {

struct BandColors {
    QColor color;
    QColor light;
};

// Indexed by the value of Band, so the rows must stay in the order green, yellow, orange, red.
constexpr BandColors ColorsByBand[] = {
    {{70, 179, 74}, {126, 216, 131}},
    {{242, 176, 30}, {255, 208, 102}},
    {{232, 122, 30}, {255, 167, 92}},
    {{224, 59, 59}, {255, 123, 123}},
};

constexpr float LabelBrightness = 0.62f;

const BandColors& ColorsOf(int energy) {
    return ColorsByBand[qToUnderlying(PlayerEnergy::BandOf(energy))];
}

} // namespace

// Each limit belongs to the band above it: 70 is Green, 69 Yellow, 50 Yellow, 49 Orange, 30 Orange
// and 29 Red.
PlayerEnergy::Band PlayerEnergy::BandOf(int energy) {
    if (energy >= YellowMin) {
        return energy >= GreenMin ? Band::Green : Band::Yellow;
    }
    return energy >= OrangeMin ? Band::Orange : Band::Red;
}

QColor PlayerEnergy::ColorOf(int energy) {
    return ColorsOf(energy).color;
}

QColor PlayerEnergy::LightColorOf(int energy) {
    return ColorsOf(energy).light;
}

QColor PlayerEnergy::LabelColorOf(int energy) {
    const QColor color = ColorOf(energy);
    // Scales the three channels alike, which darkens the colour but keeps its hue: green 179
    // becomes about 111.
    return QColor::fromRgbF(color.redF() * LabelBrightness, color.greenF() * LabelBrightness,
                            color.blueF() * LabelBrightness);
}

float PlayerEnergy::Fill(int energy) {
    // The cast comes before the division, which would otherwise drop the fraction: 45 gives 0.45,
    // while 130 gives 1 and -5 gives 0.
    return static_cast<float>(std::clamp(energy, 0, Max)) / Max;
}

bool PlayerEnergy::ShouldPulse(int energy) {
    return energy < OrangeMin;
}

bool PlayerEnergy::IsLowEnergy(int energy) {
    return energy < YellowMin;
}
