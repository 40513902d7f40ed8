/*
 * Runs the window's page changes and its list of rooms, with the status, retry and empty texts
 * around them. Page moves _generation, and LoadRooms compares the number it began with after its
 * wait, so a late answer changes no list. Loaded rooms gather in _rooms, and RenderRooms picks
 * those of the chosen tab. Setup has to run before ShowRooms, because loading uses the client
 * stored there.
 */
#include "chat/window/SocialPopup.h"

#include "chat/connection/ChatConnection.h"
#include "chat/widgets/SocialPresentation.h"
#include "foundation/store/DataManager.h"
#include "foundation/store/Keys.h"
#include "platform/device/Application.h"

namespace {

const QString LoadingRoomsText = u"در حال دریافت لیگ‌ها…"_s;
const QString ArchivedSuffix = u" لیگ آرشیوی"_s;
const QString LiveSuffix = u" لیگ در جریان"_s;
const QString NoArchivedRooms = u"گفت‌وگوی لیگ‌های تمام‌شده اینجا می‌ماند."_s;
const QString NoLiveRooms =
    u"بعد از پیوستن به لیگ، می‌توانی با مربی‌های همان لیگ گفت‌وگو کنی."_s;
constexpr auto Archived = "archived"_L1;

/// The root looks for the player's change only so often; a window that is open notices it sooner.
constexpr TimeSpan PlayerCheckInterval = 1s;

} // namespace

SocialPopup::SocialPopup() {
    _backgrounded = Application::Instance()->IsInBackground();
    connect(Application::Instance(), &Application::backgroundChanged, this, &SocialPopup::OnBackgroundChanged);
    connect(this, &Popup::closingStarted, this, &SocialPopup::OnClosing);
}

SocialPopup::~SocialPopup() {
    if (_connection) {
        _connection->Dispose();
    }
}

void SocialPopup::Setup(SocialApiClient& client, const QString& baseUrl) {
    _api = &client;
    _apiBase = baseUrl;
    _accountId = DataManager::Get<PlayerId>();
    _pendingStore.emplace();
    _playerCheck.Every(PlayerCheckInterval, [this] { CheckPlayer(); });
}

bool SocialPopup::SamePlayer() const {
    return _accountId == DataManager::Get<PlayerId>();
}

bool SocialPopup::Current(int request) const {
    return Alive() && _generation == request && SamePlayer();
}

void SocialPopup::ShowRooms() {
    Page(Pages::Rooms, true);
    SetHeading(u"گفت‌وگوی لیگ"_s, u"رقابت در زمین؛ رفاقت در گفت‌وگو"_s);
    // Rooms already held are shown without asking the server again.
    if (_rooms.isEmpty()) {
        Start(LoadRooms(this, true));
    } else {
        RenderRooms();
    }
}

void SocialPopup::Page(Pages page, bool saveDraft) {
    if (saveDraft) {
        // Runs while _page still names the page being left.
        SaveDraft();
    }
    ++_generation;
    _page = page;
    SetEmpty(false, _emptyText);
    SetStatus({}, false);
    SetRetry({});
    _failureOf.clear();
    if (page == Pages::Rooms && _connection && _room) {
        // _room itself stays set; only its subscription ends.
        Start(_connection->UnsubscribeAsync(_room->id));
    }
    emit pageChanged();
}

void SocialPopup::Back() {
    if (_page == Pages::Stickers && _room) {
        Start(OpenRoom(this, _room, true));
    } else {
        ShowRooms();
    }
}

Task<> SocialPopup::LoadRooms(QPointer<SocialPopup> self, bool reset) {
    // One load at a time, since two would ask from the same cursor. A call turned away here is
    // made good at the end of the running load.
    if (self->_loadingRooms) {
        co_return;
    }
    self->_loadingRooms = true;
    const int request = self->_generation;
    if (reset) {
        self->_roomsBefore.clear();
        self->_rooms.clear();
    }
    emit self->roomsChanged();
    self->SetStatus(LoadingRoomsText, false);
    try {
        // The window may be destroyed during this wait, so self is tested again before its next
        // use.
        const ItemsDto<RoomDto> page = co_await self->_api->GetRoomsAsync(self->_roomsBefore, RoomsPageSize);
        if (self && self->Current(request)) {
            for (const RoomDto& room : page.items) {
                // Pages may overlap. A room already held keeps its object, which the open room may
                // share, and gets no second row.
                if (std::ranges::none_of(self->_rooms, [&](const auto& held) { return held->id == room.id; })) {
                    self->_rooms.append(std::make_shared<RoomDto>(room));
                }
            }
            // The next page starts after the last room received, even if that one was a duplicate.
            // An empty page ends the paging whatever hasMore says.
            self->_roomsBefore = page.hasMore && !page.items.isEmpty() ? page.items.last().id : QString();
            self->RenderRooms();
            self->SetStatus({}, false);
        }
    } catch (const std::exception&) {
        if (self && self->Current(request)) {
            // A failure leaves _roomsBefore as it was, so the retry asks for the same page.
            self->Failure(std::current_exception(), [self, reset] { Start(LoadRooms(self, reset)); });
        }
    }
    if (!self) {
        co_return;
    }
    // Cleared before the restart below, which would otherwise turn back at its own guard.
    self->_loadingRooms = false;
    emit self->roomsChanged();
    // The page was left and shown again while this ran: its answer went unused.
    if (self->Alive() && self->_generation != request && self->_page == Pages::Rooms && self->SamePlayer()) {
        // Say a load began at generation 3, and the coach opened a room (4) and came back (5):
        // ShowRooms found the load still running, so the list is asked for here. It starts over
        // only if no room is held.
        Start(LoadRooms(self, self->_rooms.isEmpty()));
    }
}

void SocialPopup::RenderRooms() {
    _shownRooms.clear();
    QList<SocialRoomItem> rows;
    for (const std::shared_ptr<RoomDto>& room : _rooms) {
        if ((room->status == Archived) == _archives) {
            // Filled in step with rows, so that a clicked row number finds its room.
            _shownRooms.append(room);
            rows.append(SocialRoomItem::Room(*room));
        }
    }
    _roomRows.Set(rows);
    _roomCount = SocialPresentation::Count(int(rows.size())) + (_archives ? ArchivedSuffix : LiveSuffix);
    emit roomsChanged();
    SetEmpty(rows.isEmpty(), _archives ? NoArchivedRooms : NoLiveRooms);
}

void SocialPopup::FilterRooms(bool showArchives) {
    _archives = showArchives;
    RenderRooms();
}

void SocialPopup::OnMoreRoomsClicked() {
    Start(LoadRooms(this, false));
}

void SocialPopup::OnRoomClicked(int row) {
    if (row >= 0 && row < _shownRooms.size()) {
        Start(OpenRoom(this, _shownRooms.at(row), false));
    }
}

void SocialPopup::Failure(const std::exception_ptr& error, Action<> retry, const QString& key) {
    SetStatus(SocialPresentation::Error(error), true);
    SetRetry(std::move(retry));
    _failureOf = key;
    // Read back from the status line, to hold the words as they stand there.
    _failureText = Status();
}

void SocialPopup::SetEmpty(bool shown, const QString& text) {
    _emptyShown = shown;
    _emptyText = text;
    emit emptyChanged();
}
