#pragma once

#include "chat/api/ChatRecords.h"
#include "chat/api/StickerRecords.h"

#include <QObject>
#include <QVariant>

/// One row of a room's conversation, as the message list shows it: a message's bubble, or a line of the room's own
/// (a system message, or the day of the messages below it). Its texts are ready for the label.
struct SocialMessageItem {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(bool isSystem MEMBER isSystem)
    Q_PROPERTY(bool isOwn MEMBER isOwn)
    Q_PROPERTY(QString authorName MEMBER authorName)
    Q_PROPERTY(QString authorPlayerId MEMBER authorPlayerId)
    Q_PROPERTY(QString avatarUrl MEMBER avatarUrl)
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(bool isRemoved MEMBER isRemoved)
    Q_PROPERTY(bool isSticker MEMBER isSticker)
    Q_PROPERTY(QVariant stickerManifest MEMBER stickerManifest)
    Q_PROPERTY(QString metadata MEMBER metadata)
    Q_PROPERTY(bool isEdited MEMBER isEdited)
    Q_PROPERTY(bool isPending MEMBER isPending)
    Q_PROPERTY(bool isFailed MEMBER isFailed)
    Q_PROPERTY(QString replyToId MEMBER replyToId)
    Q_PROPERTY(QString quote MEMBER quote)

public:
    /// `failed` marks a message that the server has not taken and whose last send failed.
    static SocialMessageItem Message(const MessageDto& message, bool own, const QString& ownAvatarUrl,
                                     bool failed = false);
    /// The line above the messages of a day.
    static SocialMessageItem DateRow(const QString& key, const QString& label);

    /// The quote block of a reply shows this; empty keeps its caption.
    void SetQuote(const QString& text);
    /// A sticker message's pictures, once their manifest is known.
    void ApplySticker(const StickerManifestDto& manifest);

    /// The message's id, or its device id until the server has taken it.
    QString key;
    bool isSystem = false;
    bool isOwn = false;
    QString authorName;
    /// Empty when the author can't be opened.
    QString authorPlayerId;
    QString avatarUrl;
    QString body;
    /// Deleted by its author or hidden by the moderators: the body says so, and the row can't be acted on.
    bool isRemoved = false;
    bool isSticker = false;
    /// The manifest of a sticker message, for the row's StickerAssetLoaderView; empty until it is known.
    QVariant stickerManifest;
    /// The time, and what became of the message.
    QString metadata;
    bool isEdited = false;
    bool isPending = false;
    bool isFailed = false;
    /// Not empty for a reply.
    QString replyToId;
    QString quote;
};
