#pragma once

#include <QByteArray>

namespace devserver {

QByteArray CrestPng(unsigned kitNumber);
/// Bronze, silver, gold and diamond, from tier 0 up.
QByteArray BadgePng(unsigned tier);

} // namespace devserver
