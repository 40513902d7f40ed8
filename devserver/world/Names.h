#pragma once

#include <QString>

namespace devserver {

class Dice;

QString CoachName(Dice& dice);

} // namespace devserver
