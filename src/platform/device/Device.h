#pragma once

#include <QString>

enum class NetworkReachability { None, Cellular, Wifi };

namespace Device {

/// Random, made at first use and kept in a file of its own, so that it outlives the preferences store.
/// It is all that a guest signs in with: never log it.
QString UniqueId();

/// The best connection that is up. A cable counts as Wi-Fi.
NetworkReachability Reachability();

} // namespace Device
