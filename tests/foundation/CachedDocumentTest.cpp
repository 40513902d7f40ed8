/*
 * Checks a cache that holds one shared copy of a document for each key and lets callers join a
 * read that is already under way. Read asks for a key and notes in happened who got what, while
 * the callback given to sheets adds a "read" note. Since requests wait for the test's answer, a
 * second caller, an invalidation or an event can be placed between a request and its answer.
 */
#include "foundation/http/CachedDocument.h"

#include "support/ServiceTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Sheet {
    QString name;

    static void Fields(auto& field, auto& self) { field("name", self.name); }
};

const QString Fallback = u"no sheet"_s;

class CachedDocumentTest : public ServiceTest {
protected:
    void Read(const QString& key, const QString& who) {
        sheets.Get<std::shared_ptr<Sheet>>(
            key, Call(key),
            [this, who](const std::shared_ptr<Sheet>& sheet) {
                happened.append(who + u" got "_s + sheet->name);
                // The pointers are kept so that tests can tell one shared copy from two equal
                // ones.
                copies.append(sheet);
            },
            NoteError());
    }

    static ApiCall Call(const QString& key) { return {u"GET"_s, u"/sheets/"_s + key, Fallback}; }

    // Noted once for each document read from the server, after its callers were served; a caller
    // given the held copy adds no such note.
    CachedDocument<Sheet> sheets{[this](const Sheet& sheet) { happened.append(u"read "_s + sheet.name); }};
    QList<std::shared_ptr<Sheet>> copies;
};

TEST_F(CachedDocumentTest, EachKeyHasOneCopyWhichAReadUnderWayServesEveryCaller) {
    Read(u"a"_s, u"first"_s);
    Read(u"a"_s, u"second"_s);
    Read(u"b"_s, u"third"_s);
    EXPECT_EQ(http.requests.size(), 2);
    http.Answer(uR"({"name":"A"})"_s);
    http.Answer(uR"({"name":"B"})"_s);
    Read(u"a"_s, u"fourth"_s);

    EXPECT_EQ(http.requests.size(), 2);
    EXPECT_EQ(http.requests[1].url, u"http://server/sheets/b"_s);
    EXPECT_THAT(happened, ElementsAre(u"first got A"_s, u"second got A"_s, u"read A"_s, u"third got B"_s, u"read B"_s,
                                      u"fourth got A"_s));
    // copies[2] belongs to key b and is left out.
    EXPECT_TRUE(copies[0] == copies[1] && copies[1] == copies[3] && copies[3] == sheets.Held(u"a"_s));
}

// Neither the stale document nor a stale failure is reported. The early caller is moved to the
// late caller's request instead, which is why it is served second.
TEST_F(CachedDocumentTest, AReadThatAnInvalidationOvertookHoldsNothingAndItsCallersJoinTheNextRead) {
    for (const int status : {200, 500}) {
        Read(u"a"_s, u"early"_s);
        sheets.Invalidate();
        Read(u"a"_s, u"late"_s);
        http.Answer(uR"({"name":"stale"})"_s, status);
        EXPECT_THAT(happened, IsEmpty());
        EXPECT_FALSE(sheets.Held(u"a"_s));

        ASSERT_EQ(http.Unanswered(), 1);
        http.Answer(uR"({"name":"fresh"})"_s);
        EXPECT_THAT(std::exchange(happened, {}),
                    ElementsAre(u"late got fresh"_s, u"early got fresh"_s, u"read fresh"_s));
        // Drops the fresh copy, since the next round's first read would otherwise be served
        // without a request.
        sheets.Invalidate();
    }
}

TEST_F(CachedDocumentTest, AnUnknownOutcomeDropsEveryCopyAndOvertakesTheReadsUnderWay) {
    sheets.Hold(u"a"_s, std::make_shared<Sheet>(u"A"_s));
    sheets.Hold(u"b"_s, std::make_shared<Sheet>(u"B"_s));
    Read(u"c"_s, u"reader"_s);
    // The event alone has to empty the cache; nothing is called on sheets. The one request left
    // open afterwards is the reader's read, started again.
    ServiceLocator::Find<EventService>().PropagateEvent(UnknownOutcomeEvent(), {});
    http.Answer(uR"({"name":"stale"})"_s);

    EXPECT_FALSE(sheets.Held(u"a"_s) || sheets.Held(u"b"_s) || sheets.Held(u"c"_s));
    EXPECT_EQ(http.Unanswered(), 1);
}

// Four bad answers with two callers each give eight fallbacks. The text null is a failure for a
// shared pointer but an ordinary empty result for an optional. A callback that throws gets the
// fallback, yet the document still counts as read.
TEST_F(CachedDocumentTest, AFailedReadReachesEveryCallerAndLeavesNothingBehind) {
    for (const auto& [body, status] : {std::pair(u"{}"_s, 500), {u"null"_s, 200}, {u"<html>"_s, 200}, {u""_s, 0}}) {
        Read(u"a"_s, {});
        Read(u"a"_s, {});
        http.Answer(body, status);
    }
    sheets.Get<std::optional<Sheet>>(
        u"a"_s, Call(u"a"_s),
        [this](const std::optional<Sheet>& sheet) { happened.append(sheet ? sheet->name : u"none"_s); }, NoteError());
    http.Answer(u"null"_s);
    sheets.Get<Sheet>(
        u"a"_s, Call(u"a"_s), [](const Sheet&) { throw std::runtime_error("a broken screen"); }, NoteError());
    http.Answer(uR"({"name":"A"})"_s);

    EXPECT_EQ(happened, QStringList(8, Fallback) << u"none"_s << Fallback << u"read A"_s);
    // Four failed reads, the null and the last one make six, so no attempt was served from what an
    // earlier one left.
    EXPECT_EQ(http.requests.size(), 6);
}

TEST_F(CachedDocumentTest, AChangeHoldsWhatItAnswersWithoutARefusedOneDroppingTheCopy) {
    const auto change = [this](const QString& name) {
        sheets.Change(
            u"a"_s, {u"PUT"_s, u"/sheets/a"_s, Fallback},
            [this](const std::shared_ptr<Sheet>& sheet) {
                happened.append(u"changed to "_s + sheet->name);
                copies.append(sheet);
            },
            NoteError());
        // An empty name stands for a refused change.
        name.isEmpty() ? http.Refuse(u"conflict"_s) : http.Answer(uR"({"name":"%1"})"_s.arg(name));
    };
    change(u"A"_s);
    change({});
    Read(u"a"_s, u"reader"_s);

    // Both requests are the PUTs, so the reader was served from the copy that the first change
    // left.
    EXPECT_EQ(http.requests.size(), 2);
    // The notes are the change, the refusal and the reader; the callback for documents read is not
    // run for a change.
    ASSERT_EQ(happened.size(), 3);
    EXPECT_EQ(happened[0], u"changed to A"_s);
    EXPECT_EQ(happened[2], u"reader got A"_s);
    EXPECT_EQ(copies[0], copies[1]);
}

} // namespace
