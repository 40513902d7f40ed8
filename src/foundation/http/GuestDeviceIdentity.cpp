/*
 * Derives the identity that a guest signs in with: the device's own id or, for a chat-test build,
 * a hardware id extended by the slot that its product name stands for.
 */
#include "foundation/http/GuestDeviceIdentity.h"

#include "platform/core/Strings.h"
#include "platform/device/Device.h"

#include <stdexcept>

QString GuestDeviceIdentity::Current() {
    return Device::UniqueId();
}

QString GuestDeviceIdentity::WindowsChatTestProductName(int slot) {
    if (slot < 1 || slot > WindowsChatTestCount) {
        throw std::out_of_range("slot");
    }
    return u"Kickvale Chat Test "_s + QString::number(slot);
}

QString GuestDeviceIdentity::ForWindowsChatTest(const QString& hardwareId, const QString& productName) {
    // Trimmed only for this check: the id goes into the result as it came.
    if (hardwareId.trimmed().isEmpty()) {
        throw std::invalid_argument("A device identifier is required. (hardwareId)");
    }
    // Finds the slot by comparing whole names, so that both functions share one spelling. With the
    // name of slot 2, "abc" becomes "abc-windows-chat-test-2".
    for (int slot = 1; slot <= WindowsChatTestCount; ++slot) {
        if (productName == WindowsChatTestProductName(slot)) {
            return hardwareId + u"-windows-chat-test-"_s + QString::number(slot);
        }
    }
    throw std::invalid_argument("Unknown Windows chat test app. (productName)");
}
