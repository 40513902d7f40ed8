#pragma once

#include "chat/api/SocialApiClient.h"
#include "chat/rooms/ChatRoomState.h"
#include "chat/rooms/PendingMessageStore.h"
#include "chat/root/ISocialWindow.h"
#include "chat/widgets/SocialModal.h"
#include "chat/widgets/SocialRoomItem.h"
#include "chat/widgets/SocialStickerItem.h"
#include "chat/window/SocialMessageList.h"
#include "platform/time/FrameTicker.h"
#include "platform/time/Timer.h"
#include "ui/kit/lists/RowModel.h"

#include <QHash>
#include <QPointer>
#include <QSet>

#include <memory>
#include <optional>

class ChatConnection;

/// The league chat window: the coach's rooms, live and archived, and one room's conversation, kept in step with the
/// server over the chat's websocket, with the composer below it. Every flow notes the page it began on and drops its
/// result once the window has moved on, closed, or another player has signed in.
///
/// The message list is bottom to top: position 0 is the newest message at the bottom, 1 the top of the list.
class SocialPopup : public SocialModal, public ISocialConversation {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(Pages page READ ShownPage NOTIFY pageChanged)

    // The rooms page.
    Q_PROPERTY(QAbstractItemModel* rooms READ RoomRows CONSTANT)
    Q_PROPERTY(bool archives READ Archives NOTIFY roomsChanged)
    Q_PROPERTY(QString roomCount READ RoomCount NOTIFY roomsChanged)
    Q_PROPERTY(bool hasMoreRooms READ HasMoreRooms NOTIFY roomsChanged)
    Q_PROPERTY(bool loadingRooms READ LoadingRooms NOTIFY roomsChanged)
    Q_PROPERTY(bool emptyShown READ EmptyShown NOTIFY emptyChanged)
    Q_PROPERTY(QString emptyText READ EmptyText NOTIFY emptyChanged)

    // The chat page.
    Q_PROPERTY(QAbstractItemModel* messages READ MessageRows CONSTANT)
    Q_PROPERTY(bool olderShown READ OlderShown NOTIFY historyChanged)
    Q_PROPERTY(bool olderEnabled READ OlderEnabled NOTIFY historyChanged)
    Q_PROPERTY(bool newestShown READ NewestShown NOTIFY historyChanged)

    // The composer.
    Q_PROPERTY(QString composerText READ ComposerText NOTIFY composerTextReplaced)
    Q_PROPERTY(bool composerShown READ ComposerShown NOTIFY composerChanged)
    Q_PROPERTY(bool inputEnabled READ InputEnabled NOTIFY composerChanged)
    Q_PROPERTY(bool canSend READ CanSend NOTIFY composerChanged)
    Q_PROPERTY(int composerLength READ ComposerLimit CONSTANT)
    Q_PROPERTY(QString sendLabel READ SendLabel NOTIFY composerChanged)
    Q_PROPERTY(bool isEditing READ IsEditing NOTIFY composerChanged)
    Q_PROPERTY(bool contextShown READ ContextShown NOTIFY composerChanged)
    Q_PROPERTY(QString contextText READ ContextText NOTIFY composerChanged)
    Q_PROPERTY(bool archiveNoticeShown READ ArchiveNoticeShown NOTIFY composerChanged)
    Q_PROPERTY(QString archiveNoticeText READ ArchiveNoticeText NOTIFY composerChanged)

    // The stickers page.
    Q_PROPERTY(QAbstractItemModel* stickers READ StickerRows CONSTANT)
    Q_PROPERTY(bool shop READ Shop NOTIFY stickersChanged)
    Q_PROPERTY(bool hasMoreStickers READ HasMoreStickers NOTIFY stickersChanged)
    Q_PROPERTY(bool stickerHintShown READ StickerHintShown NOTIFY stickersChanged)
    Q_PROPERTY(QString stickerHint READ StickerHint CONSTANT)
    Q_PROPERTY(int stickerColumns READ StickerColumns NOTIFY stickerGridChanged)
    Q_PROPERTY(qreal stickerCellWidth READ StickerCellWidth NOTIFY stickerGridChanged)
    Q_PROPERTY(qreal stickerCellHeight READ StickerCellHeight NOTIFY stickerGridChanged)
    Q_PROPERTY(qreal stickerGridPadding READ StickerGridPadding CONSTANT)
    Q_PROPERTY(qreal stickerGridSpacing READ StickerGridSpacing CONSTANT)

public:
    enum class Pages { Rooms, Chat, Stickers };
    Q_ENUM(Pages)

