#pragma once

#include <QString>

/// Who a guest is to the server.
namespace GuestDeviceIdentity {

/// Empty while the device can't keep one.
QString Current();

/// Chat-test builds run several copies on one computer, and each copy needs an identity of its own.
inline constexpr int WindowsChatTestCount = 4;

/// Slots count from 1. Throws std::out_of_range.
QString WindowsChatTestProductName(int slot);

/// Throws std::invalid_argument.
QString ForWindowsChatTest(const QString& hardwareId, const QString& productName);

} // namespace GuestDeviceIdentity
