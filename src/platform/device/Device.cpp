/*
 * Reads the stored id, or makes one and returns it only once it is written, so that the next start
 * can read it back.
 */
#include "platform/device/Device.h"

#include "platform/core/Strings.h"
#include "platform/storage/DataFolder.h"

#include <QUuid>

QString Device::UniqueId() {
    const QString fileName = u"device-id"_s;
    QByteArray id = DataFolder::ReadFile(fileName).trimmed();
    if (id.isEmpty()) {
        id = QUuid::createUuid().toByteArray(QUuid::Id128);
        if (!DataFolder::WriteFile(fileName, id)) {
            return {};
        }
    }
    return QString::fromLatin1(id);
}
