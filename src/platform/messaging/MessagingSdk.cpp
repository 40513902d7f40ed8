/*
 * Runs a push client against a service on this machine. A registration id, its topics and the
 * automatic registration setting live in a file; while there is an id and a service, a web socket
 * listens under that id and is opened again after it fails or closes. A push goes straight to the
 * message handler, or waits as a desktop notification until it is opened or can't be shown.
 * Handlers run on a thread of their own, under a mutex. Register, Unregister and the topic calls
 * first pass Admit, which can refuse them before anything changes.
 */
#include "platform/messaging/MessagingSdk.h"

#include "platform/async/Delay.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/device/Random.h"
#include "platform/json/Json.h"
#include "platform/notifications/NotificationCenter.h"
#include "platform/storage/DataFolder.h"

#include <QGuiApplication>
#include <QHostAddress>
#include <QPointer>
#include <QUrl>
#include <QWindow>

#include <stdexcept>

namespace {

constexpr TimeSpan ReconnectDelay = 2s;

struct ChannelFrame {
    QString type;
    std::optional<MessagingMessage> message;

    static void Fields(auto& field, auto& self) {
        field("type", self.type);
        field("message", self.message);
    }
};

struct ListenFrame {
    QString type = u"listen"_s;
    QString registrationId;

    static void Fields(auto& field, auto& self) {
        field("type", self.type);
        field("registration_id", self.registrationId);
    }
};

// localhost is compared as a name because QHostAddress parses only numeric addresses. No name is
// looked up, so another name for this machine is refused.
bool IsLoopback(const QString& host) {
    return host.compare(u"localhost"_s, Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

/// The channel's address on the service's host and port; empty, with a warning, for any host but this machine.
QString ChannelUrl(const QString& serviceUrl) {
    if (serviceUrl.isEmpty()) {
        return {};
    }
    const QUrl service(serviceUrl);
    if (!IsLoopback(service.host())) {
        Log::Warning(u"[Messaging] Refusing a messaging service that isn't on this machine: "_s + serviceUrl);
        return {};
    }
    QUrl channel = service.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    channel.setScheme(service.scheme() == u"https" ? u"wss"_s : u"ws"_s);
    channel.setPath(MessagingSdk::ChannelPath);
    return channel.toString();
}

QString NewRegistrationId() {
    static constexpr QLatin1StringView Digits("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_");
    QString id;
    for (int index = 0; index < 43; ++index) {
        // Range leaves out its upper end, so the index runs from 0 to 63 over the 64 characters.
        id.append(Digits[Random::Range(0, int(Digits.size()))]);
    }
    return id;
}

/// Shows every window of the game normally and with the focus, which puts it on top, as opening a notification does.
void BringForward() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible()) {
            if (window->windowState() == Qt::WindowMinimized) {
                window->showNormal();
            }
            window->requestActivate();
        }
    }
    // Set here without waiting for the window system, so that Receive already finds the game in
    // front.
    Application::Instance()->SetInBackground(false);
    Application::Instance()->SetFocused(true);
}

} // namespace

MessagingSdk::MessagingSdk(const QString& serviceUrl) : _channelUrl(ChannelUrl(serviceUrl)) {
    if (const QByteArray file = DataFolder::ReadFile(FileName); !file.isEmpty()) {
        try {
            _stored = Json::Parse<Stored>(QString::fromUtf8(file));
        } catch (const std::exception& error) {
            Log::Warning(u"[Messaging] Starting afresh from an unreadable file: "_s + QString::fromUtf8(error.what()));
        }
    }
    // Without a parent, as moveToThread refuses an object that has one. Calls queued on it run on
    // that thread.
    _handlerContext = new QObject;
    _handlerContext->moveToThread(&_thread);
    _thread.setObjectName(u"messaging"_s);
    _thread.start();
    Listen();
}

MessagingSdk::~MessagingSdk() {
    // Queued calls use this object, so the thread must end before any member goes. Calls still
    // waiting then are dropped with their context.
    _thread.quit();
    _thread.wait();
    delete _handlerContext;
}

void MessagingSdk::SetAutoInitEnabled(bool enabled) {
    if (std::exchange(_stored.autoInit, enabled) == enabled) {
        return;
    }
    Save();
    if (enabled) {
        Start(Register());
    }
}

Task<> MessagingSdk::Register() {
    co_await Admit(MessagingCall::Register);
    _hasRegistered = true;
    // A stored id is reported again as it is. Listen needs the id, so it comes after a new one is
    // set.
    if (_stored.registrationId.isEmpty()) {
        _stored.registrationId = NewRegistrationId();
        Save();
        Listen();
    }
    ReportRegistration();
}

Task<> MessagingSdk::Unregister() {
    co_await Admit(MessagingCall::Unregister);
    _stored.registrationId.clear();
    _stored.topics.clear();
    Save();
    _reconnect.Stop();
    _channel.reset();
}

Task<> MessagingSdk::Subscribe(QString topic) {
    co_await Admit(MessagingCall::Subscribe);
    if (!_stored.topics.contains(topic)) {
        _stored.topics.append(topic);
        Save();
    }
}

Task<> MessagingSdk::Unsubscribe(QString topic) {
    co_await Admit(MessagingCall::Unsubscribe);
    if (_stored.topics.removeAll(topic) > 0) {
        Save();
    }
}

void MessagingSdk::SetRegistrationHandler(RegistrationHandler handler) {
    // Read before the move below. A handler that replaces another, or comes after a registration,
    // starts none.
    const bool isFirst = handler && !_onRegistration && !_hasRegistered;
    {
        const std::lock_guard lock(_handlersMutex);
        _onRegistration = std::move(handler);
    }
    if (isFirst && _stored.autoInit) {
        Start(Register());
    }
}

