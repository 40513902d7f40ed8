#include "platform/net/Reachability.h"

#include <QNetworkInterface>

// Asks the kernel directly: QNetworkInformation would load a plug-in and call D-Bus while the game starts.
Reachability CurrentReachability() {
    Reachability reachability = Reachability::None;
    for (const QNetworkInterface& link : QNetworkInterface::allInterfaces()) {
        if (link.type() == QNetworkInterface::Loopback || !link.flags().testFlag(QNetworkInterface::IsRunning) ||
            link.addressEntries().isEmpty()) {
            continue;
        }
        // Linux names mobile broadband links "wwan0", "wwp0s20u4" and so on.
        if (!link.name().startsWith(u"ww")) {
            return Reachability::LocalNetwork;
        }
        reachability = Reachability::CarrierNetwork;
    }
    return reachability;
}
