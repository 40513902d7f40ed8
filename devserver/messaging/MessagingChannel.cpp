/*
 * Delivers the world's waiting pushes over websockets. An accepted socket is anonymous until its
 * device sends a "listen" frame with a registration id; that triggers a delivery, as does any call
 * of Deliver. A push with no listener stays in the world, and one that is sent is removed.
 */
#include "devserver/messaging/MessagingChannel.h"

#include "devserver/world/World.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>
#include <QWebSocket>

namespace devserver {
namespace {

/// Far beyond the one frame that a device sends.
constexpr qint64 LargestFrame = 4 * 1024;

/// The project's number with the messaging service, which a push names as its sender.
const QString SenderId = u"424242424242"_s;

// Keeps the key in the frame with an explicit null, so a missing title differs from an empty one.
QJsonValue OptionalText(const std::optional<QString>& text) {
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

QString PushFrame(const OutgoingPush& push) {
    QJsonObject data;
    for (const auto& [key, value] : push.data.asKeyValueRange()) {
        data.insert(key, value);
    }
    const QJsonObject message{{"message_id", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                              {"from", SenderId},
                              {"title", OptionalText(push.title)},
                              {"body", OptionalText(push.body)},
                              {"data", data}};
    const QJsonObject frame{{"type", "push"}, {"message", message}};
    return QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact));
}

} // namespace

MessagingChannel::MessagingChannel(World& world, std::function<void()> changed)
    : _world(world), _changed(std::move(changed)) {}

MessagingChannel::~MessagingChannel() {
    DropAll();
}

void MessagingChannel::Accept(std::unique_ptr<QWebSocket> socket) {
    socket->setMaxAllowedIncomingMessageSize(LargestFrame);
    // Taken before the pointer is moved into the device, as the connections below still need it.
    QWebSocket* raw = socket.get();
    // A std::list leaves its elements where they are when others come or go, so the handler may
    // hold a reference to this device.
    Device& device = _devices.emplace_back(Device{.socket = std::move(socket)});
    QObject::connect(raw, &QWebSocket::textMessageReceived, raw,
                     [this, &device](const QString& text) { Receive(device, text); });
    QObject::connect(raw, &QWebSocket::disconnected, raw, [this, raw] { Forget(raw); });
}

void MessagingChannel::Deliver() {
    bool isChanged = false;
    // Walks in the order of queueing; erase returns the next push, so the iterator is not advanced
    // twice.
    for (auto push = _world.outgoingPushes.begin(); push != _world.outgoingPushes.end();) {
        const auto device = std::ranges::find(_devices, push->fid, &Device::registrationId);
        // An empty fid would match a device that has not named its id yet. Where several sockets
        // listen for one id, the first accepted gets the push.
        if (push->fid.isEmpty() || device == _devices.end()) {
            ++push;
            continue;
        }
        device->socket->sendTextMessage(PushFrame(*push));
        push = _world.outgoingPushes.erase(push);
        isChanged = true;
    }
    // Told once for the whole delivery, and not when nothing was sent.
    if (isChanged) {
        _changed();
    }
}

void MessagingChannel::SendRaw(const QString& frame) {
    for (Device& device : _devices) {
        if (!device.registrationId.isEmpty()) {
            device.socket->sendTextMessage(frame);
        }
    }
}

void MessagingChannel::DropAll() {
    for (Device& device : _devices) {
        // The signals are cut before the abort, whose disconnected signal would otherwise call
        // Forget and erase from the list during this loop.
        device.socket->disconnect();
        device.socket->abort();
    }
    _devices.clear();
}

bool MessagingChannel::IsListening(const QString& registrationId) const {
    return std::ranges::find(_devices, registrationId, &Device::registrationId) != _devices.end();
}

void MessagingChannel::Receive(Device& device, const QString& text) {
    const QJsonObject frame = QJsonDocument::fromJson(text.toUtf8()).object();
    // Text that is not a JSON object yields an empty one and is ignored. The first id named stays
    // for the life of the socket; a "listen" with an empty id leaves the device free to name one
    // later.
    if (frame.value("type").toString() == u"listen" && device.registrationId.isEmpty()) {
        device.registrationId = frame.value("registration_id").toString();
        // Pushes may have been waiting for this id since before the device connected.
        Deliver();
    }
}

void MessagingChannel::Forget(const QWebSocket* socket) {
    const auto device = std::ranges::find(_devices, socket, [](const Device& each) { return each.socket.get(); });
    if (device != _devices.end()) {
        device->socket->disconnect();
        // Forget runs inside the socket's own signal, where deleting it at once would pull it from
        // under its caller. It is released first so that erasing the device does not delete it,
        // and goes once control is back in the event loop.
        device->socket.release()->deleteLater();
        _devices.erase(device);
    }
}

} // namespace devserver
