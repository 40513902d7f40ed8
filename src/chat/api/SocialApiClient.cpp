/*
 * Builds the chat's REST requests, sends them through one transport and turns each answer into a
 * record or a SocialApiException. The request methods form a verb, a path and a body, and leave
 * the sending, the checks and the parsing to Request. All of them share a Session, which ties the
 * client to the player stored when it was constructed. That tie is tested before a request is sent
 * and again when its answer arrives, and Dispose breaks it for good, also for requests under way.
 */
#include "chat/api/SocialApiClient.h"

#include "foundation/http/Api.h"
#include "foundation/store/Keys.h"

#include <algorithm>
#include <stdexcept>

namespace {

const QString Chat = u"/api/v1/chat"_s;
const QString PreferencesPath = u"/api/v1/notification-preferences"_s;

struct PresenceBody {
    QString sessionId;
    bool foreground = false;

    static void Fields(auto& field, auto& self) {
        field("session_id", self.sessionId);
        field("foreground", self.foreground);
    }
};

// The optionals keep "no value" apart from an empty string up to the serializer.
struct SendBody {
    QString clientMessageId;
    QString kind;
    std::optional<QString> body;
    std::optional<QString> stickerId;
    std::optional<QString> replyToId;

    static void Fields(auto& field, auto& self) {
        field("client_message_id", self.clientMessageId);
        field("kind", self.kind);
        field("body", self.body);
        field("sticker_id", self.stickerId);
        field("reply_to_id", self.replyToId);
    }
};

struct EditBody {
    QString body;
    // Sent as the caller gives it; nothing here compares it with a message.
    int expectedVersion = 0;

    static void Fields(auto& field, auto& self) {
        field("body", self.body);
        field("expected_version", self.expectedVersion);
    }
};

struct ReportBody {
    QString targetKind;
    QString targetId;
    QString reasonCode;
    std::optional<QString> description;
    QString clientReportId;
    std::optional<int> expectedVersion;

    static void Fields(auto& field, auto& self) {
        field("target_kind", self.targetKind);
        field("target_id", self.targetId);
        field("reason_code", self.reasonCode);
        field("description", self.description);
        field("client_report_id", self.clientReportId);
        field("expected_version", self.expectedVersion);
    }
};

struct PurchaseBody {
    QString clientPurchaseId;
    int priceVersion = 0;

    static void Fields(auto& field, auto& self) {
        field("client_purchase_id", self.clientPurchaseId);
        field("price_version", self.priceVersion);
    }
};

// The tail is appended as it is, so a caller must pass any text in it through Api::Segment first,
// as MessagePath does with the message id.
QString RoomPath(const QString& roomId, const QString& tail) {
    return Chat + u"/rooms/"_s + Api::Segment(roomId) + tail;
}

QString MessagePath(const QString& roomId, const QString& id) {
    return RoomPath(roomId, u"/messages/"_s + Api::Segment(id));
}

/// Of 1 to `most`.
QString Limit(int limit, int most) {
    // Begins with "&", so it must follow a query that already has a parameter. With `most` at 50,
    // a limit of 0 becomes 1 and one of 80 becomes 50.
    return u"&limit="_s + QString::number(std::clamp(limit, 1, most));
}

SocialApiException SessionChanged() {
    // The status is 0 because this failure is found by the client and does not stem from a
    // server's status code.
    return {0, SocialApiException::SessionChanged,
            u"نشست کاربر تغییر کرده است؛ دوباره وارد گفت‌وگو شوید."_s};
}

/// The server's code and message when its error body gives them, else the answer's own text.
SocialApiException Refusal(const HttpResponse& response) {
    std::optional<SocialErrorDto> error;
    try {
        error = Json::Parse<std::optional<SocialErrorDto>>(response.ErrorMessage);
    } catch (const JsonError&) {
        // Not an error body: the text itself is the message.
    }
    // Only a null message gets the stock text; an empty one stays empty.
    const QString text = response.ErrorMessage.isNull() ? u"Social request failed"_s : response.ErrorMessage;
    if (!error) {
        return {response.StatusCode, SocialApiException::RequestFailed, text};
    }
    // Code and message fall back separately, so an error body that names only a code keeps that
    // code and takes the whole answer text as its message.
    return {response.StatusCode, error->code.value_or(SocialApiException::RequestFailed),
            error->message.value_or(text)};
}

ChatCapabilitiesDto ParseCapabilities(const QString& text) {
    // An answer without a record becomes the default one, whose canWrite is false, so writing
    // stays off unless the server grants it.
    return Json::Parse<std::optional<ChatCapabilitiesDto>>(text).value_or(ChatCapabilitiesDto());
}

qint64 ParseReadCursor(const QString& text) {
    return Json::Parse<ReadCursorDto>(text).messageSeq;
}

/// Any JSON, even none, is taken and passed over.
Done ParseAny(const QString& text) {
    // The value is dropped; parsing still matters, since malformed text throws a JsonError, which
    // Request reports as an invalid response.
    Json::Parse<std::optional<JsonValue>>(text);
    return {};
}

/// Ends with the request, whose answer nobody reads.
Task<> Ignored(Task<Done> answer) {
    // Only the value is dropped: a refusal or a changed session still throws to whoever awaits.
    // The task is taken by value so that this coroutine owns it while it waits.
    co_await answer;
}

} // namespace

