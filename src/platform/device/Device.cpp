#include "platform/device/Device.h"

#include "platform/core/Strings.h"
#include "platform/storage/DataFolder.h"

#include <QNetworkInterface>
#include <QUuid>

namespace {

bool IsConnected(const QNetworkInterface& link) {
    return link.flags().testFlag(QNetworkInterface::IsRunning) &&
           !link.flags().testFlag(QNetworkInterface::IsLoopBack) && !link.addressEntries().isEmpty();
}

// Qt has no type for mobile modems, so they are known by the names that Linux gives them.
bool IsCellular(const QNetworkInterface& link) {
    return link.name().startsWith(u"ww") || link.name().startsWith(u"rmnet");
}

} // namespace

QString Device::UniqueId() {
    const QString fileName = u"device-id"_s;
    QByteArray id = DataFolder::ReadFile(fileName).trimmed();
    if (id.isEmpty()) {
        id = QUuid::createUuid().toByteArray(QUuid::Id128);
        DataFolder::WriteFile(fileName, id);
    }
    return QString::fromLatin1(id);
}

// Asks the kernel directly: QNetworkInformation would load a plug-in and call D-Bus while the game starts.
NetworkReachability Device::Reachability() {
    NetworkReachability best = NetworkReachability::None;
    for (const QNetworkInterface& link : QNetworkInterface::allInterfaces()) {
        if (IsConnected(link)) {
            best = std::max(best, IsCellular(link) ? NetworkReachability::Cellular : NetworkReachability::Wifi);
        }
    }
    return best;
}