void MessagingSdk::SetMessageHandler(MessageHandler handler) {
    // Waits for a running handler to return, so that the old one isn't called after this.
    const std::lock_guard lock(_handlersMutex);
    _onMessage = std::move(handler);
}

void MessagingSdk::Receive(MessagingMessage message) {
    const Application* application = Application::Instance();
    const bool isInFront = !application->IsInBackground() && application->IsFocused();
    NotificationCenter* center = NotificationCenter::Instance();
    // The game gets a push at once when it is in front, when there is neither title nor text to
    // show, or when there is no notification center.
    if (isInFront || (!message.title && !message.body) || !center) {
        Dispatch(message);
        return;
    }
    // Added before Present, because unshown runs when that throws, and Open finds the push only
    // here.
    _shown.append(message);
    // A push that the desktop can't show comes to the game at once, as one that nobody opened.
    const auto unshown = [self = QPointer(this), id = message.messageId] {
        if (self) {
            self->Open(id, false);
        }
    };
    try {
        center->Present(
            {.title = message.title.value_or(QString()), .text = message.body.value_or(QString())},
            [self = QPointer(this), id = message.messageId] {
                if (self) {
                    self->Open(id, true);
                }
            },
            unshown);
    } catch (const std::exception& error) {
        Log::Warning(u"[Messaging] Can't show a push: "_s + QString::fromUtf8(error.what()));
        unshown();
    }
}

bool MessagingSdk::OpenNotification() {
    return !_shown.isEmpty() && Open(_shown.last().messageId, true);
}

// Takes the push out of _shown, so that it is dispatched once, whichever of a click, a failure or
// OpenNotification comes first; a later call for it finds nothing and returns false.
bool MessagingSdk::Open(const QString& messageId, bool opened) {
    const auto shown = std::ranges::find(_shown, messageId, &MessagingMessage::messageId);
    if (shown == _shown.end()) {
        return false;
    }
    // Copied before the erase, which ends the iterator. messageId may refer into _shown too, as
    // from OpenNotification, so it must not be read afterwards.
    MessagingMessage message = *shown;
    _shown.erase(shown);
    message.notificationOpened = opened;
    if (opened) {
        BringForward();
    }
    Dispatch(message);
    return true;
}

Task<> MessagingSdk::Admit(MessagingCall call) {
    ++_calls.at(Index(call));
    switch (_answers.at(Index(call))) {
    case MessagingAnswer::Normally:
        break;
    case MessagingAnswer::Fail:
        throw std::runtime_error("The messaging service refused the call.");
    case MessagingAnswer::Hang:
        co_await Delay(Deadline);
        throw std::runtime_error("The messaging service did not answer in time.");
    }
}

void MessagingSdk::Save() const {
    if (!DataFolder::WriteFile(FileName, Json::Serialize(_stored).toUtf8())) {
        Log::Warning(u"[Messaging] Can't keep the registration: the next start makes a new id."_s);
    }
}

void MessagingSdk::ReportRegistration() {
    for (int repeat = 0; repeat < _repeats; ++repeat) {
        // Copies the id, since _stored may change before the handler's thread gets to it. The
        // handler is looked up only when the call runs, so the one set by then is told.
        QMetaObject::invokeMethod(_handlerContext, [this, id = _stored.registrationId] {
            const std::lock_guard lock(_handlersMutex);
            if (_onRegistration) {
                _onRegistration(id);
            }
        });
    }
}

void MessagingSdk::Dispatch(const MessagingMessage& message) {
    for (int repeat = 0; repeat < _repeats; ++repeat) {
        QMetaObject::invokeMethod(_handlerContext, [this, message] {
            const std::lock_guard lock(_handlersMutex);
            if (_onMessage) {
                _onMessage(message);
            }
        });
    }
}

void MessagingSdk::Listen() {
    _channel.reset();
    if (_channelUrl.isEmpty() || _stored.registrationId.isEmpty() || !WebSocketClient::Instance()) {
        return;
    }
    _channel = WebSocketClient::Instance()->Create(_channelUrl);
    WebSocket& channel = *_channel;
    // Connected before Connect, so that no signal is missed. The connections end with the channel,
    // so the reference to it stays good in them.
    connect(&channel, &WebSocket::opened, this, [this, &channel] {
        Start(channel.Send(Json::Serialize(ListenFrame{.registrationId = _stored.registrationId})));
    });
    connect(&channel, &WebSocket::framesWaiting, this, [&channel] { channel.DrainQueue(); });
    connect(&channel, &WebSocket::received, this, &MessagingSdk::ReceiveFrame);
    // By way of the timer, as Listen drops the channel and must not do so inside the channel's own
    // signal.
    const auto retry = [this] { _reconnect.Once(ReconnectDelay, [this] { Listen(); }); };
    connect(&channel, &WebSocket::failed, this, retry);
    connect(&channel, &WebSocket::closed, this, retry);
    channel.Connect();
}

void MessagingSdk::ReceiveFrame(const QByteArray& frame) {
    // An exception must not leave a slot called by Qt. Frames of other types are passed over
    // without a warning.
    try {
        if (auto parsed = Json::Parse<ChannelFrame>(QString::fromUtf8(frame));
            parsed.type == u"push" && parsed.message) {
            Receive(std::move(*parsed.message));
        }
    } catch (const std::exception& error) {
        Log::Warning(u"[Messaging] Dropping a frame of the channel: "_s + QString::fromUtf8(error.what()));
    }
}
