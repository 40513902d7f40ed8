#pragma once

#include "devserver/Literals.h"

#include <QString>

#include <functional>
#include <list>
#include <memory>

class QWebSocket;

namespace devserver {

struct World;

/// The messaging service's channel, on the API's own port: a device opens a websocket, names its registration id
/// ("listen"), and gets each push for that id as a frame ("push") as soon as the world holds one for it.
class MessagingChannel {
public:
    static inline const QString Path = u"/vendor/messaging"_s;

    /// `changed` is told when a delivery has taken pushes out of the world.
    MessagingChannel(World& world, std::function<void()> changed);
    /// Drops every socket.
    ~MessagingChannel();

    void Accept(std::unique_ptr<QWebSocket> socket);
    /// Hands each listening device the pushes that wait for its id, oldest first.
    void Deliver();
    /// Hands every listening device this text as a frame, as a broken service might.
    void SendRaw(const QString& frame);
    /// Cuts every socket without a close frame.
    void DropAll();
    /// Some socket listens for that registration id.
    bool IsListening(const QString& registrationId) const;
    bool HasDevices() const { return !_devices.empty(); }

private:
    struct Device {
        std::unique_ptr<QWebSocket> socket;
        /// Empty until the device has named it.
        QString registrationId;
    };

    void Receive(Device& device, const QString& text);
    void Forget(const QWebSocket* socket);

    World& _world;
    std::function<void()> _changed;
    std::list<Device> _devices;
};

} // namespace devserver
