#pragma once

#include "devserver/world/Report.h"

#include <QJsonArray>

namespace devserver {

/// The timeline, each event with the score after it.
QJsonArray EventsDocument(const Report& report);

} // namespace devserver