// Held by shared pointer in the client and in each running request, so a request can outlive the
// client and still ask whether its session holds.
struct SocialApiClient::Session {
    SocialTransport sendRequest;
    PlayerIdSource currentPlayerId;
    // Set once at construction and never updated; another player needs a new client. If it was
    // empty then, Holds is false from the start and each request fails.
    QString sessionPlayerId;
    // Goes from false to true only.
    bool isDisposed = false;

    /// Asked afresh each time, as the stored player may change at any moment.
    bool Holds() const { return !isDisposed && !sessionPlayerId.isEmpty() && sessionPlayerId == currentPlayerId(); }
};

// Supplies the game's HTTP manager and the stored player id to the other constructor. The manager
// is captured by reference, so it must outlive the client and its running requests.
SocialApiClient::SocialApiClient(HttpManager& existingHttpManager)
    : SocialApiClient(
          [&existingHttpManager](QString path, QString verb, QString json, SessionGuard guard) {
              return existingHttpManager.SendRequestAsync({.method = std::move(verb),
                                                           .path = std::move(path),
                                                           .body = std::move(json),
                                                           .isSessionCurrent = guard});
          },
          [] { return DataManager::Get<PlayerId>(); }) {}

SocialApiClient::SocialApiClient(SocialTransport sendRequest, PlayerIdSource currentPlayerId) {
    // Both functions are checked up front, so that a Session never holds an empty one.
    if (!sendRequest) {
        throw std::invalid_argument("sendRequest");
    }
    if (!currentPlayerId) {
        throw std::invalid_argument("currentPlayerId");
    }
    // Must be read before the next statement, which moves `currentPlayerId` away; the order in
    // which call arguments are evaluated is not fixed.
    QString sessionPlayerId = currentPlayerId();
    _session =
        std::make_shared<Session>(std::move(sendRequest), std::move(currentPlayerId), std::move(sessionPlayerId));
}

SocialApiClient::~SocialApiClient() {
    // Requests still waiting keep the Session alive, and this makes them end with SessionChanged
    // instead of delivering an answer for a client that is gone.
    Dispose();
}

void SocialApiClient::Dispose() {
    // Cancels nothing by itself: running requests notice the flag at their next check. Calling it
    // again changes nothing.
    _session->isDisposed = true;
}

QString SocialApiClient::StickerAssetCacheKey(const QString& stickerId, int assetVersion) {
    // The version is part of the key, so another version of a sticker's pictures does not find the
    // entry of this one.
    return Api::Segment(stickerId) + u'|' + QString::number(assetVersion);
}

// The path that every request takes: check the session, send, check again, refuse or parse. The
// parameters are taken by value because a coroutine keeps its own copies of those, while
// references could dangle once the caller has moved on. It works on the given session and not on
// the client, which may be destroyed during the wait.
template <class T>
Task<T> SocialApiClient::Request(std::shared_ptr<Session> session, QString verb, QString path, QString body,
                                 T (*read)(const QString&)) {
    // Captures the shared pointer, so the guard stays valid for as long as the transport keeps it.
    const SessionGuard holds = [session] { return session->Holds(); };
    // Stops before anything is sent in the name of a player who is no longer the stored one.
    if (!holds()) {
        throw SessionChanged();
    }
    const HttpResponse response =
        co_await session->sendRequest(std::move(path), std::move(verb), std::move(body), holds);
    // The player may have changed or Dispose may have run during the wait, and the old player's
    // answer must not reach the new one. The transport can report the same thing through its
    // message; this has to come before the success check, or it would pass as an ordinary refusal.
    if (!holds() || response.ErrorMessage == SocialApiException::SessionChanged) {
        throw SessionChanged();
    }
    if (!response.IsSuccess) {
        throw Refusal(response);
    }
    try {
        co_return read(QString::fromUtf8(response.Data));
    } catch (const JsonError& error) {
        // Keeps the answer's own status, so a 200 with an unreadable body is told from a refusal
        // by its code, InvalidResponse. Exceptions other than JsonError pass through unchanged.
        throw SocialApiException(response.StatusCode, SocialApiException::InvalidResponse,
                                 u"Invalid social response: "_s + QString::fromUtf8(error.what()));
    }
}

