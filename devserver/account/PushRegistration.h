#pragma once

#include "devserver/Literals.h"

#include <QDateTime>
#include <QList>
#include <QMap>

#include <optional>

namespace devserver {

/// A push on its way to a device, waiting for the messaging channel to deliver it to the registration id.
struct OutgoingPush {
    QString fid;
    QMap<QString, QString> data;
    std::optional<QString> title;
    std::optional<QString> body;

    static void Fields(auto& field, auto& self) {
        field("fid", self.fid);
        field("data", self.data);
        field("title", self.title);
        field("body", self.body);
    }
};

} // namespace devserver
