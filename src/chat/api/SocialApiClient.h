#pragma once

#include "chat/api/ChatRecords.h"
#include "chat/api/ReportRecords.h"
#include "chat/api/SocialApiException.h"
#include "chat/api/StickerRecords.h"
#include "foundation/http/HttpManager.h"
#include "platform/async/Task.h"

#include <functional>
#include <memory>

/// The chat's one client of the server's REST interface, for one session: it serves the player who was signed in when
/// it was built, and no other. Each operation sends one request through its transport and yields its answer, or
/// throws SocialApiException. Once the stored player id differs, or the client has been disposed or destroyed, every
/// request ends with SocialApiException::SessionChanged, those under way too, whatever the server answered.
///
/// A success with an empty body is invalid, unless the operation says otherwise. Answers are read as they come, on the
/// main thread. An id goes into a path or a query escaped as one URI component, a null one as nothing; a limit is
/// clamped into its range.
class SocialApiClient {
public:
    /// Sends a request: path, verb, JSON body (empty for none) and the guard that the transport asks before it sends,
    /// before it sends again and when the answer comes.
    using SocialTransport = std::function<Task<HttpResponse>(QString, QString, QString, SessionGuard)>;
    /// The player id stored on the device at the moment.
    using PlayerIdSource = std::function<QString()>;

    /// Serves the stored player through the manager.
    explicit SocialApiClient(HttpManager& existingHttpManager);
    /// Throws std::invalid_argument for a missing function.
    SocialApiClient(SocialTransport sendRequest, PlayerIdSource currentPlayerId);
    ~SocialApiClient();
    SocialApiClient(const SocialApiClient&) = delete;
    SocialApiClient& operator=(const SocialApiClient&) = delete;

    /// For good: no request gets through any more, nor does the answer of one under way.
    void Dispose();

    /// The key under which a sticker's manifest of that version is kept.
    static QString StickerAssetCacheKey(const QString& stickerId, int assetVersion);

    Task<ChatNotificationPreferencesDto> GetNotificationPreferencesAsync();
    Task<ChatNotificationPreferencesDto> SetNotificationPreferencesAsync(bool chatEnabled, bool generalEnabled);
    Task<ChatUnreadDto> GetUnreadAsync();
    /// Takes any answer.
    Task<> SetPresenceAsync(const QString& sessionId, bool foreground);
    /// An empty answer: the coach may not write.
    Task<ChatCapabilitiesDto> GetCapabilitiesAsync();

    /// The page of rooms after `beforeId`, of 1 to 50.
    Task<ItemsDto<RoomDto>> GetRoomsAsync(const QString& beforeId, int limit);
    /// The page of 1 to 50 messages before `beforeSeq`, or the newest page without it.
    Task<ItemsDto<MessageDto>> GetHistoryAsync(const QString& roomId, std::optional<qint64> beforeSeq, int limit);
    Task<MessageDto> GetMessageAsync(const QString& roomId, const QString& id);
    /// Every member is sent, a missing one as null. None when the server took it with an empty answer.
    Task<std::optional<MessageDto>> SendAsync(const QString& roomId, const QString& clientMessageId,
                                              const QString& kind, const std::optional<QString>& body,
                                              const std::optional<QString>& stickerId,
                                              const std::optional<QString>& replyToId);
    /// The server refuses it when the message is no longer at `expectedVersion`.
    Task<MessageDto> EditAsync(const QString& roomId, const QString& id, const QString& body, int expectedVersion);
    Task<MessageDto> DeleteAsync(const QString& roomId, const QString& id);
    /// The read cursor that the server holds afterwards.
    Task<qint64> MarkReadAsync(const QString& roomId, qint64 seq);
    /// The 1 to 100 events after `afterSeq`.
    Task<ItemsDto<ChatEventDto>> GetEventsAsync(const QString& roomId, qint64 afterSeq, int limit);

    Task<ReasonsDto> GetReportReasonsAsync(const QString& scope);
    /// Every member is sent, a missing one as null. Takes any answer.
    Task<> ReportAsync(const QString& targetKind, const QString& targetId, const QString& reasonCode,
                       const std::optional<QString>& description, const QString& clientReportId,
                       std::optional<int> expectedVersion);

    Task<StickerManifestDto> GetStickerAssetAsync(const QString& stickerId, int assetVersion);
    Task<StickerCatalogDto> GetStickerCatalogAsync();
    Task<OwnershipDto> GetOwnershipAsync();
    /// None when the server took it with an empty answer.
    Task<std::optional<PurchaseResultDto>> PurchaseStickerAsync(const QString& code, const QString& clientPurchaseId,
                                                                int priceVersion);

    Task<TicketDto> GetSessionTicketAsync();
    /// For the balances after a purchase.
    Task<PlayerProfileDto> GetPlayerProfileAsync();

private:
    struct Session;

    /// Touches nothing of the client, which may go while it waits.
    template <class T>
    static Task<T> Request(std::shared_ptr<Session> session, QString verb, QString path, QString body,
                           T (*read)(const QString&));
    template <class T>
    Task<T> Get(const QString& path);

    /// What a request needs after its client has gone.
    std::shared_ptr<Session> _session;
};
