/*
 * Drives a notification state against the played server and checks when it sends, what it shows
 * meanwhile and what it keeps afterwards. Unread reads and presence wishes that come during a
 * request are merged into one more, while preference reads and saves are turned away. A test
 * starts an operation, looks at the recorded requests and then answers the oldest, which lets the
 * state run on. Its signal is counted in `changes`, and its callback fills `confirmed`.
 */
#include "chat/root/ChatNotificationState.h"

#include "chat/ChatFixtures.h"

#include <QUuid>

namespace {

class ChatNotificationStateTest : public ChatFixture {
protected:
    ChatNotificationStateTest() {
        // Connected in the constructor's body, when `state` and `changes` have been initialised;
        // the count starts from there.
        QObject::connect(state.get(), &ChatNotificationState::changed, [this] { ++changes; });
    }

    /// "push general loaded busy error" as the settings screen reads them.
    QString Preferences() const {
        const auto text = [](bool value) { return value ? u"true"_s : u"false"_s; };
        return QStringList{text(state->PushEnabled()), text(state->GeneralEnabled()), text(state->PreferencesLoaded()),
                           text(state->PreferencesBusy()), state->PreferencesError()}
            .join(u' ');
    }

    // Members are built in the order of their declaration: `state` takes `api`, and its callback
    // writes to `confirmed`, so both must stay above it.
    std::shared_ptr<SocialApiClient> api = std::make_shared<SocialApiClient>(manager);
    /// The general preference as told to the callback, "on" or "off" each time.
    QStringList confirmed;
    std::shared_ptr<ChatNotificationState> state = std::make_shared<ChatNotificationState>(
        api, [this](bool enabled) { confirmed.append(enabled ? u"on"_s : u"off"_s); });
    int changes = 0;
};

TEST_F(ChatNotificationStateTest, AsksDuringAReadMakeOneMoreReadAndDropTheFirstAnswer) {
    // The first ask sends the read; the three others together call for just one more, so four asks
    // make two requests.
    for (int ask = 0; ask < 4; ++ask) {
        Start(state->RefreshUnreadAsync());
    }
    EXPECT_EQ(Sent(), QStringList{u"GET /api/v1/chat/unread"_s});
    Answer(uR"({"unread_count":5})"_s);
    // The 5 answers a read begun before the later asks, so it is dropped without a signal. The
    // second read is already waiting by then, and only its 7 is shown.
    EXPECT_EQ(state->UnreadCount(), 0);
    EXPECT_EQ(changes, 0);
    ASSERT_EQ(http.Unanswered(), 1);
    Answer(uR"({"unread_count":7})"_s);
    EXPECT_EQ(state->UnreadCount(), 7);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(http.requests.size(), 2);
}

TEST_F(ChatNotificationStateTest, AFailedReadKeepsTheCountAndNoneGoesBelowZero) {
    // The rows share one state, so each starts from the count that the row before left. The 120
    // outlives a refusal, a text in place of the number and an empty body; -3 is a valid answer
    // and becomes 0.
    const struct {
        const char* answer;
        int status;
        int count;
    } cases[] = {
        {R"({"unread_count":120})", 200, 120},    {R"({"code":"rate_limited"})", 429, 120},
        {R"({"unread_count":"many"})", 200, 120}, {"", 200, 120},
        {R"({"unread_count":-3})", 200, 0},
    };
    for (const auto& [answer, status, count] : cases) {
        Start(state->RefreshUnreadAsync());
        Answer(QString::fromUtf8(answer), status);
        EXPECT_EQ(state->UnreadCount(), count) << answer;
    }
}

TEST_F(ChatNotificationStateTest, PresenceWishesMadeDuringAReportBecomeOneReportOfTheLatest) {
    const QString& session = state->SessionId();
    // 32 hex digits and 4 hyphens make 36 characters, so the id has no braces around it.
    EXPECT_EQ(session.size(), 36);
    EXPECT_EQ(session, session.toLower());
    EXPECT_FALSE(QUuid::fromString(session).isNull());

    // The first wish is sent at once. The next two wait, and the last overwrites the `false`
    // between them, so `true` is reported twice and `false` not at all.
    state->SetForegroundAsync(true);
    state->SetForegroundAsync(false);
    const Completion<> sent = state->SetForegroundAsync(true);
    EXPECT_EQ(Sent(), QStringList{Presence(session, true)});
    Answer(u"{}"_s);
    EXPECT_EQ(Sent(), (QStringList{Presence(session, true), Presence(session, true)}));
    // The wish completes with the report that carries it, not with the one that was under way when
    // it was made.
    EXPECT_FALSE(sent.IsCompleted());

    // A refused report is passed over, and the next wish starts a sender of its own.
    http.Refuse(u"server_error"_s, 500);
    ProcessEvents();
    EXPECT_TRUE(sent.IsCompleted());
    state->SetForegroundAsync(false);
    EXPECT_EQ(http.Last(), Presence(session, false));
}

// The report asked for just before the disposal still goes; what comes after is neither sent nor shown.
TEST_F(ChatNotificationStateTest, ADisposedStateSendsItsLastReportAndIgnoresLateAnswers) {
    Start(state->RefreshUnreadAsync());
    state->SetForegroundAsync(true);
    const Completion<> last = state->SetForegroundAsync(false);
    state->Dispose();
    // After the disposal a wish completes at once, and the load below sends nothing.
    EXPECT_TRUE(state->SetForegroundAsync(true).IsCompleted());
    Start(state->LoadPreferencesAsync());

    // Answers go to the oldest request first: the unread read, then the report of `true`. Only
    // that second answer lets the waiting `false` go out, which makes the third and last request.
    Answer(uR"({"unread_count":4})"_s);
    Answer(u"{}"_s);
    EXPECT_EQ(http.Last(), Presence(state->SessionId(), false));
    Answer(u"{}"_s);
    EXPECT_TRUE(last.IsCompleted());
    EXPECT_EQ(http.requests.size(), 3);
    EXPECT_EQ(state->UnreadCount(), 0);
    EXPECT_EQ(changes, 0);
}

TEST_F(ChatNotificationStateTest, PreferencesAreReadAndSavedTogetherAndTheServersValuesWin) {
    const QString readFailed = u"دریافت تنظیم اعلان انجام نشد؛ دوباره تلاش کنید."_s;
    const QString saveFailed = u"ذخیره تنظیم اعلان انجام نشد؛ دوباره تلاش کنید."_s;
    const QString read = u"GET /api/v1/notification-preferences"_s;
    const auto flags = [](bool chat, bool general) {
        return uR"({"chat_enabled":%1,"general_enabled":%2})"_s.arg(chat ? "true" : "false",
                                                                    general ? "true" : "false");
    };
    const QString save = u"PUT /api/v1/notification-preferences "_s + flags(true, false);
    const auto load = [&] { return state->LoadPreferencesAsync(); };
    // The inner function runs later, in the loop over the steps, when the parameter `enabled` is
    // gone; hence its capture by value.
    const auto push = [&](bool enabled) { return [&, enabled] { return state->SetPushEnabledAsync(enabled); }; };
    const auto general = [&](bool enabled) { return [&, enabled] { return state->SetGeneralEnabledAsync(enabled); }; };
    struct Step {
        QString name;
        std::function<Task<>()> act;
        QString sent;       // Empty: nothing is sent.
        QString whileAsked; // As shown before the answer.
        QString answer;
        int status;
        QString after;
        QString confirmed;
    };
    // The steps run in order on one state, each from the values that the last one left. With both
    // flags off, switching push on shows and sends "true false", but the server answers "true
    // true" and that stays. The refused save then shows "true false" while it waits and falls back
    // to "true true" with an error. The callback gets a value only from a successful answer, so
    // failures add nothing to `confirmed`.
    const QList<Step> steps{
        {u"a save before the first read"_s, push(false), {}, {}, {}, 0, u"true true false false "_s, {}},
        {u"a failed read"_s, load, read, u"true true false true "_s, u"{}"_s, 500,
         u"true true false false "_s + readFailed, QString()},
        {u"a read"_s, load, read, u"true true false true "_s, flags(false, false), 200, u"false false true false "_s,
         u"off"_s},
        {u"a save that the server answers otherwise"_s, push(true), save, u"true false true true "_s, flags(true, true),
         200, u"true true true false "_s, u"off on"_s},
        {u"a refused save"_s, general(false), save, u"true false true true "_s, uR"({"code":"rate_limited"})"_s, 429,
         u"true true true false "_s + saveFailed, u"off on"_s},
        {u"a read after a failure clears its error"_s, load, read, u"true true true true "_s, flags(true, false), 200,
         u"true false true false "_s, u"off on off"_s},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name.toStdString());
        const qsizetype before = http.requests.size();
        Start(step.act());
        if (step.sent.isEmpty()) {
            EXPECT_EQ(http.requests.size(), before);
        } else {
            EXPECT_EQ(http.Last(), step.sent);
            EXPECT_EQ(Preferences(), step.whileAsked);
            // Neither a read nor a save starts while one is under way.
            Start(state->LoadPreferencesAsync());
            Start(state->SetPreferencesAsync(false, false));
            // One request more than before is the step's own; the load and the save just above
            // added none, and they leave the values shown after the answer untouched.
            EXPECT_EQ(http.requests.size(), before + 1);
            Answer(step.answer, step.status);
        }
        EXPECT_EQ(Preferences(), step.after);
        EXPECT_EQ(confirmed.join(u' '), step.confirmed);
    }
}

TEST_F(ChatNotificationStateTest, TheBadgeCountsToNinetyNine) {
    // 99 is the last count written out and 100 the first shown as "99+"; a negative count reads as
    // "0".
    const struct {
        int count;
        const char* text;
    } cases[] = {{-3, "0"}, {0, "0"}, {7, "7"}, {99, "99"}, {100, "99+"}, {123456, "99+"}};
    for (const auto& [count, text] : cases) {
        EXPECT_EQ(ChatNotificationState::BadgeText(count), QString::fromUtf8(text)) << count;
    }
}

} // namespace
