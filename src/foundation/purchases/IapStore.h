#pragma once

/// The app stores that can sell the game's packs.
enum class IapStore { Auto = 0, Bazaar = 1, Myket = 2, Editor = 99, Unknown = 100 };