    static constexpr int MaximumRoomStates = 8;
    static constexpr int RoomsPageSize = 50;
    static constexpr int HistoryPageSize = 50;
    static constexpr int EventsPageSize = 100;
    static constexpr int RenderedMessages = 50;
    static constexpr int ComposerLength = 500;
    static constexpr qreal BottomThreshold = 0.05;
    static constexpr TimeSpan ReadMarkDelay = 2000ms;
    static constexpr TimeSpan ReadMarkPause = 2s;
    static constexpr TimeSpan CapabilitiesPause = 15s;
    static constexpr int CachedManifests = 64;
    static constexpr int ManifestFetches = 8;
    static constexpr int FailedManifests = 64;
    static constexpr int StickersPageSize = 20;
    /// Across the sticker grid, both sides together, and between its cells, in points.
    static constexpr qreal StickerPadding = 8;
    static constexpr qreal StickerSpacing = 8;

    SocialPopup();
    ~SocialPopup() override;

    /// Once, right after the window is shown: the session's client and the API's base address.
    void Setup(SocialApiClient& client, const QString& baseUrl);

    // ISocialConversation
    void ShowRooms() override;
    void OpenRoomById(const QString& id) override;

    /// True while the window is open, the page is the one that `request` began on and the same player is stored.
    bool Current(int request) const;
    /// The server allows writing, and the open room is live.
    bool CanWrite() const;
    /// The list shows the newest messages and is scrolled to its end.
    bool AtBottom() const;
    /// Which row a message has: its device id while it has one, else its server id.
    static QString MessageKey(const MessageDto& message);
    /// Keeps a sticker's manifest of that version; past 64, the one kept first goes first, however often used.
    void CacheManifest(const QString& id, int version, const std::optional<StickerManifestDto>& manifest);
    /// The manifests that the conversation's sticker messages wait for.
    int ManifestsLoading() const { return int(_loadingAssets.size()); }

    Pages ShownPage() const { return _page; }
    QAbstractItemModel* RoomRows() { return &_roomRows; }
    bool Archives() const { return _archives; }
    QString RoomCount() const { return _roomCount; }
    bool HasMoreRooms() const { return !_roomsBefore.isEmpty(); }
    bool LoadingRooms() const { return _loadingRooms; }
    bool EmptyShown() const { return _emptyShown; }
    QString EmptyText() const { return _emptyText; }
    QAbstractItemModel* MessageRows() { return &_messageRows; }
    bool OlderShown() const { return _olderShown; }
    bool OlderEnabled() const { return !_loadingOlder; }
    bool NewestShown() const { return _newestShown; }
    QString ComposerText() const { return _composerText; }
    bool ComposerShown() const { return _composerShown; }
    bool InputEnabled() const { return _inputEnabled; }
    bool CanSend() const { return _canSend; }
    int ComposerLimit() const { return ComposerLength; }
    QString SendLabel() const { return _sendLabel; }
    bool IsEditing() const { return _editTarget.has_value(); }
    bool ContextShown() const { return _contextShown; }
    QString ContextText() const { return _contextText; }
    bool ArchiveNoticeShown() const { return _archiveNoticeShown; }
    QString ArchiveNoticeText() const { return _archiveNoticeText; }
    QAbstractItemModel* StickerRows() { return &_stickerRows; }
    bool Shop() const { return _shop; }
    bool HasMoreStickers() const { return _hasMoreStickers; }
    bool StickerHintShown() const { return _stickerHintShown; }
    static QString StickerHint();
    int StickerColumns() const { return _stickerColumns; }
    qreal StickerCellWidth() const { return _stickerCellWidth; }
    qreal StickerCellHeight() const { return _stickerCellHeight; }
    qreal StickerGridPadding() const { return StickerPadding; }
    qreal StickerGridSpacing() const { return StickerSpacing; }
    /// The purchase id kept for a sticker's code; empty while none is.
    QString PurchaseIdOf(const QString& code) const { return _purchaseIds.value(code); }
    /// How the grid measures the price texts of its cells; a test may measure its own way.
    void SetTextMeasure(SocialStickerItem::TextMeasure measure) { _measure = std::move(measure); }

