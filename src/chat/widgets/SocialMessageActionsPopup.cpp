/*
 * Decides which actions a message sheet offers by keeping or dropping their callbacks, and lets
 * one of them run. Setup filters the callbacks, the getters in the header report which are still
 * set, and a press goes through Choose, which hands the callback over to the closing of the popup.
 */
#include "chat/widgets/SocialMessageActionsPopup.h"

#include "chat/widgets/SocialPresentation.h"

namespace {

constexpr int ShortPreview = 56;
constexpr int LongPreview = 240;

QString AuthorOf(const MessageDto& message) {
    return message.authorName.isNull() ? SocialPresentation::UnnamedAuthor : message.authorName;
}

} // namespace

void SocialMessageActionsPopup::Setup(const MessageDto& message, bool mine, bool writable, Action<> reply,
                                      Action<> edit, Action<> remove, Action<> report) {
    const bool isRemoved = message.deleted || message.moderated;
    _reply = writable && !isRemoved ? std::move(reply) : Action<>();
    // Editing is narrower than deleting: a coach's own sticker can be deleted but not edited.
    _edit = writable && mine && !isRemoved && message.kind == u"text" ? std::move(edit) : Action<>();
    _remove = writable && mine && !isRemoved ? std::move(remove) : Action<>();
    _report = !mine && !isRemoved ? std::move(report) : Action<>();
    _preview = SocialPresentation::AsWritten(SocialPresentation::Snippet(message, 180));
    _previewHeight = ShortPreview;
    SetHeading(u"پیام "_s + SocialPresentation::AsWritten(AuthorOf(message)),
               u"چه کاری می‌خواهی انجام دهی؟"_s);
}

void SocialMessageActionsPopup::ShowReference(const MessageDto& message) {
    Setup(message, false, false, {}, {}, {}, {});
    // Setup has cut the preview to 180 characters, so the whole text is put back before SetHeading
    // emits the signal that the preview properties share.
    _preview = SocialPresentation::AsWritten(SocialPresentation::Snippet(message));
    _previewHeight = LongPreview;
    SetHeading(u"پیام مرجع"_s, SocialPresentation::AsWritten(AuthorOf(message)));
}

void SocialMessageActionsPopup::Choose(Action<>& action) {
    // The exchange runs only for a set action, so a press on an absent one doesn't use up the
    // single choice.
    if (!action || std::exchange(_chosen, true)) {
        return;
    }
    OnClosed(std::move(action));
    Close();
}
