/*
 * Builds the chat rows from the room state, or from the older window while one is set, and keeps
 * the scroll position, history buttons and read marking in step. Clicks come back as row keys,
 * which are looked up among the messages last rendered.
 */
#include "chat/widgets/SocialPresentation.h"
#include "chat/window/SocialPopup.h"
#include "foundation/store/DataManager.h"
#include "foundation/store/Keys.h"
#include "platform/time/Clock.h"

namespace {

const QString NoMessages = u"اولین پیام این لیگ را تو بفرست."_s;
constexpr int QuoteSnippet = 90;

} // namespace

// The device id comes first so that a row keeps its key when the server's copy replaces the
// pending one.
QString SocialPopup::MessageKey(const MessageDto& message) {
    return message.clientMessageId.isEmpty() ? u"m:"_s + message.id : u"c:"_s + message.clientMessageId;
}

// Position 0 is the newest message. An older window never counts as the bottom, however far down
// it is scrolled.
bool SocialPopup::AtBottom() const {
    return _page == Pages::Chat && !_olderWindow && _scrollPosition <= BottomThreshold;
}

void SocialPopup::RenderMessages(bool bottom) {
    if (!_state || _page != Pages::Chat) {
        return;
    }
    const QList<MessageDto> held = _state->Messages();
    const QList<MessageDto>& source = _olderWindow ? *_olderWindow : held;
    // Keeps the newest end of the list: with a limit of 100, a list of 250 starts at index 150.
    _shownMessages = source.mid(std::max<qsizetype>(0, source.size() - RenderedMessages));
    if (!_olderWindow) {
        qint64 oldest = 0;
        for (const MessageDto& message : _shownMessages) {
            if (message.messageSeq > 0 && (oldest == 0 || message.messageSeq < oldest)) {
                oldest = message.messageSeq;
            }
        }
        // Zero means nothing older to load and hides the button. An oldest sequence of 1, or no
        // confirmed message, gives 0, while 40 gives 40.
        _beforeMessage = _latestBeforeMessage = oldest < 2 ? 0 : oldest;
    }

    const QDate today = Clock::UtcNow().ToLocal().date();
    const QString ownAvatar = DataManager::Get<AvatarUrl>();
    QList<SocialMessageItem> rows;
    std::optional<QDate> previous;
    for (qsizetype at = 0; at < _shownMessages.size(); ++at) {
        const MessageDto& message = _shownMessages.at(at);
        const QString key = MessageKey(message);
        const std::optional<QDate> date = SocialPresentation::MessageDate(message.createdAt);
        if (date && (at == 0 || !previous || *previous != *date)) {
            rows.append(SocialMessageItem::DateRow(u"d:"_s + key, SocialPresentation::MessageDateLabel(*date, today)));
        }
        // A message without a date empties this, so the next dated one gets a date row even on the
        // same day.
        previous = date;
        SocialMessageItem row = SocialMessageItem::Message(message, message.authorPlayerId == _accountId, ownAvatar,
                                                           _failedSends.contains(message.clientMessageId));
        row.key = key;
        if (const QString replyTo = message.replyToId.value_or(QString()); !replyTo.isEmpty()) {
            // Searches all held messages, so a quote can name one that is outside the rendered
            // slice.
            const auto quoted = std::ranges::find(held, replyTo, &MessageDto::id);
            if (quoted != held.end()) {
                // A coach whose name is empty keeps it; only one without a name is called a coach.
                const QString author =
                    quoted->authorName.isNull() ? SocialPresentation::UnnamedAuthor : quoted->authorName;
                row.SetQuote(author + u'\n' + SocialPresentation::Snippet(*quoted, QuoteSnippet));
            }
        }
        if (row.isSticker) {
            BindSticker(row, message);
        }
        rows.append(row);
    }
    // Rows are built oldest first, each date ahead of its messages, then turned round so that the
    // newest is first.
    std::ranges::reverse(rows);
    _messageRows.Set(rows);

    if (bottom) {
        ScrollTo(0);
    }
    _olderShown = _beforeMessage > 0;
    _newestShown = !(bottom && !_olderWindow);
    emit historyChanged();
    SetEmpty(_shownMessages.isEmpty(), NoMessages);
    TryMarkRead();
}

void SocialPopup::ShowNewest(bool shown) {
    if (_newestShown != shown) {
        _newestShown = shown;
        emit historyChanged();
    }
}

void SocialPopup::ScrollTo(qreal position) {
    _scrollPosition = position;
    emit scrollRequested(position);
}

// The pointer is valid only until the next render replaces _shownMessages, so OnMessageClicked
// passes on a copy.
const MessageDto* SocialPopup::ShownMessage(const QString& key) const {
    const auto shown = std::ranges::find(_shownMessages, key, &SocialPopup::MessageKey);
    return shown == _shownMessages.end() ? nullptr : &*shown;
}

void SocialPopup::OnOlderClicked() {
    Start(LoadOlder(this));
}

void SocialPopup::OnNewestClicked() {
    ReturnToLatest();
    RenderMessages(true);
}

void SocialPopup::OnScrolled(qreal position) {
    _scrollPosition = position;
    ShowNewest(!AtBottom());
    TryMarkRead();
}

void SocialPopup::OnMessageClicked(const QString& key) {
    if (const MessageDto* message = ShownMessage(key)) {
        Actions(MessageDto(*message));
    }
}
