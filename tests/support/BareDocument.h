#pragma once

#include <QString>

/// An answer that reads as any record with all its defaults. "{}" won't do: the game takes it for no answer at all.
inline const QString BareDocument = QStringLiteral(R"({"unknown":0})");
