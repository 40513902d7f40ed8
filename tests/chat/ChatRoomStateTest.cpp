/*
 * Checks how a room's state merges copies of messages from pages, events and the device's own
 * sends, and how its event cursor moves. Server messages are kept by sequence number and pending
 * ones by client id, and a version decides between copies. An event applies only when it is next
 * after the cursor; a later one is reported as a gap and may be held until the hole is filled. The
 * helpers turn messages and signals into short texts, so that the tests compare whole results at
 * once.
 */
#include "chat/rooms/ChatRoomState.h"

#include "support/Testing.h"

namespace {

/// A copy of a message, told apart from other copies by its body.
MessageDto Message(qint64 seq, const QString& id, int version, const QString& body, const QString& clientId = {}) {
    return {.id = id, .messageSeq = seq, .version = version, .clientMessageId = clientId, .body = body};
}

MessageDto Pending(const QString& clientId, int version, const QString& body) {
    // Sequence number 0 with a client id is what makes a message pending; the server's id stays
    // empty.
    return Message(0, {}, version, body, clientId);
}

// An event without a message still counts: it moves the cursor and changes nothing else.
ChatEventDto Event(qint64 seq, std::optional<MessageDto> message = std::nullopt) {
    return {.type = u"chat.message.created"_s, .eventSeq = seq, .message = std::move(message)};
}

/// "seq:body" of each server message, then "~body" of each pending one.
QString Shown(const ChatRoomState& state) {
    QStringList shown;
    // The order is the one that `Messages` gives, so the text checks the sorting too. Each body is
    // read without a check, so a message in these tests needs one.
    for (const MessageDto& m : state.Messages()) {
        shown.append(m.messageSeq > 0 ? u"%1:%2"_s.arg(m.messageSeq).arg(*m.body) : u"~"_s + *m.body);
    }
    return shown.join(u' ');
}

/// What the state reported, in order.
struct Reports {
    // Only signals sent after this point are noted, so a test can fill the state first and listen
    // afterwards.
    explicit Reports(ChatRoomState& state) {
        QObject::connect(&state, &ChatRoomState::GapDetected,
                         [this](qint64 first, qint64 last) { lines.append(u"gap %1-%2"_s.arg(first).arg(last)); });
        QObject::connect(&state, &ChatRoomState::GapBufferOverflow, [this] { lines.append(u"overflow"_s); });
    }

    // Empties the list as it hands it over, so each call gives just the reports since the one
    // before.
    QStringList Take() { return std::exchange(lines, {}); }