    // What the template's controls call.
    Q_INVOKABLE void OnBackClicked() { Back(); }
    Q_INVOKABLE void OnTabClicked(bool showArchives) { FilterRooms(showArchives); }
    Q_INVOKABLE void OnMoreRoomsClicked();
    Q_INVOKABLE void OnRoomClicked(int row);
    Q_INVOKABLE void OnOlderClicked();
    Q_INVOKABLE void OnNewestClicked();
    /// The list's position, 0 at the newest message and 1 at the top, after each scroll and layout.
    Q_INVOKABLE void OnScrolled(qreal position);
    Q_INVOKABLE void OnMessageClicked(const QString& key);
    Q_INVOKABLE void OnAuthorClicked(const QString& playerId) { OpenProfile(playerId); }
    Q_INVOKABLE void OnQuoteClicked(const QString& messageId) { OpenQuote(messageId); }
    Q_INVOKABLE void OnComposerEdited(const QString& text);
    Q_INVOKABLE void OnSendClicked();
    Q_INVOKABLE void OnCancelContextClicked() { CancelContext(); }
    Q_INVOKABLE void OnStickersClicked();
    /// The tab on show takes no tap: it would drop the pages added to it.
    Q_INVOKABLE void OnStickerTabClicked(bool showShop) {
        if (showShop != _shop) {
            FilterStickers(showShop);
        }
    }
    Q_INVOKABLE void OnMoreStickersClicked() { RenderStickers(false); }
    Q_INVOKABLE void OnStickerClicked(int row);
    /// The width of the sticker grid's area, at each change.
    Q_INVOKABLE void OnStickerAreaResized(qreal width);

signals:
    void pageChanged();
    void roomsChanged();
    void emptyChanged();
    void historyChanged();
    void composerChanged();
    /// The composer's text was set by the window, not typed.
    void composerTextReplaced();
    /// The text field takes the focus.
    void composerFocusRequested();
    /// The list moves to a position: 0 its end, the newest message, 1 its top.
    void scrollRequested(qreal position);
    void stickersChanged();
    void stickerGridChanged();

protected:
    void OnResume() override;

private:
    // The window and the rooms page.
    void Page(Pages page, bool saveDraft);
    void Back();
    static Task<> LoadRooms(QPointer<SocialPopup> self, bool reset);
    void RenderRooms();
    void FilterRooms(bool showArchives);
    /// An error status with the words for `error`, and a retry button while `retry` is set. Under a `key`, the work's
    /// next success takes it down by EndFailureOf; else the status line of the work that follows replaces it.
    void Failure(const std::exception_ptr& error, Action<> retry, const QString& key = {});
    void SetEmpty(bool shown, const QString& text);
    /// Whether the window still stands: not closing nor closed.
    bool Alive() const { return !IsClosing() && !IsClosed(); }
    bool SamePlayer() const;

    // The stickers page.
    static Task<> OpenStickers(QPointer<SocialPopup> self);
    static Task<> RefreshStickers(QPointer<SocialPopup> self);
    void FilterStickers(bool showShop);
    void RenderStickers(bool reset);
    void LayoutStickerGrid();
    void ChooseSticker(const StickerDto& item, bool owned);
    static Task<> SendSticker(QPointer<SocialPopup> self, StickerDto sticker);

