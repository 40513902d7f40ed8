#pragma once

#include <QColor>

/// The rules of a footballer's energy, from 0 to 100.
namespace PlayerEnergy {

inline constexpr int Max = 100;
inline constexpr int GreenMin = 70;
inline constexpr int YellowMin = 50;
inline constexpr int OrangeMin = 30;

enum class Band { Green, Yellow, Orange, Red };

Band BandOf(int energy);
QColor ColorOf(int energy);
QColor LightColorOf(int energy);

/// Dark enough to be read as text.
QColor LabelColorOf(int energy);

/// The share of the bar that is filled, from 0 to 1.
float Fill(int energy);
bool ShouldPulse(int energy);
bool IsLowEnergy(int energy);

} // namespace PlayerEnergy
