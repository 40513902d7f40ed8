#pragma once

enum class Reachability { None, CarrierNetwork, LocalNetwork };

/// The kind of network that the device is attached to. With both kinds, traffic takes the local one.
Reachability CurrentReachability();
