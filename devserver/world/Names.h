/*
 * Declares the makers of names, which draw from the caller's dice and so advance them.
 */
#pragma once

#include <QString>

namespace devserver {

class Dice;

QString CoachName(Dice& dice);
QString FootballerName(Dice& dice);

} // namespace devserver
