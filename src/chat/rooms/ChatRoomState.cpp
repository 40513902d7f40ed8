/*
 * Merges history pages, live events and the coach's unsent messages into one ordered view of a
 * room. All of them end in Upsert, which decides by place, id and version what is kept. Only Reset
 * and Take move the cursor, and Take is called strictly in sequence: Apply takes the next event at
 * once, holds later ones in `gaps`, and drains those when the hole closes.
 */
#include "chat/rooms/ChatRoomState.h"

QList<MessageDto> ChatRoomState::Messages() const {
    QList<MessageDto> list;
    list.reserve(qsizetype(messages.size()) + pending.size());
    for (const auto& [seq, message] : messages) {
        list.append(message);
    }
    list.append(pending);
    return list;
}

void ChatRoomState::Reset(const QList<MessageDto>& history, qint64 watermark) {
    messages.clear();
    idSeq.clear();
    pending.clear();
    gaps.clear();
    eventCursor = std::max<qint64>(0, watermark);
    MergeHistory(history);
}

void ChatRoomState::MergeHistory(const QList<MessageDto>& history) {
    for (const MessageDto& message : history) {
        Upsert(message);
    }
}

bool ChatRoomState::Apply(const ChatEventDto& ev) {
    if (ev.eventSeq <= eventCursor) {
        return false;
    }
    if (ev.eventSeq == eventCursor + 1) {
        Take(ev);
        // With the cursor at 5 and events 7 and 8 held, event 6 moves it to 6, and this loop then
        // takes 7 and 8. Each event is moved out before its entry is erased, since Take reads it
        // afterwards.
        for (auto next = gaps.find(eventCursor + 1); next != gaps.end(); next = gaps.find(eventCursor + 1)) {
            const ChatEventDto buffered = std::move(next->second);
            gaps.erase(next);
            Take(buffered);
        }
        return true;
    }
    if (gaps.size() >= MaximumBufferedEvents) {
        gaps.clear();
        emit GapBufferOverflow();
    }
    // The first missing event is the next one, so the buffer covers the places after it.
    if (ev.eventSeq - eventCursor <= MaximumBufferedEvents + 1) {
        // At cursor 10 the places 12 to 267 can be held, 256 in all; 268 is reported below but not
        // kept. A repeated event overwrites its earlier copy.
        gaps.insert_or_assign(ev.eventSeq, ev);
    }
    emit GapDetected(eventCursor + 1, ev.eventSeq - 1);
    return false;
}

bool ChatRoomState::AddPending(const MessageDto& m) {
    // A message already pending gets through even when 32 are waiting, because it replaces its
    // entry instead of adding one.
    if (m.clientMessageId.isEmpty() ||
        (FindPending(m.clientMessageId) == pending.end() && pending.size() >= MaximumPendingMessages)) {
        return false;
    }
    Upsert(m);
    return true;
}

bool ChatRoomState::RemovePending(const QString& clientId) {
    return pending.removeIf([&](const MessageDto& m) { return m.clientMessageId == clientId; }) > 0;
}

bool ChatRoomState::ReconcilePending(const QString& clientId, const std::optional<MessageDto>& confirmed) {
    if (!confirmed) {
        return false;
    }
    // Removed by `clientId` here, as the confirmed copy may carry no `clientMessageId` for Upsert
    // to go by.
    if (const auto local = FindPending(clientId); local != pending.end()) {
        pending.erase(local);
    }
    Upsert(*confirmed);
    return true;
}

void ChatRoomState::Upsert(const MessageDto& m) {
    if (m.messageSeq > 0 && !m.clientMessageId.isEmpty()) {
        RemovePending(m.clientMessageId);
    }
    if (m.messageSeq <= 0) {
        if (m.clientMessageId.isEmpty()) {
            return;
        }
        if (const auto held = FindPending(m.clientMessageId); held == pending.end()) {
            pending.append(m);
        } else if (m.version >= held->version) {
            *held = m;
        }
        return;
    }
    // A message that moved leaves its old place.
    if (const auto place = idSeq.constFind(m.id); !m.id.isEmpty() && place != idSeq.cend() && *place != m.messageSeq) {
        Forget(messages.find(*place));
    }
    auto held = messages.find(m.messageSeq);
    if (held != messages.end()) {
        if (held->second.version > m.version) {
            return;
        }
        // The old entry has to go first: emplace leaves an existing key untouched, so the newer
        // copy would be lost. An equal version replaces the held one too.
        Forget(held);
    }
    messages.emplace(m.messageSeq, m);
    if (!m.id.isEmpty()) {
        idSeq.insert(m.id, m.messageSeq);
    }
    // The lowest places go first. With 101 to 300 held, a merged message at 100 is put in and
    // dropped again right here.
    while (messages.size() > MaximumCachedMessages) {
        Forget(messages.begin());
    }
}

void ChatRoomState::Forget(std::map<qint64, MessageDto>::iterator held) {
    if (const auto place = idSeq.constFind(held->second.id); place != idSeq.cend() && *place == held->first) {
        idSeq.erase(place);
    }
    messages.erase(held);
}

void ChatRoomState::Take(const ChatEventDto& ev) {
    if (ev.message) {
        Upsert(*ev.message);
    }
    // Moves on for an event without a message too, or the next event would look like one after a
    // hole.
    eventCursor = ev.eventSeq;
}

QList<MessageDto>::iterator ChatRoomState::FindPending(const QString& clientId) {
    return std::ranges::find(pending, clientId, &MessageDto::clientMessageId);
}
