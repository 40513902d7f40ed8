#pragma once

#include "platform/async/Task.h"
#include "platform/core/ScopedInstance.h"
#include "platform/net/WebSocket.h"
#include "platform/time/Timer.h"

#include <QMap>
#include <QObject>
#include <QThread>

#include <array>
#include <functional>
#include <mutex>
#include <optional>

/// A push as the messaging service hands it to the app.
struct MessagingMessage {
    QString messageId;
    QString from;
    /// The notification part, which a device shows while the app isn't in front.
    std::optional<QString> title;
    std::optional<QString> body;
    QMap<QString, QString> data;
    /// The person opened the app by tapping this push's notification.
    bool notificationOpened = false;

    static void Fields(auto& field, auto& self) {
        field("message_id", self.messageId);
        field("from", self.from);
        field("title", self.title);
        field("body", self.body);
        field("data", self.data);
    }
};

enum class MessagingCall { Register, Unregister, Subscribe, Unsubscribe };

/// How the client answers a kind of call: as the service would, with a failure, or not at all until the deadline.
enum class MessagingAnswer { Normally, Fail, Hang };

/// The push-messaging client of this device. Its registration id, the register-at-start flag and the topics of the id
/// live in a file of the data folder, so they outlive the app; unregistering deletes the id, and the next registration
/// makes a new one. Pushes come over the messaging service's channel on loopback. The handlers are called on a thread
/// of the client's own: after every registration, even one that kept the id, and with each push. A push with a
/// notification part that comes while the game isn't in front is shown on the desktop instead, and reaches the handler
/// only once the person opens it, which brings the game forward. Every call ends within `Deadline`.
class MessagingSdk final : public QObject, public ScopedInstance<MessagingSdk> {
public:
    static constexpr TimeSpan Deadline = 10s;
    static constexpr QLatin1StringView FileName{"messaging.json"};
    static constexpr QLatin1StringView ChannelPath{"/vendor/messaging"};

    using RegistrationHandler = std::function<void(const QString& registrationId)>;
    using MessageHandler = std::function<void(const MessagingMessage& message)>;

    /// The channel is on the host and port of `serviceUrl`; none without an address. Throws std::invalid_argument for
    /// an address that isn't on loopback, as a push must not leave the machine.
    explicit MessagingSdk(const QString& serviceUrl = {});
    ~MessagingSdk() override;

    bool IsAutoInitEnabled() const { return _stored.autoInit; }
    /// Turning it on registers at once, as the client does at an app's start.
    void SetAutoInitEnabled(bool enabled);

    // Each fails with std::runtime_error, also when it takes longer than the deadline.
    Task<> Register();
    Task<> Unregister();
    Task<> Subscribe(QString topic);
    Task<> Unsubscribe(QString topic);

    /// Replacing or clearing a handler waits for a call of it under way on the client's thread. The first handler of
    /// registrations, while the flag is on, has the client register by itself.
    void SetRegistrationHandler(RegistrationHandler handler);
    void SetMessageHandler(MessageHandler handler);

    // Controls, for the tests and the developer.

    /// From now on, until told otherwise.
    void SetAnswer(MessagingCall call, MessagingAnswer answer) { _answers.at(Index(call)) = answer; }
    /// Each handler call comes this many times, as a client may repeat them.
    void SetCallbackRepeats(int repeats) { _repeats = repeats; }
    int Calls(MessagingCall call) const { return _calls.at(Index(call)); }
    /// Empty while unregistered.
    QString RegistrationId() const { return _stored.registrationId; }
    QStringList Topics() const { return _stored.topics; }
    bool IsListening() const { return _channel && _channel->IsOpen(); }
    /// As the channel hands a push over.
    void Receive(MessagingMessage message);
    /// The person opens the newest notification still shown. False when none is.
    bool OpenNotification();
    int NotificationsShown() const { return int(_shown.size()); }
    QThread* HandlerThread() { return &_thread; }

private:
    struct Stored {
        QString registrationId;
        bool autoInit = true;
        QStringList topics;

        static void Fields(auto& field, auto& self) {
            field("registration_id", self.registrationId);
            field("auto_init", self.autoInit);
            field("topics", self.topics);
        }
    };

    static int Index(MessagingCall call) { return static_cast<int>(call); }
    /// Counts the call, and fails or hangs it as the controls say.
    Task<> Admit(MessagingCall call);
    void Save() const;
    void ReportRegistration();
    void Dispatch(const MessagingMessage& message);
    /// Hands the shown push to the game, as opened by the person or as one that couldn't be shown; false when it
    /// isn't shown.
    bool Open(const QString& messageId, bool opened);
    void Listen();
    void ReceiveFrame(const QByteArray& frame);

    QString _channelUrl;
    Stored _stored;
    std::array<MessagingAnswer, 4> _answers{};
    std::array<int, 4> _calls{};
    int _repeats = 1;
    bool _hasRegistered = false;
    QList<MessagingMessage> _shown;
    WebSocketHandle _channel;
    Timer _reconnect;

    QThread _thread;
    QObject* _handlerContext = nullptr;
    std::mutex _handlersMutex;
    RegistrationHandler _onRegistration;
    MessageHandler _onMessage;
};
