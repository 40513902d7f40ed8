#pragma once

#include <QString>

#include <chrono>

namespace devserver {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

} // namespace devserver
