/*
 * Opens a chat room and keeps its messages in step with the server. OpenRoom loads the newest
 * history into a ChatRoomState, then connects and subscribes from its cursor. Incoming frames wait
 * for FrameStep, which dispatches them to OnChatEvent and draws once through RenderEvents. Missing
 * events are fetched by Replay, and ResetSnapshot starts over from fresh history when replaying
 * can't help. After a wait, the coroutines check that the popup lives and, before using an answer,
 * that their request still counts, as the room or page may have changed.
 */
#include "chat/connection/ChatConnection.h"
#include "chat/root/SocialBootstrap.h"
#include "chat/widgets/SocialPresentation.h"
#include "chat/window/SocialPopup.h"
#include "platform/async/Delay.h"
#include "platform/device/Application.h"
#include "platform/time/Clock.h"

namespace {

const QString RoomNotFound = u"این لیگ در فهرست لیگ‌های تو پیدا نشد."_s;
const QString ArchivedSubtitle = u"لیگ تمام شده؛ خاطرهٔ گفت‌وگو می‌ماند"_s;
const QString LiveSubtitle = u"فقط مربی‌های همین لیگ در این گفت‌وگو هستند"_s;
const QString LoadingMessages = u"در حال دریافت پیام‌ها…"_s;
const QString ArchivedStatus =
    u"آرشیو فقط‌خواندنی است؛ امکان گزارش همچنان وجود دارد."_s;
const QString Live = u"متصل • گفت‌وگو زنده است"_s;
const QString Connecting = u"در حال اتصال…"_s;
const QString Disconnected =
    u"اتصال قطع شد؛ برای وصل‌شدن دوباره تلاش می‌کنیم."_s;
const QString NotMember = u"به این گفت‌وگو دسترسی نداری."_s;
const QString Recovering = u"در حال بازیابی اتصال گفت‌وگو…"_s;
const QString RoomEnded = u"لیگ تمام شد؛ این گفت‌وگو حالا فقط خواندنی است."_s;
constexpr auto Archived = "archived"_L1;
constexpr auto ArchivedEvent = "chat.room.archived"_L1;
constexpr auto NotMemberCode = "chat_not_member"_L1;
constexpr int EventsGone = 410;
// The keys of the failures that the same work's success takes down.
const QString ReplayKey = u"replay"_s;
const QString SnapshotKey = u"snapshot"_s;
const QString OlderKey = u"older"_s;

bool IsArchived(const RoomDto& room) {
    return room.status == Archived;
}

} // namespace

void SocialPopup::OpenRoomById(const QString& id) {
    Start(FindRoom(this, id));
}