    // The conversation's sync.
    static Task<> OpenRoom(QPointer<SocialPopup> self, std::shared_ptr<RoomDto> selected, bool preserve);
    static Task<> FindRoom(QPointer<SocialPopup> self, QString id);
    void EnsureConnection();
    /// Applies the event; the list shows it at the next RenderEvents.
    void OnChatEvent(const ChatEventDto& ev);
    /// Renders once for the events since the last time, which a burst of the socket's frames or a page of the event
    /// list brings by the hundred.
    void RenderEvents();
    void OnWatermark(const QString& roomId, qint64 seq);
    void OnAuthenticationChanged(bool ready);
    void OnServerError(const QString& code);
    static Task<> Replay(QPointer<SocialPopup> self);
    static Task<> ResetSnapshot(QPointer<SocialPopup> self);
    static Task<> LoadOlder(QPointer<SocialPopup> self);
    void ReturnToLatest();
    /// Marks the room read once the newest messages are in sight and the pause has passed.
    void TryMarkRead();
    static Task<> MarkRead(QPointer<SocialPopup> self);
    static Task<> RefreshCapabilities(QPointer<SocialPopup> self, bool reset);
    /// The periodic refresh, while a room is shown in front.
    void RefreshWhenInFront();
    static Task<> Reconnect(QPointer<SocialPopup> self);
    /// The state of the room, made and kept on its first opening.
    std::shared_ptr<ChatRoomState> StateFor(const QString& roomId);
    /// A history page in place of the state's messages; the coach's unsent ones stay.
    static void ResetKeepingPending(ChatRoomState& target, const ItemsDto<MessageDto>& page);
    void OnBackgroundChanged(bool isInBackground);
    void OnClosing();
    /// Hands on the socket's frames, on the frame after they came.
    void FrameStep();
    /// Closes the window once another player is stored.
    void CheckPlayer();

    // The message list.
    void RenderMessages(bool bottom);
    const MessageDto* ShownMessage(const QString& key) const;
    void ShowNewest(bool shown);
    /// Moves the list, and takes the new position for its own before the view reports it.
    void ScrollTo(qreal position);

    // The pictures of sticker messages.
    void BindSticker(SocialMessageItem& view, const MessageDto& message);
    static Task<> LoadManifest(QPointer<SocialPopup> self, QString id, int version, QString key);

    // The composer, sending and a message's actions.
    void UpdateComposer();
    void ClearContext();
    void CancelContext();
    void SaveDraft();
    /// Neither a line of the room's own nor removed, in a room where the coach may write.
    bool CanActOn(const MessageDto& message) const;
    void Reply(const MessageDto& message);
    void Edit(const MessageDto& message);
    /// Leaves the edit, and takes down the failure of its saving with the retry that would save it again.
    void EndEdit();
    void Actions(const MessageDto& message);
    static Task<> Send(QPointer<SocialPopup> self);
    bool Queue(const MessageDto& message, ChatRoomState& target);
    static Task<> RetrySend(QPointer<SocialPopup> self, MessageDto message, std::shared_ptr<ChatRoomState> target);
    void RestorePending(ChatRoomState& target, const QString& roomId);
    void RemoveConfirmedPending(ChatRoomState& target, const QString& roomId);
    void ConfirmDelete(const MessageDto& message);
    static Task<> Delete(QPointer<SocialPopup> self, MessageDto message);
    void MutationFailure(const std::exception_ptr& error, Action<> retry);
    /// MutationFailure for the send, edit or deletion under `key`, whose end takes it down again.
    void ShowMutationFailure(const QString& key, const std::exception_ptr& error, Action<> retry);
    /// Takes down the retry of the failure under `key` while it is the one on offer, and its words while they show.
    void EndFailureOf(const QString& key);
    /// The server holds the coach's message of that device id: its failed send is over.
    void Delivered(const QString& clientMessageId);
    /// The server holds that message as deleted: its failed deletion is over.
    void Deleted(const QString& messageId);
    void OpenQuote(const QString& id);
    static Task<> OpenQuoteAsync(QPointer<SocialPopup> self, QString id);
    void OpenProfile(const QString& id);
    /// Replaces the composer's text without raising its change.
    void SetComposerText(const QString& text) {
        _composerText = text;
        emit composerTextReplaced();
    }

