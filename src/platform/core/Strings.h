#pragma once

#include <QString>

// The game is an application, not a library: every file may write u"text"_s.
using namespace Qt::StringLiterals;
