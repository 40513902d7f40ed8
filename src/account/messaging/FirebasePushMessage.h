#pragma once

#include <QMap>
#include <QString>

#include <optional>

/// A push as the game sees it, once it has been received.
struct FirebasePushMessage {
    QString MessageId;
    QString From;
    /// Of the notification part; none without one.
    std::optional<QString> Title;
    std::optional<QString> Body;
    /// The coach opened the game through this push's notification.
    bool NotificationOpened = false;
    /// Empty when the push has none.
    QMap<QString, QString> Data;
};
