/*
 * Goes by the environment's bus address or, where that is empty, by the runtime folder's bus file.
 */
#include "platform/device/SessionBus.h"

#include "platform/core/Strings.h"

#include <QFile>

bool HasSessionBus() {
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (address.isEmpty()) {
        return QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + u"/bus"_s);
    }
    return !address.startsWith(u"disabled:");
}