template <class T>
Task<T> SocialApiClient::Get(const QString& path) {
    // For plain reads: no body is sent, and the answer goes through the general parser. Endpoints
    // that need a stricter or more lenient reader call Request themselves.
    return Request<T>(_session, u"GET"_s, path, {}, &Json::Parse<T>);
}

Task<ChatNotificationPreferencesDto> SocialApiClient::GetNotificationPreferencesAsync() {
    // Uses the record's own Parse, so that an answer lacking a member fails instead of showing a
    // default as the player's choice.
    return Request<ChatNotificationPreferencesDto>(_session, u"GET"_s, PreferencesPath, {},
                                                   &ChatNotificationPreferencesDto::Parse);
}

Task<ChatNotificationPreferencesDto> SocialApiClient::SetNotificationPreferencesAsync(bool chatEnabled,
                                                                                      bool generalEnabled) {
    // Both values are sent each time, so a caller that changes one must pass the current value of
    // the other. The result is what the server answers, not an echo of the arguments.
    return Request<ChatNotificationPreferencesDto>(
        _session, u"PUT"_s, PreferencesPath,
        Json::Serialize(ChatNotificationPreferencesDto{.chatEnabled = chatEnabled, .generalEnabled = generalEnabled}),
        &ChatNotificationPreferencesDto::Parse);
}

Task<ChatUnreadDto> SocialApiClient::GetUnreadAsync() {
    return Get<ChatUnreadDto>(Chat + u"/unread"_s);
}

Task<> SocialApiClient::SetPresenceAsync(const QString& sessionId, bool foreground) {
    // Shares ParseAny and Ignored with ReportAsync: the caller learns only that the request ended,
    // or gets its exception.
    return Ignored(Request<Done>(_session, u"PUT"_s, Chat + u"/presence"_s,
                                 Json::Serialize(PresenceBody{.sessionId = sessionId, .foreground = foreground}),
                                 &ParseAny));
}

Task<ChatCapabilitiesDto> SocialApiClient::GetCapabilitiesAsync() {
    return Request<ChatCapabilitiesDto>(_session, u"GET"_s, Chat + u"/capabilities"_s, {}, &ParseCapabilities);
}

Task<ItemsDto<RoomDto>> SocialApiClient::GetRoomsAsync(const QString& beforeId, int limit) {
    return Get<ItemsDto<RoomDto>>(Chat + u"/rooms?before_id="_s + Api::Segment(beforeId) + Limit(limit, 50));
}

Task<ItemsDto<MessageDto>> SocialApiClient::GetHistoryAsync(const QString& roomId, std::optional<qint64> beforeSeq,
                                                            int limit) {
    // Without a number the parameter is still sent, but bare: "?before_seq=&limit=50". With 120
    // and a limit of 20 it is "?before_seq=120&limit=20".
    const QString before = beforeSeq ? QString::number(*beforeSeq) : QString();
    return Get<ItemsDto<MessageDto>>(RoomPath(roomId, u"/messages?before_seq="_s + before + Limit(limit, 50)));
}

Task<MessageDto> SocialApiClient::GetMessageAsync(const QString& roomId, const QString& id) {
    return Get<MessageDto>(MessagePath(roomId, id));
}

// The client message id comes from the caller, so a retry can repeat it; none is made here. An
// empty result means that the request succeeded without a message in the answer, while a refusal
// throws.
Task<std::optional<MessageDto>> SocialApiClient::SendAsync(const QString& roomId, const QString& clientMessageId,
                                                           const QString& kind, const std::optional<QString>& body,
                                                           const std::optional<QString>& stickerId,
                                                           const std::optional<QString>& replyToId) {
    const SendBody send{
        .clientMessageId = clientMessageId, .kind = kind, .body = body, .stickerId = stickerId, .replyToId = replyToId};
    return Request<std::optional<MessageDto>>(_session, u"POST"_s, RoomPath(roomId, u"/messages"_s),
                                              Json::Serialize(send), &Json::Parse<std::optional<MessageDto>>);
}

