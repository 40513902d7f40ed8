/*
 * Turns composer input and taps on messages into sends, edits and deletions, and keeps drafts, the
 * reply or edit context and the failure line in step with them. A new send goes through Queue,
 * which puts it in the room state and on the device, and then RetrySend posts it. Edits and
 * deletions merge the server's answer into the room state. These coroutines hold a QPointer to the
 * popup and shared pointers to the room or state they began with, because after an await the popup
 * may be gone or show another room. A failure is known by its key, so a later success removes only
 * its own.
 */
#include "chat/root/SocialBootstrap.h"
#include "chat/widgets/SocialConfirmPopup.h"
#include "chat/widgets/SocialMessageActionsPopup.h"
#include "chat/widgets/SocialPresentation.h"
#include "chat/window/IProfilePages.h"
#include "chat/window/SocialPopup.h"
#include "ui/popups/PopupManager.h"

#include <QUuid>

namespace {

using namespace SocialPresentation;

const QString SendCaption = u"ارسال"_s;
const QString SaveCaption = u"ثبت"_s;
const QString ProfileFailedText = u"پروفایل دریافت نشد؛ دوباره تلاش کن."_s;
constexpr int ReplySnippet = 55;

bool IsSystem(const MessageDto& message) {
    return message.kind == u"system";
}

// Messages hidden by moderation count as removed too, so CanActOn refuses a reply to them or an
// edit of them.
bool IsRemoved(const MessageDto& message) {
    return message.deleted || message.moderated;
}

QString AuthorOf(const MessageDto& message) {
    return message.authorName.isNull() ? UnnamedAuthor : message.authorName;
}

// The keys under which a failure on show is known: a send by its device id, an edit or a deletion by the message's id.
QString SendKey(const QString& clientMessageId) {
    return u"c:"_s + clientMessageId;
}

QString EditKey(const QString& messageId) {
    return u"e:"_s + messageId;
}

QString DeleteKey(const QString& messageId) {
    return u"d:"_s + messageId;
}

// Quotes share one fixed key, so opening one quote successfully also ends the failure left by
// another.
const QString QuoteKey = u"quote"_s;

// An exception_ptr can't be inspected directly, so the error is rethrown to reach its type and
// code. It must not be null, because rethrowing a null pointer is undefined.
bool IsWriteClosed(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const SocialApiException& refusal) {
        return refusal.Code() == u"chat_disabled" || refusal.Code() == u"writes_disabled";
    } catch (...) {
        return false;
    }
}

/// The room holds the server's copy of the send of that device id.
bool IsTaken(const ChatRoomState& state, const QString& clientMessageId) {
    return std::ranges::any_of(state.Messages(), [&](const MessageDto& held) {
        return held.messageSeq > 0 && held.clientMessageId == clientMessageId;
    });
}

// Lets Delete keep quiet about a failed request when the room already holds the message as
// deleted, for instance because the deletion went through and only its answer was lost.
bool IsDeleted(const ChatRoomState& state, const QString& id) {
    return std::ranges::any_of(state.Messages(), [&](const MessageDto& held) { return held.id == id && held.deleted; });
}

/// Replaces the message of that id, if the list holds one.
void ReplaceById(std::optional<QList<MessageDto>>& list, const MessageDto& answer) {
    // Without an older window the rows are drawn from the room state, into which the caller has
    // already merged the answer.
    if (!list) {
        return;
    }
    for (MessageDto& held : *list) {
        if (held.id == answer.id) {
            held = answer;
            return;
        }
    }
}

} // namespace

// Derives the composer's whole visible state from the room, the right to write, the typed text and
// the edit in flight. Call it after changing one of these, or the send button and the notice stay
// as they were.
void SocialPopup::UpdateComposer() {
    const bool writable = CanWrite();
    _composerShown = _room != nullptr;
    _archiveNoticeShown = _room && !writable;
    _inputEnabled = writable;
    // An edit on its way keeps send off: a second one would carry the version that the first has just replaced.
    _canSend = writable && !_editing && !_composerText.trimmed().isEmpty();
    // The order of the cases decides which notice wins: an archived room says so even when the
    // capability check failed, and a failed check comes before a loaded one.
    if (_room && _room->status == u"archived") {
        _archiveNoticeText = u"آرشیو لیگ • فقط خواندنی"_s;
    } else if (_capabilitiesFailed) {
        _archiveNoticeText = u"بررسی امکان ارسال فعلاً در دسترس نیست."_s;
    } else if (_capabilitiesLoaded) {
        _archiveNoticeText = u"گفت‌وگو فعلاً فقط خواندنی است."_s;
    } else {
        _archiveNoticeText = u"در حال بررسی امکان ارسال پیام…"_s;
    }
    emit composerChanged();
}

