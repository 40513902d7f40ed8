#pragma once

#include <QString>

namespace Device {

/// Random, made at first use and kept in a file of its own, so that it outlives the preferences store.
/// It is all that a guest signs in with: never log it. Empty while a new one can't be kept, as on a full disk: a guest
/// who signed in with it would be a stranger at the next start.
QString UniqueId();

} // namespace Device
