#pragma once

#include <QString>

#include <optional>

/// The app stores that can sell the game's packs.
enum class IapStore { Auto = 0, Bazaar = 1, Myket = 2, Editor = 99, Unknown = 100 };

/// The one store that this build sells through.
inline constexpr IapStore StoreOfThisBuild = IapStore::Myket;

namespace IapStoreNames {

/// The enumerator's name as spelled, "Myket". The other texts of a store are made from it.
QString Spelled(IapStore store);

/// The store that a name spells, ignoring case.
std::optional<IapStore> Parse(const QString& name);

/// "myket": a pending purchase's store, and the analytics' "store".
QString Lower(IapStore store);

/// What the server's verification of a purchase calls the store: "myket", "cafebazaar", else the lower-case name.
QString ForVerification(IapStore store);

} // namespace IapStoreNames