    // Set up once.
    SocialApiClient* _api = nullptr;
    QString _apiBase;
    QString _accountId;
    std::optional<PendingMessageStore> _pendingStore;

    // The page on show, and the counter that every page change moves.
    Pages _page = Pages::Rooms;
    int _generation = 0;
    bool _emptyShown = false;
    QString _emptyText;

    // The rooms page.
    bool _archives = false;
    bool _loadingRooms = false;
    QString _roomsBefore;
    /// Shared with the open room, so that its archiving moves it to the archived tab.
    QList<std::shared_ptr<RoomDto>> _rooms;
    QList<std::shared_ptr<RoomDto>> _shownRooms;
    RowModel<SocialRoomItem> _roomRows;
    QString _roomCount;

    // The stickers page.
    bool _shop = false;
    bool _loadingStickers = false;
    /// The catalogue in its order, and the ids of the stickers owned, the default ones included.
    QList<StickerDto> _catalog;
    QSet<QString> _ownedStickers;
    QHash<QString, QString> _purchaseIds;
    /// The stickers of the cells on show, row by row.
    QList<StickerDto> _stickerViews;
    QList<SocialStickerItem> _stickerItems;
    RowModel<SocialStickerItem> _stickerRows;
    bool _hasMoreStickers = false;
    bool _stickerHintShown = false;
    qreal _stickerAreaWidth = 0;
    /// The cell width of the last layout; below 0 forces a new one.
    qreal _stickerGridWidth = -1;
    int _stickerColumns = 4;
    qreal _stickerCellWidth = 1;
    qreal _stickerCellHeight = 1;
    SocialStickerItem::TextMeasure _measure;

    // The conversation.
    QHash<QString, std::shared_ptr<ChatRoomState>> _states;
    QList<QString> _stateOrder;
    std::shared_ptr<ChatRoomState> _state;
    std::shared_ptr<RoomDto> _room;
    std::unique_ptr<ChatConnection> _connection;
    std::optional<QList<MessageDto>> _olderWindow;
    qint64 _beforeMessage = 0;
    qint64 _latestBeforeMessage = 0;
    qint64 _lastRead = 0;
    bool _replaying = false;
    bool _replayAgain = false;
    bool _resetting = false;
    bool _loadingOlder = false;
    bool _reading = false;
    bool _backgrounded = false;
    TimeSpan _nextRead{};
    TimeSpan _nextCapabilitiesRefresh{};
    bool _capabilitiesLoaded = false;
    bool _capabilitiesLoading = false;
    bool _capabilitiesFailed = false;
    bool _canWrite = false;
    /// Runs for one frame after the socket's frames have come.
    FrameTicker _frames;
    Timer _playerCheck;
    Timer _capabilitiesTimer;
    Timer _readTimer;

    // The message list.
    QList<MessageDto> _shownMessages;
    SocialMessageList _messageRows;
    qreal _scrollPosition = 0;
    bool _olderShown = false;
    bool _newestShown = false;
    /// Events wait to be rendered: at the end of the list (true), or where the coach has scrolled.
    std::optional<bool> _eventsToRender;

    // Sticker manifests, by StickerAssetCacheKey.
    QHash<QString, StickerManifestDto> _manifests;
    QList<QString> _manifestOrder;
    QSet<QString> _loadingAssets;
    /// In the order of their failure.
    QList<QString> _failedAssets;

    // The composer.
    std::optional<MessageDto> _replyTarget;
    std::optional<MessageDto> _editTarget;
    QSet<QString> _sending;
    /// Device ids of unsent messages whose last send failed.
    QSet<QString> _failedSends;
    QHash<QString, QString> _drafts;
    QString _composerText;
    bool _composerShown = false;
    bool _inputEnabled = false;
    bool _canSend = false;
    QString _sendLabel;
    bool _contextShown = false;
    QString _contextText;
    bool _archiveNoticeShown = false;
    QString _archiveNoticeText;
    /// An edit is on its way to the server.
    bool _editing = false;
    /// Whose failure the retry belongs to, and the words that it showed.
    QString _failureOf;
    QString _failureText;
};