// Looks in the rooms already loaded first, then pages through the server's list, passing the last
// id of each page as the start of the next. The id is taken by value because the coroutine
// outlives the caller's reference.
Task<> SocialPopup::FindRoom(QPointer<SocialPopup> self, QString id) {
    const int request = self->_generation;
    std::exception_ptr failure;
    try {
        std::shared_ptr<RoomDto> found;
        for (const std::shared_ptr<RoomDto>& room : self->_rooms) {
            if (room->id == id) {
                found = room;
                break;
            }
        }
        QString before;
        while (!found) {
            const ItemsDto<RoomDto> page = co_await self->_api->GetRoomsAsync(before, RoomsPageSize);
            if (!self || !self->Current(request)) {
                co_return;
            }
            const auto room = std::ranges::find(page.items, id, &RoomDto::id);
            if (room != page.items.end()) {
                // An empty page ends the search even if it claims more, since it has no last id to
                // go on from.
                found = std::make_shared<RoomDto>(*room);
            } else if (!page.hasMore || page.items.isEmpty()) {
                self->SetStatus(RoomNotFound, true);
                co_return;
            } else {
                before = page.items.last().id;
            }
        }
        co_await OpenRoom(self, found, false);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (failure && self && self->Current(request)) {
        self->Failure(failure, [self, id] {
            if (self) {
                self->OpenRoomById(id);
            }
        });
    }
}

// With preserve set, the composer keeps its text instead of taking the room's draft; a retry and
// the return after sending a sticker use this. The draft is saved first, while _room is still the
// room being left.
Task<> SocialPopup::OpenRoom(QPointer<SocialPopup> self, std::shared_ptr<RoomDto> selected, bool preserve) {
    self->SaveDraft();
    if (self->_connection && self->_room && self->_room->id != selected->id) {
        Start(self->_connection->UnsubscribeAsync(self->_room->id));
    }
    if (!self->Alive()) {
        co_return;
    }
    self->_room = selected;
    self->Page(Pages::Chat, false);
    // Read after Page, so that a generation change made by showing the page doesn't make this
    // request look outdated.
    const int request = self->_generation;
    Start(RefreshCapabilities(self, true));
    self->SetHeading(SocialPresentation::AsWritten(selected->name),
                     IsArchived(*selected) ? ArchivedSubtitle : LiveSubtitle);
    const std::shared_ptr<ChatRoomState> state = self->StateFor(selected->id);
    self->_state = state;
    self->_olderWindow.reset();
    self->_lastRead = selected->lastReadMessageSeq;
    self->ClearContext();
    if (!preserve) {
        self->SetComposerText(self->_drafts.value(selected->id));
    }
    self->RestorePending(*state, selected->id);
    self->UpdateComposer();
    self->RenderMessages(true);
    self->SetStatus(LoadingMessages, false);
    std::exception_ptr failure;
    try {
        const ItemsDto<MessageDto> page =
            co_await self->_api->GetHistoryAsync(selected->id, std::nullopt, HistoryPageSize);
        if (!self || !self->Current(request) || self->_state != state) {
            co_return;
        }
        const QList<MessageDto> held = state->Messages();
        // A state kept from an earlier visit, or one that got events during the wait, may hold
        // messages the page lacks, so the page is merged. ResetKeepingPending would carry over
        // only the unsent ones.
        if (state->Cursor() != 0 || std::ranges::any_of(held, [](const auto& m) { return m.messageSeq > 0; })) {
            state->MergeHistory(page.items);
        } else {
            ResetKeepingPending(*state, page);
        }
        self->RemoveConfirmedPending(*state, selected->id);
        // Both marks start at the newest page. LoadOlder moves the first one back, and
        // ReturnToLatest restores it from the second. Zero means there is nothing older.
        self->_beforeMessage = self->_latestBeforeMessage = page.hasMore ? page.nextBeforeSeq : 0;
        self->RenderMessages(true);
        if (IsArchived(*selected)) {
            self->SetStatus(ArchivedStatus, false);
        } else {
            self->SetStatus(self->_connection && self->_connection->IsAuthenticated() ? Live : Connecting, false);
        }
        // Inside the try because it throws on a bad base address, which then ends as a failure
        // with a retry.
        self->EnsureConnection();
        co_await self->_connection->ConnectAsync();
        if (self && self->Current(request) && self->_state == state) {
            // The cursor is read here, after the connection is up, so it includes what was applied
            // in the meantime.
            co_await self->_connection->SubscribeAsync(selected->id, state->Cursor());
        }
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (failure && self && self->Current(request)) {
        self->Failure(failure, [self, selected] {
            if (self) {
                Start(OpenRoom(self, selected, true));
            }
        });
    }
}

// Returns the room's held state or creates one. When there are too many, the one created first
// goes, however recently it was opened. A state dropped from the map lives on while _state or a
// running coroutine shares it.
std::shared_ptr<ChatRoomState> SocialPopup::StateFor(const QString& roomId) {
    if (const auto held = _states.find(roomId); held != _states.end()) {
        return *held;
    }
    auto state = std::make_shared<ChatRoomState>();
    // The handlers take a raw pointer: a shared one, stored in the state's own connection, would
    // keep the state alive forever. It is compared with _state so that a room no longer open
    // starts no work.
    ChatRoomState* captured = state.get();
    connect(captured, &ChatRoomState::GapDetected, this, [this, captured, roomId] {
        if (_state.get() == captured && _room && _room->id == roomId) {
            Start(Replay(this));
        }
    });
    connect(captured, &ChatRoomState::GapBufferOverflow, this, [this, captured, roomId] {
        if (_state.get() == captured && _room && _room->id == roomId) {
            Start(ResetSnapshot(this));
        }
    });
    _states.insert(roomId, state);
    _stateOrder.append(roomId);
    while (_states.size() > MaximumRoomStates && !_stateOrder.isEmpty()) {
        _states.remove(_stateOrder.takeFirst());
    }
    return state;
}

// Messages with a sequence of zero or less are still unsent and would be lost in the Reset, so
// they are collected before it. Afterwards one comes back only if the page has no message with its
// client id: with a and b unsent and a in the page, only b is added again.
void SocialPopup::ResetKeepingPending(ChatRoomState& target, const ItemsDto<MessageDto>& page) {
    QList<MessageDto> unsent;
    for (const MessageDto& message : target.Messages()) {
        if (message.messageSeq <= 0) {
            unsent.append(message);
        }
    }
    target.Reset(page.items, page.watermark);
    const QList<MessageDto> kept = target.Messages();
    for (const MessageDto& message : unsent) {
        if (std::ranges::none_of(kept, [&](const auto& m) { return m.clientMessageId == message.clientMessageId; })) {
            target.AddPending(message);
        }
    }
}

// Creates the connection once and wires its signals; later calls return at once, so no handler is
// connected twice. Throws if the API's base address has no scheme or host.
void SocialPopup::EnsureConnection() {
    if (_connection) {
        return;
    }
    const QUrl base(_apiBase, QUrl::StrictMode);
    if (!base.isValid() || base.isRelative() || base.host().isEmpty()) {
        throw std::invalid_argument("The API's base address is not an absolute address");
    }
    _connection = std::make_unique<ChatConnection>(*_api, ChatConnection::WebSocketBase(base));
    connect(&*_connection, &ChatConnection::EventReceived, this, &SocialPopup::OnChatEvent);
    connect(&*_connection, &ChatConnection::WatermarkReceived, this, &SocialPopup::OnWatermark);
    connect(&*_connection, &ChatConnection::AuthenticationChanged, this, &SocialPopup::OnAuthenticationChanged);
    connect(&*_connection, &ChatConnection::ServerError, this,
            [this](const QString& code, const QString&) { OnServerError(code); });
    // Frames are not handled on arrival: the signal starts the frame callback, and FrameStep then
    // dispatches the whole queue before drawing.
    connect(&*_connection, &ChatConnection::FramesWaiting, this,
            [this] { _frames.Start([this](double) { FrameStep(); }); });
}

void SocialPopup::OnWatermark(const QString& roomId, qint64 seq) {
    // A watermark above the cursor means events were missed: with a cursor of 40, a watermark of
    // 43 starts a replay and one of 40 does nothing.
    if (_room && _room->id == roomId && _state && _state->Cursor() < seq) {
        Start(Replay(this));
    }
}

void SocialPopup::OnAuthenticationChanged(bool ready) {
    // An archived room keeps its read-only status whatever the connection does.
    if (Alive() && _page == Pages::Chat && !(_room && IsArchived(*_room))) {
        SetStatus(ready ? Live : Disconnected, false);
    }
}

void SocialPopup::OnServerError(const QString& code) {
    if (Alive() && _page == Pages::Chat) {
        SetStatus(code == NotMemberCode ? NotMember : Recovering, true);
    }
}

// Applies one event, live or replayed, to the open room, and only marks that drawing is due; the
// caller must run RenderEvents after its batch. Events for another room are dropped.
void SocialPopup::OnChatEvent(const ChatEventDto& ev) {
    if (!Alive() || !_room || !_state || ev.roomId.isEmpty() || ev.roomId != _room->id) {
        return;
    }
    const bool atBottom = AtBottom();
    // Handled before Apply, so the room closes for writing even if Apply turns the event down. The
    // stickers are bound again because their items depend on CanWrite.
    if (ev.type == ArchivedEvent) {
        _room->status = Archived;
        ClearContext();
        UpdateComposer();
        SetStatus(RoomEnded, false);
        if (_page == Pages::Stickers) {
            RenderStickers(true);
        }
    }
    if (!_state->Apply(ev)) {
        return;
    }
    if (const std::optional<MessageDto>& message = ev.message) {
        if (!message->clientMessageId.isEmpty()) {
            // The message has come back from the server under its client id, so the stored pending
            // copy must go, or it would be restored as unsent when the room is next opened.
            _pendingStore->Remove(_accountId, _room->id, message->clientMessageId);
            Delivered(message->clientMessageId);
        }
        if (message->deleted) {
            Deleted(message->id);
        }
        // The older window holds its own copies, which Apply doesn't reach. A copy at version 3
        // ignores an event at version 2 but takes another one at 3.
        if (_olderWindow) {
            for (MessageDto& shown : *_olderWindow) {
                if (shown.id == message->id && message->version >= shown.version) {
                    shown = *message;
                }
            }
        }
        if (message->deleted && _replyTarget && _replyTarget->id == message->id) {
            ClearContext();
        }
    }
    if (_page == Pages::Chat) {
        // True lets the view follow to the newest message; false leaves a reader who has scrolled
        // up, or is in the older window, in place.
        _eventsToRender = atBottom && !_olderWindow;
    }
}

void SocialPopup::RenderEvents() {
    // Taking the mark also clears it, so a batch is drawn once. No value means that no event asked
    // for drawing.
    const std::optional<bool> end = std::exchange(_eventsToRender, std::nullopt);
    if (!end || _page != Pages::Chat) {
        return;
    }
    RenderMessages(*end);
    if (!*end) {
        ShowNewest(true);
    }
}

// Fetches events after the cursor, page by page, until the server has no more or the cursor stands
// still. One replay runs at a time, and a call during it sets _replayAgain. From a cursor of 40, a
// page that moves it to 60 and has more behind it leads to a request from 60.
Task<> SocialPopup::Replay(QPointer<SocialPopup> self) {
    if (!self->_room || !self->_state || self->_resetting) {
        co_return;
    }
    if (self->_replaying) {
        self->_replayAgain = true;
        co_return;
    }
    const std::shared_ptr<RoomDto> selected = self->_room;
    const std::shared_ptr<ChatRoomState> state = self->_state;
    self->_replaying = true;
    const int request = self->_generation;
    std::exception_ptr failure;
    bool gone = false;
    try {
        do {
            self->_replayAgain = false;
            const qint64 from = state->Cursor();
            const ItemsDto<ChatEventDto> page = co_await self->_api->GetEventsAsync(selected->id, from, EventsPageSize);
            if (!self || !self->Current(request) || self->_state != state) {
                // Leaves the loop but not the coroutine, so that _replaying is still cleared
                // below.
                break;
            }
            self->EndFailureOf(ReplayKey);
            for (const ChatEventDto& ev : page.items) {
                self->OnChatEvent(ev);
            }
            self->RenderEvents();
            if (page.hasMore) {
                self->_replayAgain = true;
            }
            // The same page would come again, as for an event behind a hole: the next watermark or event asks anew.
            if (state->Cursor() == from) {
                self->_replayAgain = false;
            }
        } while (self->_replayAgain);
    } catch (const SocialApiException& error) {
        // Status 410 says the events are no longer available, so asking again can't succeed and a
        // snapshot is needed.
        gone = error.StatusCode() == EventsGone;
        failure = std::current_exception();
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (!self) {
        co_return;
    }
    if (failure) {
        self->_replayAgain = false;
        if (self->Current(request)) {
            if (gone) {
                // The server has answered: the room's fresh snapshot takes over, and its own failure shows instead.
                self->EndFailureOf(ReplayKey);
                // _replaying stays set during this wait. A replay that ResetSnapshot starts at its
                // end therefore only sets _replayAgain, and the check at the end of this method
                // starts it.
                co_await ResetSnapshot(self);
            } else {
                self->Failure(failure, [self] { Start(Replay(self)); }, ReplayKey);
            }
        }
    }
    if (!self) {
        co_return;
    }
    self->_replaying = false;
    if (self->Alive() && self->_replayAgain && !self->_resetting) {
        Start(Replay(self));
    }
}

// Replaces the room's numbered messages with the newest history page, keeps the unsent ones, and
// subscribes again from the new cursor. The older window is dropped as well, and the view returns
// to the latest messages.
Task<> SocialPopup::ResetSnapshot(QPointer<SocialPopup> self) {
    if (self->_resetting || !self->_room) {
        co_return;
    }
    const std::shared_ptr<RoomDto> selected = self->_room;
    self->_resetting = true;
    const std::shared_ptr<ChatRoomState> state = self->_state;
    const int request = self->_generation;
    std::exception_ptr failure;
    try {
        const ItemsDto<MessageDto> page =
            co_await self->_api->GetHistoryAsync(selected->id, std::nullopt, HistoryPageSize);
        if (self && self->Current(request) && self->_state == state) {
            self->EndFailureOf(SnapshotKey);
            ResetKeepingPending(*state, page);
            self->RemoveConfirmedPending(*state, selected->id);
            self->_beforeMessage = self->_latestBeforeMessage = page.hasMore ? page.nextBeforeSeq : 0;
            self->_olderWindow.reset();
            self->RenderMessages(true);
            if (self->_connection) {
                co_await self->_connection->SubscribeAsync(selected->id, state->Cursor());
            }
        }
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (!self) {
        co_return;
    }
    if (failure && self->Current(request)) {
        self->Failure(failure, [self] { Start(ResetSnapshot(self)); }, SnapshotKey);
    }
    // Must come before the Replay below, which returns at once while _resetting is set.
    self->_resetting = false;
    // Replays were refused while this ran.
    if (self->Alive() && self->_state != state) {
        Start(Replay(self));
    }
}

// Shows the page before _beforeMessage in place of the current one; older pages are not joined
// together. If the answer has more and gives 120, the next call asks for messages before 120;
// without more the mark becomes 0 and further calls return at once.
Task<> SocialPopup::LoadOlder(QPointer<SocialPopup> self) {
    if (self->_loadingOlder || !self->_room || self->_beforeMessage < 1) {
        co_return;
    }
    self->_loadingOlder = true;
    emit self->historyChanged();
    const int request = self->_generation;
    const std::shared_ptr<RoomDto> selected = self->_room;
    try {
        const ItemsDto<MessageDto> page =
            co_await self->_api->GetHistoryAsync(selected->id, self->_beforeMessage, HistoryPageSize);
        if (self && self->Current(request)) {
            self->EndFailureOf(OlderKey);
            self->_olderWindow = page.items;
            self->_beforeMessage = page.hasMore ? page.nextBeforeSeq : 0;
            self->RenderMessages(false);
            self->ScrollTo(1);
        }
    } catch (const std::exception&) {
        if (self && self->Current(request)) {
            self->Failure(std::current_exception(), [self] { Start(LoadOlder(self)); }, OlderKey);
        }
    }
    // Cleared even when the answer was outdated, or no older page could be loaded again.
    if (self) {
        self->_loadingOlder = false;
        emit self->historyChanged();
    }
}

// Only moves the marks back to the newest page; drawing is left to the caller.
void SocialPopup::ReturnToLatest() {
    _olderWindow.reset();
    _beforeMessage = _latestBeforeMessage;
}

void SocialPopup::TryMarkRead() {
    if (_page == Pages::Chat && !IsPaused() && AtBottom()) {
        Start(MarkRead(this));
    }
}

// Reports the highest sequence held once the reader has stayed at the bottom for ReadMarkDelay. A
// call that comes too early sets the timer and returns, so marks are at least ReadMarkPause apart.
Task<> SocialPopup::MarkRead(QPointer<SocialPopup> self) {
    if (self->_reading || !self->_state || !self->_room || self->_backgrounded) {
        co_return;
    }
    if (const TimeSpan now = Clock::Monotonic(); self->_nextRead > now) {
        self->_readTimer.Once(self->_nextRead - now, [self] { self->TryMarkRead(); });
        co_return;
    }
    if (self->IsPaused() || !self->AtBottom()) {
        co_return;
    }
    // Unsent messages, at zero or less, don't raise this. It is fixed before the delay, so a
    // message arriving during it is left to the next attempt.
    qint64 seq = 0;
    for (const MessageDto& message : self->_state->Messages()) {
        seq = std::max(seq, message.messageSeq);
    }
    if (self->_lastRead >= seq) {
        co_return;
    }
    self->_reading = true;
    const std::shared_ptr<RoomDto> selected = self->_room;
    const int request = self->_generation;
    try {
        co_await Delay(ReadMarkDelay);
        // Everything is checked again, since during the delay the reader may have scrolled up,
        // changed rooms or left the app.
        if (self && self->Current(request) && self->_room == selected && !self->_backgrounded && !self->IsPaused() &&
            self->AtBottom()) {
            co_await self->_api->MarkReadAsync(selected->id, seq);
            if (self && self->Current(request)) {
                self->_lastRead = seq;
                selected->unreadCount = 0;
                if (auto* root = ServiceLocator::TryFind<SocialBootstrap>()) {
                    root->RefreshUnread();
                }
            }
        }
    } catch (const std::exception&) {
        // The next frame at the bottom tries again.
    }
    if (self) {
        self->_reading = false;
        // The pause also follows a failed attempt, and the timer then tries again; with nothing
        // new to report, that try ends at the _lastRead check.
        self->_nextRead = Clock::Monotonic() + ReadMarkPause;
        self->_readTimer.Once(ReadMarkPause, [self] { self->TryMarkRead(); });
    }
}

// False until the server's answer has arrived, so writing stays closed while it is unknown.
bool SocialPopup::CanWrite() const {
    return _capabilitiesLoaded && _canWrite && _room && !IsArchived(*_room);
}

// With reset, writing is closed until the new answer comes; without it the last answer stays in
// force during the request. A failure closes writing, and the timer asks again after
// CapabilitiesPause.
Task<> SocialPopup::RefreshCapabilities(QPointer<SocialPopup> self, bool reset) {
    if (!self->_api || self->_capabilitiesLoading) {
        co_return;
    }
    if (reset) {
        self->_capabilitiesLoaded = false;
        self->_capabilitiesFailed = false;
        self->UpdateComposer();
    }
    self->_capabilitiesLoading = true;
    const QString owner = self->_accountId;
    try {
        const ChatCapabilitiesDto answer = co_await self->_api->GetCapabilitiesAsync();
        // An answer for an account that is no longer the current one must not decide whether this
        // one may write.
        if (self && self->Alive() && self->_accountId == owner && self->SamePlayer()) {
            self->_capabilitiesFailed = false;
            self->_capabilitiesLoaded = true;
            self->_canWrite = answer.canWrite;
        }
    } catch (const std::exception&) {
        if (self && self->Alive() && self->_accountId == owner) {
            self->_capabilitiesLoaded = false;
            self->_capabilitiesFailed = true;
            self->_canWrite = false;
        }
    }
    if (!self) {
        co_return;
    }
    self->_capabilitiesLoading = false;
    if (self->Alive()) {
        self->_nextCapabilitiesRefresh = Clock::Monotonic() + CapabilitiesPause;
        self->_capabilitiesTimer.Once(CapabilitiesPause, [self] { self->RefreshWhenInFront(); });
        self->UpdateComposer();
        if (self->_page == Pages::Stickers) {
            self->RenderStickers(true);
        }
    }
}

// Does nothing while the chat is covered or in the background; OnResume and OnBackgroundChanged
// ask anew when it returns.
void SocialPopup::RefreshWhenInFront() {
    if (!IsPaused() && !_backgrounded && _page == Pages::Chat && Clock::Monotonic() >= _nextCapabilitiesRefresh) {
        Start(RefreshCapabilities(this, false));
    }
}

// Needs an existing connection, which the caller checks. Subscribing with the cursor tells the
// server how far this room has got.
Task<> SocialPopup::Reconnect(QPointer<SocialPopup> self) {
    try {
        co_await self->_connection->ConnectAsync();
        if (self && self->Alive() && self->_room && self->_state) {
            co_await self->_connection->SubscribeAsync(self->_room->id, self->_state->Cursor());
        }
    } catch (const std::exception&) {
        // The connection tries again by itself.
    }
}

void SocialPopup::OnBackgroundChanged(bool isInBackground) {
    // Set before anything else, because MarkRead returns while it is true.
    _backgrounded = isInBackground;
    if (isInBackground) {
        if (_connection) {
            Start(_connection->DisconnectAsync());
        }
    } else if (_page == Pages::Chat) {
        Start(RefreshCapabilities(this, true));
        if (_connection) {
            Start(Reconnect(this));
        }
        TryMarkRead();
    }
}

void SocialPopup::OnResume() {
    SocialModal::OnResume();
    if (_page == Pages::Chat) {
        Start(RefreshCapabilities(this, false));
        TryMarkRead();
    }
}

void SocialPopup::OnClosing() {
    if (_connection) {
        Start(_connection->DisconnectAsync());
    }
}

void SocialPopup::FrameStep() {
    // Stopped before dispatching, so that frames arriving during it can start the callback again.
    _frames.Stop();
    // Comes before the dispatch: if the player has changed, the popup closes, and the Alive check
    // keeps the queued events from being applied.
    CheckPlayer();
    if (_connection && Alive()) {
        _connection->DispatchMessageQueue();
        RenderEvents();
    }
}

void SocialPopup::CheckPlayer() {
    if (_api && Alive() && !SamePlayer()) {
        _playerCheck.Stop();
        Close();
    }
}