    QStringList lines;
};

TEST(ChatRoomState, MergesEachCopyByItsPlaceAndVersion) {
    // Order within a list matters, as the copies are merged one after another. In the case ending
    // in "5:b 6:a again", b takes place 5 from a; when a comes again at 6, the state must no
    // longer link a with place 5, or it would remove b.
    const struct {
        const char* why;
        QList<MessageDto> merged;
        QString shown;
    } cases[] = {
        {"a message that moved keeps only its last place",
         {Message(5, u"a"_s, 1, u"old"_s), Message(7, u"a"_s, 1, u"moved"_s)},
         u"7:moved"_s},
        {"a lower version is passed over, an equal one replaces",
         {Message(10, u"a"_s, 3, u"v3"_s), Message(10, u"a"_s, 2, u"v2"_s)},
         u"10:v3"_s},
        {"", {Message(10, u"a"_s, 3, u"v3"_s), Message(10, u"a"_s, 3, u"again"_s)}, u"10:again"_s},
        {"a moved copy that its new place refuses still leaves the old one",
         {Message(5, u"a"_s, 1, u"a"_s), Message(7, u"b"_s, 3, u"b"_s), Message(7, u"a"_s, 1, u"a moved"_s)},
         u"7:b"_s},
        {"the message that took another's place stays when that one comes again elsewhere",
         {Message(5, u"a"_s, 1, u"a"_s), Message(5, u"b"_s, 1, u"b"_s), Message(6, u"a"_s, 1, u"a again"_s)},
         u"5:b 6:a again"_s},
        {"messages without an id are kept by their place",
         {Message(4, {}, 1, u"x"_s), Message(3, {}, 1, u"y"_s)},
         u"3:y 4:x"_s},
        {"the server's copy takes the place of the pending one",
         {Pending(u"c1"_s, 1, u"mine"_s), Pending(u"c2"_s, 1, u"other"_s), Message(4, u"m"_s, 1, u"taken"_s, u"c1"_s)},
         u"4:taken ~other"_s},
        {"a pending copy of an equal or higher version replaces the pending one, a lower one doesn't",
         {Pending(u"c1"_s, 2, u"v2"_s), Pending(u"c1"_s, 1, u"v1"_s)},
         u"~v2"_s},
        {"", {Pending(u"c1"_s, 2, u"v2"_s), Pending(u"c1"_s, 2, u"edited"_s)}, u"~edited"_s},
        {"a message neither placed nor pending is passed over",
         {Message(0, u"x"_s, 1, u"nowhere"_s), Message(-3, {}, 1, u"below"_s)},
         u""_s},
    };
    for (const auto& [why, merged, shown] : cases) {
        // A new state for each case. Merging history must leave the event cursor alone, so it
        // stays at 0.
        ChatRoomState state;
        state.MergeHistory(merged);
        EXPECT_EQ(Shown(state), shown) << why;
        EXPECT_EQ(state.Cursor(), 0) << why;
    }
}

TEST(ChatRoomState, KeepsTheNewestTwoHundredMessages) {
    QList<MessageDto> page;
    // One message more than the 200 kept, so number 1 is dropped.
    for (int seq = 1; seq <= 201; ++seq) {
        page.append(Message(seq, u"m%1"_s.arg(seq), 1, QString::number(seq)));
    }
    ChatRoomState state;
    state.MergeHistory(page);
    // A copy of the forgotten message comes back as a new one; one older than all the rest goes at once.
    state.MergeHistory({Message(300, u"m1"_s, 1, u"back"_s), Message(1, u"old"_s, 1, u"too old"_s)});

    // Message 300 pushed out number 2, and "too old" at place 1 didn't stay. That leaves 3 to 201,
    // which are 199 messages, and 300 as the last; index 198 is therefore 201.
    const QList<MessageDto> messages = state.Messages();
    ASSERT_EQ(messages.size(), ChatRoomState::MaximumCachedMessages);
    EXPECT_EQ(messages.front().messageSeq, 3);
    EXPECT_EQ(messages[198].messageSeq, 201);
    EXPECT_EQ(*messages.back().body, u"back"_s);
}

TEST(ChatRoomState, AppliesEventsInOrderAndFillsAHoleFromItsBuffer) {
    ChatRoomState state;
    Reports reports(state);
    // The cursor starts at 5, so 6 is the next event that can apply.
    state.Seed({Message(1, u"a"_s, 1, u"first"_s)}, 5);

    // Event 5 is already behind the cursor, so its message is ignored without a report. Event 8 is
    // held back, its second copy replaces the first, and each arrival reports the hole again.
    EXPECT_FALSE(state.Apply(Event(5, Message(2, u"b"_s, 1, u"seen"_s))));
    EXPECT_FALSE(state.Apply(Event(8, Message(3, u"c"_s, 1, u"early"_s))));
    EXPECT_FALSE(state.Apply(Event(8, Message(3, u"c"_s, 2, u"early again"_s))));
    EXPECT_EQ(reports.Take(), QStringList({u"gap 6-7"_s, u"gap 6-7"_s}));
    EXPECT_EQ(Shown(state), u"1:first"_s);

    EXPECT_TRUE(state.Apply(Event(6)));
    EXPECT_EQ(state.Cursor(), 6);
    // Event 7 closes the hole, and the held event 8 follows in the same call: the cursor goes from
    // 6 to 8, and message 3 appears in its second version.
    EXPECT_TRUE(state.Apply(Event(7, Message(1, u"a"_s, 2, u"edited"_s))));
    EXPECT_EQ(state.Cursor(), 8);
    EXPECT_EQ(Shown(state), u"1:edited 3:early again"_s);
    EXPECT_FALSE(state.Apply(Event(8)));
    EXPECT_THAT(reports.Take(), testing::IsEmpty());
}

TEST(ChatRoomState, BuffersOnlyTheEventsThatItsWindowCovers) {
    ChatRoomState state;
    Reports reports(state);
    // From cursor 0 the window ends at 257. Events 300 and 258 are reported as gaps but not held;
    // 257 is.
    state.Apply(Event(300));
    state.Apply(Event(258));
    state.Apply(Event(257));
    EXPECT_EQ(reports.Take(), QStringList({u"gap 1-299"_s, u"gap 1-257"_s, u"gap 1-256"_s}));

    for (int seq = 1; seq <= 256; ++seq) {
        state.Apply(Event(seq));
    }
    // Applying 256 brings in the held 257 and stops there; had 258 been held, the cursor would be
    // one further. Likewise it ends at 299 below, as 300 was not kept.
    EXPECT_EQ(state.Cursor(), 257);
    for (int seq = 258; seq < 300; ++seq) {
        state.Apply(Event(seq));
    }
    EXPECT_EQ(state.Cursor(), 299);
}

TEST(ChatRoomState, LetsAFullBufferGoAndStartsItAgain) {
    ChatRoomState state;
    // Events 2 to 257 are 256 held events, which fill the buffer while event 1 is still lacking.
    for (int seq = 2; seq <= 257; ++seq) {
        state.Apply(Event(seq));
    }
    Reports reports(state);
    // Even a second copy of a held event overflows a full buffer. The buffer is emptied, the
    // overflow is reported before the gap, and event 3 is then held alone.
    EXPECT_FALSE(state.Apply(Event(3)));
    EXPECT_EQ(reports.Take(), QStringList({u"overflow"_s, u"gap 1-2"_s}));

    state.Apply(Event(1));
    state.Apply(Event(2));
    // Only event 3 was waiting after 2; had the old buffer stayed, the cursor would have run on to
    // 257.
    EXPECT_EQ(state.Cursor(), 3);
}

TEST(ChatRoomState, ResetStartsFromThePageAndForgetsTheRest) {
    ChatRoomState state;
    state.MergeHistory({Message(1, u"a"_s, 1, u"gone"_s)});
    state.AddPending(Pending(u"c1"_s, 1, u"mine"_s));
    state.Apply(Event(3, Message(2, u"b"_s, 1, u"held back"_s)));

    // A negative cursor is taken as 0, so event 1 is next again.
    state.Reset({Message(9, u"z"_s, 1, u"fresh"_s)}, -4);
    EXPECT_EQ(state.Cursor(), 0);
    EXPECT_EQ(state.PendingCount(), 0);
    EXPECT_TRUE(state.Apply(Event(1)));
    EXPECT_TRUE(state.Apply(Event(2)));
    // The cursor stops at 2 because the event 3 held before the reset is gone, along with its
    // message.
    EXPECT_EQ(state.Cursor(), 2);
    EXPECT_EQ(Shown(state), u"9:fresh"_s);
}

TEST(ChatRoomState, TakesUpToThirtyTwoPendingMessages) {
    ChatRoomState state;
    EXPECT_FALSE(state.AddPending(Pending({}, 1, u"no id"_s)));
    for (int index = 0; index < ChatRoomState::MaximumPendingMessages; ++index) {
        ASSERT_TRUE(state.AddPending(Pending(u"c%1"_s.arg(index), 1, u"p"_s)));
    }
    // A new client id is refused once 32 are waiting, but a copy of one already there needs no
    // more room. The older copy of "c0" is accepted too, though it changes nothing: "edited"
    // stays, still at the front.
    EXPECT_FALSE(state.AddPending(Pending(u"c32"_s, 1, u"one too many"_s)));
    EXPECT_TRUE(state.AddPending(Pending(u"c0"_s, 2, u"edited"_s)));
    EXPECT_TRUE(state.AddPending(Pending(u"c0"_s, 1, u"older"_s)));
    EXPECT_EQ(state.PendingCount(), 32);
    EXPECT_EQ(*state.Messages().front().body, u"edited"_s);
}

TEST(ChatRoomState, RemovesAndReconcilesPendingMessages) {
    ChatRoomState state;
    state.AddPending(Pending(u"c1"_s, 1, u"one"_s));
    state.AddPending(Pending(u"c2"_s, 1, u"two"_s));
    state.AddPending(Pending(u"c3"_s, 1, u"three"_s));

    EXPECT_TRUE(state.RemovePending(u"c2"_s));
    EXPECT_FALSE(state.RemovePending(u"c2"_s));
    // Without a message from the server there is nothing to put in its place, so the pending copy
    // stays.
    EXPECT_FALSE(state.ReconcilePending(u"c1"_s, std::nullopt));
    EXPECT_EQ(Shown(state), u"~one ~three"_s);

    // The server's answer may lack the device's id; the pending copy goes all the same.
    EXPECT_TRUE(state.ReconcilePending(u"c1"_s, Message(4, u"m"_s, 1, u"sent"_s)));
    EXPECT_EQ(Shown(state), u"4:sent ~three"_s);

    // A copy that came with an event first: the answer is merged by the usual rule.
    EXPECT_TRUE(state.Apply(Event(1, Message(5, u"n"_s, 2, u"by event"_s, u"c3"_s))));
    // The event has already taken the pending "c3" away. The answer still counts as reconciled,
    // but its version 1 is lower than the event's 2, so the event's body stays.
    EXPECT_TRUE(state.ReconcilePending(u"c3"_s, Message(5, u"n"_s, 1, u"answer"_s, u"c3"_s)));
    EXPECT_EQ(Shown(state), u"4:sent 5:by event"_s);
}

} // namespace