Task<MessageDto> SocialApiClient::EditAsync(const QString& roomId, const QString& id, const QString& body,
                                            int expectedVersion) {
    // The expected version travels in the body, and a conflict found by the server arrives as a
    // SocialApiException like any other refusal.
    return Request<MessageDto>(_session, u"PATCH"_s, MessagePath(roomId, id),
                               Json::Serialize(EditBody{.body = body, .expectedVersion = expectedVersion}),
                               &Json::Parse<MessageDto>);
}

Task<MessageDto> SocialApiClient::DeleteAsync(const QString& roomId, const QString& id) {
    return Request<MessageDto>(_session, u"DELETE"_s, MessagePath(roomId, id), {}, &Json::Parse<MessageDto>);
}

Task<qint64> SocialApiClient::MarkReadAsync(const QString& roomId, qint64 seq) {
    // One record serves both ways: it carries `seq` out and the server's cursor back. The two may
    // differ, and the returned one is what the server holds.
    return Request<qint64>(_session, u"PUT"_s, RoomPath(roomId, u"/read"_s),
                           Json::Serialize(ReadCursorDto{.messageSeq = seq}), &ParseReadCursor);
}

Task<ItemsDto<ChatEventDto>> SocialApiClient::GetEventsAsync(const QString& roomId, qint64 afterSeq, int limit) {
    return Get<ItemsDto<ChatEventDto>>(
        RoomPath(roomId, u"/events?after_seq="_s + QString::number(afterSeq) + Limit(limit, 100)));
}

Task<ReasonsDto> SocialApiClient::GetReportReasonsAsync(const QString& scope) {
    // Reports lie outside the chat's path prefix but still go through the same session checks.
    return Get<ReasonsDto>(u"/api/v1/reports/reasons?scope="_s + Api::Segment(scope));
}

Task<> SocialApiClient::ReportAsync(const QString& targetKind, const QString& targetId, const QString& reasonCode,
                                    const std::optional<QString>& description, const QString& clientReportId,
                                    std::optional<int> expectedVersion) {
    const ReportBody report{.targetKind = targetKind,
                            .targetId = targetId,
                            .reasonCode = reasonCode,
                            .description = description,
                            .clientReportId = clientReportId,
                            .expectedVersion = expectedVersion};
    // The report id is the caller's as well, so a repeated report can carry the same one.
    return Ignored(Request<Done>(_session, u"POST"_s, u"/api/v1/reports"_s, Json::Serialize(report), &ParseAny));
}

Task<StickerManifestDto> SocialApiClient::GetStickerAssetAsync(const QString& stickerId, int assetVersion) {
    return Get<StickerManifestDto>(u"/api/v1/stickers/"_s + Api::Segment(stickerId) + u"/assets/"_s +
                                   QString::number(assetVersion));
}

Task<StickerCatalogDto> SocialApiClient::GetStickerCatalogAsync() {
    return Get<StickerCatalogDto>(u"/api/v1/stickers/catalog"_s);
}

Task<OwnershipDto> SocialApiClient::GetOwnershipAsync() {
    return Get<OwnershipDto>(u"/api/v1/player/stickers"_s);
}

Task<std::optional<PurchaseResultDto>>
SocialApiClient::PurchaseStickerAsync(const QString& code, const QString& clientPurchaseId, int priceVersion) {
    // An empty result is a success whose answer held no purchase record, so a caller must not read
    // it as a refusal, which throws. The purchase id and the price version are passed on
    // unchecked.
    return Request<std::optional<PurchaseResultDto>>(
        _session, u"POST"_s, u"/api/v1/player/shop/stickers/"_s + Api::Segment(code) + u"/purchase"_s,
        Json::Serialize(PurchaseBody{.clientPurchaseId = clientPurchaseId, .priceVersion = priceVersion}),
        &Json::Parse<std::optional<PurchaseResultDto>>);
}

Task<TicketDto> SocialApiClient::GetSessionTicketAsync() {
    // Sends an empty JSON object, as this POST has no values to give; the DELETE and the GETs send
    // a null body instead.
    return Request<TicketDto>(_session, u"POST"_s, Chat + u"/session-tickets"_s, u"{}"_s, &Json::Parse<TicketDto>);
}

Task<PlayerProfileDto> SocialApiClient::GetPlayerProfileAsync() {
    return Get<PlayerProfileDto>(PlayerProfileDto::Path);
}
