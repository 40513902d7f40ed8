/*
 * Turns a message record into the flat row that the list binds to. Message fills the fields in an
 * order that matters, since later ones read earlier ones: removal decides the sticker and edited
 * flags, and the pending flag decides the metadata. SetQuote and ApplySticker complete a row
 * afterwards.
 */
#include "chat/widgets/SocialMessageItem.h"

#include "chat/widgets/SocialPresentation.h"
#include "foundation/profile/AvatarImageUrlResolver.h"

namespace {

const QString QuoteCaption = u"نمایش پیام پاسخ داده‌شده"_s;

QString AvatarUrlOf(const MessageDto& message, bool own, const QString& ownAvatarUrl) {
    if (own && !ownAvatarUrl.isEmpty()) {
        return ownAvatarUrl;
    }
    const QString url = message.authorAvatar
                            ? AvatarImageUrlResolver::Resolve(message.authorAvatar->code, message.authorAvatar->config)
                            : QString();
    // A message without an avatar, or with one that resolves to an empty address, gets the default
    // picture.
    return url.isEmpty() ? AvatarImageUrlResolver::Resolve(u"DEFAULT_AVATAR"_s, std::nullopt) : url;
}

/// A removed message that had been edited still says so, though it shows no marker.
QString MetadataOf(const SocialMessageItem& item, const MessageDto& message) {
    // A failed send says so in its colours; its words are those of every message that waits.
    if (item.isPending) {
        return u"در صف ارسال · لمس برای تلاش دوباره"_s;
    }
    const QString time = SocialPresentation::MessageTime(message.createdAt);
    return message.editedAt.isEmpty() ? time : u"ویرایش‌شده · "_s + time;
}

} // namespace

SocialMessageItem SocialMessageItem::Message(const MessageDto& message, bool own, const QString& ownAvatarUrl,
                                             bool failed) {
    SocialMessageItem item;
    item.key = message.id.isEmpty() ? message.clientMessageId : message.id;
    item.isSystem = message.kind == u"system";
    item.body = SocialPresentation::AsWritten(message.body.value_or(QString()));
    if (item.isSystem) {
        // System rows stop here, so their author, time and quote fields keep the defaults.
        return item;
    }
    item.isOwn = own;
    item.authorName = SocialPresentation::AsWritten(message.authorName);
    item.authorPlayerId = message.authorPlayerId;
    item.avatarUrl = AvatarUrlOf(message, own, ownAvatarUrl);
    item.isRemoved = message.deleted || message.moderated;
    if (item.isRemoved) {
        item.body = SocialPresentation::RemovedText;
    }
    item.isSticker = !item.isRemoved && message.kind == u"sticker";
    item.isEdited = !item.isRemoved && !message.editedAt.isEmpty();
    // Both conditions are needed: no sequence number of 1 or more yet, and an id from the device.
    // A record with neither is not pending, and then `failed` has no effect on it either.
    item.isPending = message.messageSeq < 1 && !message.clientMessageId.isEmpty();
    item.isFailed = item.isPending && failed;
    item.metadata = MetadataOf(item, message);
    item.replyToId = message.replyToId.value_or(QString());
    // Each row that gets this far starts with the caption, reply or not; replyToId tells whether
    // there is a quoted message.
    item.SetQuote({});
    return item;
}

void SocialMessageItem::ApplySticker(const StickerManifestDto& manifest) {
    // A removed sticker has isSticker false, so a manifest that arrives for it is ignored.
    if (isSticker) {
        stickerManifest = QVariant::fromValue(manifest);
    }
}

SocialMessageItem SocialMessageItem::DateRow(const QString& key, const QString& label) {
    SocialMessageItem item;
    item.key = key;
    item.isSystem = true;
    item.body = label;
    return item;
}

void SocialMessageItem::SetQuote(const QString& text) {
    quote = text.isEmpty() ? QuoteCaption : SocialPresentation::AsWritten(text);
}
