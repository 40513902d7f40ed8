#pragma once

#include "chat/api/ChatRecords.h"
#include "platform/core/Strings.h"

/// A text message that the server has taken, by an author whose player id is "p-" and the name, written at
/// 10:05 UTC on the first of January 2024.
inline MessageDto SampleText(QString id, QString author, QString body) {
    return MessageDto{.id = id,
                      .messageSeq = 1,
                      .clientMessageId = u"c-"_s + id,
                      .authorPlayerId = u"p-"_s + author,
                      .authorName = author,
                      .kind = u"text"_s,
                      .body = std::move(body),
                      .createdAt = u"2024-01-01T10:05:00Z"_s};
}
