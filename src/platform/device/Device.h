#pragma once

#include <QString>

namespace Device {

/// Random, made at first use and kept in a file of its own, so that it outlives the preferences store.
/// It is all that a guest signs in with: never log it.
QString UniqueId();

} // namespace Device