// Drops the reply or edit but leaves the typed text alone. It doesn't recompute _canSend either,
// so callers that change the text or the right to write also call UpdateComposer.
void SocialPopup::ClearContext() {
    EndEdit();
    _replyTarget.reset();
    _contextShown = false;
    _contextText.clear();
    _sendLabel = SendCaption;
    emit composerChanged();
}

void SocialPopup::CancelContext() {
    // The draft comes back before ClearContext, which empties _editTarget and with it the sign
    // that an edit was open. Cancelling a reply skips this step, so the text typed for it stays.
    if (_editTarget && _room) {
        SetComposerText(_drafts.value(_room->id));
    }
    ClearContext();
    UpdateComposer();
}

// The draft is filed under the current room's id, so this has to run before _room changes.
void SocialPopup::SaveDraft() {
    // What the coach types while editing belongs to the message, not to the room.
    if (_page == Pages::Chat && _room && !_editTarget) {
        _drafts.insert(_room->id, _composerText);
    }
}

bool SocialPopup::CanActOn(const MessageDto& message) const {
    return !IsSystem(message) && CanWrite() && !IsRemoved(message);
}

void SocialPopup::Reply(const MessageDto& message) {
    if (!CanActOn(message)) {
        return;
    }
    EndEdit();
    _replyTarget = message;
    _contextShown = true;
    _contextText = u"پاسخ به "_s + AsWritten(AuthorOf(message)) + u" • "_s + AsWritten(Snippet(message, ReplySnippet));
    _sendLabel = SendCaption;
    emit composerChanged();
    emit composerFocusRequested();
}

void SocialPopup::Edit(const MessageDto& message) {
    if (!CanActOn(message)) {
        return;
    }
    // Going straight from one edit to another must not overwrite the room's draft with the text of
    // the first message, so the draft is stored only when no edit is open.
    if (!_editTarget) {
        _drafts.insert(_room->id, _composerText);
    }
    // Has to come before _editTarget is replaced, because the key of the old edit's failure is
    // built from the old id.
    EndEdit();
    _replyTarget.reset();
    _editTarget = message;
    _contextShown = true;
    _contextText = u"ویرایش پیام خودت"_s;
    _sendLabel = SaveCaption;
    SetComposerText(message.body.value_or(QString()));
    UpdateComposer();
    emit composerFocusRequested();
}

// Empties _editTarget and takes down the failure of that edit, if it is the one on show. The
// exchange hands over the old message, whose id is still needed for the key.
void SocialPopup::EndEdit() {
    if (_editTarget) {
        EndFailureOf(EditKey(std::exchange(_editTarget, std::nullopt)->id));
    }
}

void SocialPopup::Actions(const MessageDto& message) {
    if (IsSystem(message)) {
        return;
    }
    // Without a positive sequence the message is still a pending send, so a tap sends it again
    // under the same device id. RetrySend ignores the tap while that send is already on its way.
    if (message.messageSeq <= 0) {
        Start(RetrySend(this, message, _state));
        return;
    }
    const QPointer<SocialPopup> self(this);
    // Builds the sheet's callbacks from a method pointer. Each holds its own copy of the message
    // and a guarded pointer, so a choice made after the popup has gone does nothing.
    const auto then = [self, message](void (SocialPopup::*action)(const MessageDto&)) {
        return [self, message, action] {
            if (self) {
                (self->*action)(message);
            }
        };
    };
    // The report names the version that the coach saw as the sheet opened.
    const auto report = [id = message.id, version = message.version] {
        if (const auto* root = ServiceLocator::TryFind<SocialBootstrap>()) {
            root->ReportMessage(id, version);
        }
    };
    PopupManager::Show<SocialMessageActionsPopup>(message, message.authorPlayerId == _accountId, CanWrite(),
                                                  then(&SocialPopup::Reply), then(&SocialPopup::Edit),
                                                  then(&SocialPopup::ConfirmDelete), report);
}

void SocialPopup::OnComposerEdited(const QString& text) {
    _composerText = text;
    UpdateComposer();
}

void SocialPopup::OnSendClicked() {
    Start(Send(this));
}

// Serves both new messages and edits, told apart by _editTarget. The conditions behind _canSend
// are checked again because the retry of a failed edit comes here without passing the button.
Task<> SocialPopup::Send(QPointer<SocialPopup> self) {
    if (!self || !self->CanWrite() || self->_editing || self->_composerText.trimmed().isEmpty()) {
        co_return;
    }
    const std::shared_ptr<RoomDto> room = self->_room;
    const std::shared_ptr<ChatRoomState> state = self->_state;
    const QString text = self->_composerText.trimmed();
    if (!self->_editTarget) {
        // The device id is made once, here, and stays the same through every retry. It ties
        // together the pending row, the stored copy, the failure key and the server's copy.
        const MessageDto message{
            .roomId = room->id,
            .clientMessageId = QUuid::createUuid().toString(QUuid::WithoutBraces),
            .authorPlayerId = self->_accountId,
            .authorName = u"شما"_s,
            .kind = u"text"_s,
            .body = text,
            .replyToId = self->_replyTarget ? std::optional(self->_replyTarget->id) : std::nullopt,
        };
        // When queueing fails, the text, draft and reply context are still untouched, so the coach
        // can press send again.
        if (!self->Queue(message, *state)) {
            co_return;
        }
        // Emptied before anything is awaited, so that a second press finds nothing to send.
        self->SetComposerText({});
        self->_drafts.remove(room->id);
        self->ClearContext();
        // RenderMessages draws the older window while one is set, and the new row is only in the
        // room state, so the return to the latest messages comes first.
        self->ReturnToLatest();
        self->RenderMessages(true);
        self->UpdateComposer();
        co_await RetrySend(self, message, state);
        co_return;
    }

    // A copy, since the coach may cancel this edit or open another one while the request is
    // awaited.
    const MessageDto editing = *self->_editTarget;
    self->_editing = true;
    self->UpdateComposer();
    std::exception_ptr failure;
    try {
        // The version that the coach saw is the one that the server must still hold.
        const MessageDto answer = co_await self->_api->EditAsync(room->id, editing.id, text, editing.version);
        // Goes into the state that the edit started with, even if the popup has since closed or
        // changed rooms. Only the steps on the popup itself need the checks that follow.
        state->MergeHistory({answer});
        if (self && self->Alive() && self->_room == room) {
            ReplaceById(self->_olderWindow, answer);
            self->EndFailureOf(EditKey(editing.id));
            // If another edit was opened meanwhile, its text is in the composer and must not be
            // replaced by the draft.
            if (self->_editTarget && self->_editTarget->id == editing.id) {
                self->CancelContext();
            }
            self->RenderMessages(false);
        }
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (failure && self && self->Alive() && self->_room == room) {
        // Its retry belongs to this edit alone: once the coach has left it, a tap must not send the draft that came
        // back.
        self->ShowMutationFailure(EditKey(editing.id), failure, [self, id = editing.id] {
            if (self && self->_editTarget && self->_editTarget->id == id) {
                Start(Send(self));
            }
        });
    }
    // There is no room check here: _editing belongs to the popup, and leaving it set after a room
    // change would keep send off in the new room.
    if (self && self->Alive()) {
        self->_editing = false;
        self->UpdateComposer();
    }
}

// Returns true only when the message is both in the room state and on the device. It is added
// first because the list to save is read back from the state, and a failed save takes it out
// again. Without a store it fails as well, so no message is sent that the device doesn't hold.
bool SocialPopup::Queue(const MessageDto& message, ChatRoomState& target) {
    if (!target.AddPending(message)) {
        SetStatus(
            u"صف پیام‌ها پر شده؛ ابتدا ارسال پیام‌های قبلی را دوباره امتحان کن."_s,
            true);
        return false;
    }
    // Save receives all of the room's pending sends, not just the new one. With sequences 41, 42,
    // 0 and 0 in the room, the last two are saved.
    QList<MessageDto> pending = target.Messages();
    pending.removeIf([](const MessageDto& held) { return held.messageSeq > 0; });
    // A message shows as queued only once it is on the device too.
    if (_pendingStore && _pendingStore->Save(_accountId, message.roomId, pending)) {
        return true;
    }
    target.RemovePending(message.clientMessageId);
    SetStatus(u"پیام روی دستگاه ذخیره نشد. دوباره تلاش کن."_s, true);
    return false;
}

// Posts a pending message, for the first time or again. Message and target are taken by value, so
// they last across the await whatever the caller does with its own. An id in _sending stops a
// second request for the same message, and the early return leaves the mark of the running one in
// place.
Task<> SocialPopup::RetrySend(QPointer<SocialPopup> self, MessageDto message, std::shared_ptr<ChatRoomState> target) {
    const QString id = message.clientMessageId;
    if (!self || !self->CanWrite() || self->_sending.contains(id)) {
        co_return;
    }
    self->_sending.insert(id);
    // The answer is kept for the player who sent it, even once the window has gone.
    const QString owner = self->_accountId;
    const std::optional<PendingMessageStore> store = self->_pendingStore;
    std::exception_ptr failure;
    try {
        const std::optional<MessageDto> confirmed = co_await self->_api->SendAsync(
            message.roomId, id, message.kind, message.body, message.stickerId, message.replyToId);
        target->ReconcilePending(id, confirmed);
        // The stored copy goes only after the server has answered, so a send that fails stays on
        // the device for RestorePending to bring back.
        if (store) {
            store->Remove(owner, message.roomId, id);
        }
        if (self && self->Alive()) {
            self->Delivered(id);
            // The failure is ended by device id whichever room is open, but the rows are drawn
            // again only if they show the state this send belongs to.
            if (self->_state == target) {
                self->RenderMessages(self->AtBottom());
            }
        }
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    // The socket may have brought the server's copy of a send whose answer went astray.
    if (failure && self && self->Alive() && self->_state == target && !IsTaken(*target, id)) {
        self->_failedSends.insert(id);
        self->ShowMutationFailure(SendKey(id), failure, [self, message, target] {
            if (self) {
                Start(RetrySend(self, message, target));
            }
        });
        // Its row says that it failed.
        self->RenderMessages(self->AtBottom());
    }
    if (self) {
        self->_sending.remove(id);
    }
}

// Brings the stored sends back into the room as pending rows. A send whose server copy is in
// target is skipped, so the history has to be there first: with a and b stored and a held at
// sequence 12, only b is added.
void SocialPopup::RestorePending(ChatRoomState& target, const QString& roomId) {
    if (!_pendingStore) {
        return;
    }
    QSet<QString> confirmed;
    for (const MessageDto& held : target.Messages()) {
        if (held.messageSeq > 0) {
            confirmed.insert(held.clientMessageId);
        }
    }
    // They wait for the coach's tap: nothing is sent by itself.
    for (const MessageDto& stored : _pendingStore->Load(_accountId, roomId)) {
        if (!confirmed.contains(stored.clientMessageId)) {
            target.AddPending(stored);
        }
    }
}

// Clears the traces of sends that the server is now known to hold: the failed mark, the failure on
// show and the stored copy. This covers sends whose own request never got its answer.
void SocialPopup::RemoveConfirmedPending(ChatRoomState& target, const QString& roomId) {
    if (!_pendingStore) {
        return;
    }
    QSet<QString> confirmed;
    for (const MessageDto& held : target.Messages()) {
        // A message without a device id matches no stored send, so an empty id is kept out of the
        // set.
        if (held.messageSeq > 0 && !held.clientMessageId.isEmpty()) {
            confirmed.insert(held.clientMessageId);
            Delivered(held.clientMessageId);
        }
    }
    // The file is read once, and written only for the sends that it still holds.
    for (const MessageDto& stored : _pendingStore->Load(_accountId, roomId)) {
        if (confirmed.contains(stored.clientMessageId)) {
            _pendingStore->Remove(_accountId, roomId, stored.clientMessageId);
        }
    }
}

void SocialPopup::ConfirmDelete(const MessageDto& message) {
    if (IsSystem(message) || !CanWrite()) {
        return;
    }
    const QPointer<SocialPopup> self(this);
    PopupManager::Show<SocialConfirmPopup>(
        u"حذف پیام"_s,
        u"پیام از گفت‌وگو پنهان می‌شود و جای آن «پیام حذف شد» می‌ماند."_s,
        u"حذف پیام"_s, [self, message] {
            if (self) {
                Start(Delete(self, message));
            }
        });
}

// Repeats the checks of ConfirmDelete, since the right to write can change while the confirmation
// is open, and a retry comes straight here.
Task<> SocialPopup::Delete(QPointer<SocialPopup> self, MessageDto message) {
    if (!self || IsSystem(message) || !self->CanWrite()) {
        co_return;
    }
    const std::shared_ptr<RoomDto> room = self->_room;
    const std::shared_ptr<ChatRoomState> state = self->_state;
    std::exception_ptr failure;
    try {
        const MessageDto answer = co_await self->_api->DeleteAsync(room->id, message.id);
        state->MergeHistory({answer});
        if (self && self->Alive() && self->_room == room) {
            ReplaceById(self->_olderWindow, answer);
            self->EndFailureOf(DeleteKey(message.id));
            const auto isDeleted = [&](const std::optional<MessageDto>& target) {
                return target && target->id == message.id;
            };
            // A reply to the deleted message, or an edit of it, has lost its target, so the
            // context closes with it.
            if (isDeleted(self->_replyTarget) || isDeleted(self->_editTarget)) {
                self->ClearContext();
            }
            self->RenderMessages(false);
        }
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (failure && self && self->Alive() && self->_room == room && !IsDeleted(*state, message.id)) {
        self->ShowMutationFailure(DeleteKey(message.id), failure, [self, message] {
            if (self) {
                Start(Delete(self, message));
            }
        });
    }
}

// Sends ordinary errors on to Failure with their retry. A refusal because writing is closed
// instead locks the composer and drops the retry.
void SocialPopup::MutationFailure(const std::exception_ptr& error, Action<> retry) {
    if (!IsWriteClosed(error)) {
        Failure(error, std::move(retry));
        return;
    }
    // The server has closed writing: nothing to try again until it opens.
    _canWrite = false;
    _capabilitiesLoaded = true;
    UpdateComposer();
    _failureOf.clear();
    SetStatus(ErrorText::WritesDisabled, true);
    SetRetry({});
}

// The key is stored last because MutationFailure clears it when writing is closed. The status text
// is read back at that point, so EndFailureOf can later tell whether the line still shows this
// failure.
void SocialPopup::ShowMutationFailure(const QString& key, const std::exception_ptr& error, Action<> retry) {
    MutationFailure(error, std::move(retry));
    _failureOf = key;
    _failureText = Status();
}

// Takes down a failure only if it is still the one on show. If the send c:a fails and then the
// deletion d:5 does, a later success of c:a leaves the words and retry of d:5 alone.
void SocialPopup::EndFailureOf(const QString& key) {
    // Another failure, or a page change, may have taken its place since; that one stays.
    if (_failureOf != key) {
        return;
    }
    _failureOf.clear();
    SetRetry({});
    // The connection's news may have taken the status line meanwhile.
    if (IsError() && Status() == _failureText) {
        SetStatus({}, false);
    }
}

void SocialPopup::Delivered(const QString& clientMessageId) {
    _failedSends.remove(clientMessageId);
    EndFailureOf(SendKey(clientMessageId));
}

void SocialPopup::Deleted(const QString& messageId) {
    EndFailureOf(DeleteKey(messageId));
}

void SocialPopup::OpenQuote(const QString& id) {
    Start(OpenQuoteAsync(this, id));
}

Task<> SocialPopup::OpenQuoteAsync(QPointer<SocialPopup> self, QString id) {
    if (!self->_room) {
        co_return;
    }
    // Noted before the await, so that an answer or error from a request that is no longer current
    // is dropped.
    const int request = self->_generation;
    try {
        // Always the server's copy: the room may hold an older one, or none.
        const MessageDto message = co_await self->_api->GetMessageAsync(self->_room->id, id);
        if (self && self->Current(request)) {
            self->EndFailureOf(QuoteKey);
            if (auto* viewer = PopupManager::Show<SocialMessageActionsPopup>()) {
                viewer->ShowReference(message);
            }
        }
    } catch (const std::exception&) {
        if (self && self->Current(request)) {
            self->Failure(
                std::current_exception(),
                [self, id] {
                    if (self) {
                        self->OpenQuote(id);
                    }
                },
                QuoteKey);
        }
    }
}

// Does nothing for an empty id or when no IProfilePages is registered. Both callbacks check that
// the popup and the request are still current, and the profile is not shown while the popup is
// paused.
void SocialPopup::OpenProfile(const QString& id) {
    IProfilePages* pages = ServiceLocator::TryFind<IProfilePages>();
    if (id.isEmpty() || !pages) {
        return;
    }
    const QPointer<SocialPopup> self(this);
    const int request = _generation;
    pages->Read(
        id, id == _accountId,
        [self, request](const Action<>& show) {
            if (self && self->Current(request) && !self->IsPaused()) {
                // This failure has no key, so it is recognised by its text, and any other status
                // stays.
                if (self->Status() == ProfileFailedText) {
                    self->SetStatus({}, false);
                }
                show();
            }
        },
        [self, request](const QString&) {
            if (self && self->Current(request)) {
                self->SetStatus(ProfileFailedText, true);
            }
        });
}
