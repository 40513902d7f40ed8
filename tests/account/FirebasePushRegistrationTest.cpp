/*
 * Runs the push registration client against a scripted server, a fake messaging client and a test
 * clock. Open starts a session, Pass makes one sync pass and Run makes one for each second; the
 * client's requests arrive in Answer, which records them in sent and replies from the queue for
 * that line or with a default that succeeds. Tests then compare the lines sent, their times and
 * the state file. The client's state outlives Restart only through that file, so a restart in the
 * middle of a test plays a crash. Answers and hooks must be set before the pass that needs them.
 */
#include "account/push/FirebasePushRegistration.h"

#include "support/PlatformTest.h"

#include <deque>
#include <filesystem>
#include <map>

namespace {

const QString Binding = u"11111111-1111-1111-1111-111111111111"_s;
const QString OtherBinding = u"22222222-2222-2222-2222-222222222222"_s;
const QString Claim = u"33333333-3333-3333-3333-333333333333"_s;
const QString Recovery = u"44444444-4444-4444-4444-444444444444"_s;

HttpResponse Ok(const QString& body) {
    return {.IsSuccess = true, .StatusCode = 200, .Data = body.toUtf8()};
}

// The body goes into ErrorMessage, not Data, and IsSuccess keeps its default; the conflict test
// passes its error code this way.
HttpResponse Refused(int status, const QString& body = {}, std::optional<QString> retryAfter = {}) {
    return {.StatusCode = status, .ErrorMessage = body, .RetryAfter = std::move(retryAfter)};
}

// The last argument is spliced in raw before the closing brace, so it must be empty or start with
// a comma. Each arg call fills the lowest markers left, so the calls must keep this order.
QString StatusJson(const QString& state, qint64 generation = 1, const QString& more = {}) {
    return uR"({"binding_id":"%1","generation":%2,"state":"%3"%4})"_s.arg(Binding).arg(generation).arg(state, more);
}

/// The messaging client: it hands out its registration id whenever asked, as the real one does.
class FakeMessaging final : public IFirebaseMessagingClient {
public:
    bool RegistrationOnInitEnabled() const override { return autoInit; }
    void SetRegistrationOnInitEnabled(bool enabled) override { autoInit = enabled; }
    // The callback runs inside the call, so the id is delivered before the task completes. The
    // count goes up first, which lets a callback tell the first registration from a later one.
    Task<> RegisterAsync() override {
        ++registrations;
        if (registered) {
            registered(fid);
        }
        co_return;
    }
    // Each reset brings a new id: the first gives fid-2, the second fid-3. The callback isn't run
    // here; the new id comes out with the next RegisterAsync.
    Task<> UnregisterAsync() override {
        ++unregistrations;
        fid = u"fid-%1"_s.arg(unregistrations + 1);
        co_return;
    }
    Task<> SetTopicAsync(QString topic, bool subscribe) override {
        topics.append(u"%1=%2"_s.arg(topic).arg(subscribe));
        co_return;
    }

    std::function<void(const QString&)> registered;
    QString fid = u"fid-1"_s;
    bool autoInit = true;
    int registrations = 0;
    int unregistrations = 0;
    QStringList topics;
};

struct Sent {
    PushRegistrationRequest request;
    Instant at;

    // Drops the query, so the status GET with its installation_id matches the plain path in
    // status.
    QString Line() const { return request.Method + u' ' + request.Path.section(u'?', 0, 0); }
};

class FirebasePushRegistrationTest : public PlatformTest {
protected:
    FirebasePushRegistrationTest() { Restart(); }

    /// A new process on the same device: the state comes from the file, and the messaging client keeps its id.
    void Restart() {
        if (push) {
            push->Dispose();
        }
        auto messaging = std::make_unique<FakeMessaging>();
        messaging->fid = fid;
        sdk = messaging.get();
        push = std::make_shared<FirebasePushRegistration>(
            [this](PushRegistrationRequest request) { return Answer(std::move(request)); }, std::move(messaging),
            std::make_unique<FirebasePushFileStorage>(path), nullptr, [] { return 0.0; });
        sdk->registered = [this](const QString& id) { push->OnRegistrationReceived(id, push->RegistrationEpoch()); };
    }

    // Each call begins a new session, also for the same player: it raises the stored
    // SessionRevision and lifts the stop that a refusal left.
    void Open(const QString& player = u"coach-1"_s, bool freshLogin = false) {
        push->SetSession(player, freshLogin);
        push->Activate();
    }

    // The request is recorded before anything else, so a held one still shows in sent. The hook
    // runs while the request is on its way, which lets a test change the client's state in
    // between. A held line wins over its queue, and the queue over the defaults.
    Task<HttpResponse> Answer(PushRegistrationRequest request) {
        sent.append({request, Clock::UtcNow()});
        if (beforeAnswer) {
            beforeAnswer(sent.last());
        }
        const QString line = sent.last().Line();
        if (line == held) {
            co_return co_await release.Wait();
        }
        if (const auto scripted = answers.find(line); scripted != answers.end() && !scripted->second.empty()) {
            // A copy, because pop_front destroys the element. With two answers queued, the first
            // is used once and the second from then on.
            const HttpResponse answer = scripted->second.front();
            if (scripted->second.size() > 1) {
                scripted->second.pop_front();
            }
            co_return answer;
        }
        // Without a script the server says bound at generation 1 to all but claims, so a new
        // client's first pass goes straight to the PUT without a claim.
        if (line.endsWith(u"/claims"_s)) {
            co_return Ok(uR"({"claim_id":"%1","expires_at":"2099-01-01T00:00:00Z"})"_s.arg(Claim));
        }
        co_return Ok(StatusJson(u"bound"_s));
    }

    void Pass() { Start(push->SyncAsync()); }

    /// Asks for a pass every second, as the owner does.
    void Run(TimeSpan span) {
        // The pass comes before the tick: Run(3s) makes passes at seconds 0, 1 and 2 and leaves
        // the clock at 3. A pass due exactly at the end of the span isn't made.
        for (TimeSpan run{}; run < span; run += 1s) {
            Pass();
            clock.Advance(1s);
        }
    }

    QStringList Lines() const {
        QStringList lines;
        for (const Sent& s : sent) {
            lines.append(s.Line());
        }
        return lines;
    }

    /// Seconds after the first request, of each request on the line.
    QList<double> TimesOf(const QString& line) const {
        QList<double> times;
        for (const Sent& s : sent) {
            if (s.Line() == line) {
                times.append(TotalSeconds(s.at - sent.first().at));
            }
        }
        return times;
    }

    FirebasePushState Stored() const { return FirebasePushFileStorage(path).Load(); }

    const QString path = folder.filePath(u"push-registration-v2.json"_s);
    const QString status = u"GET /api/v2/me/push-registration"_s;
    const QString put = u"PUT /api/v2/me/push-registration"_s;
    const QString claim = u"POST /api/v2/me/push-registration/claims"_s;
    const QString complete = u"POST /api/v2/me/push-registration/recovery/complete"_s;
    const QString receipts = u"POST /api/v2/me/push-registration/receipts"_s;
    const QString withdraw = u"DELETE /api/v2/me/push-registration"_s;
    QString fid = u"fid-1"_s;
    /// Answers from the end of each queue repeat.
    std::map<QString, std::deque<HttpResponse>> answers;
    std::function<void(const Sent&)> beforeAnswer;
    /// Requests on this line wait for the release.
    QString held;
    Completion<HttpResponse> release;
    QList<Sent> sent;
    FakeMessaging* sdk = nullptr;
    // Declared last, so it is destroyed before the fixture's other members, which its callbacks
    // use.
    std::shared_ptr<FirebasePushRegistration> push;
};

TEST_F(FirebasePushRegistrationTest, AFirstRunClaimsAndBindsThenAppliesTheTopics) {
    EXPECT_EQ(Stored().SessionRevision, 1);
    // A missing binding is what leads to the claim. The second answer is for the check at 300 s.
    answers[status] = {Ok(uR"({"state":"missing"})"_s), Ok(StatusJson(u"bound"_s))};
    push->SetTopic(u"news"_s, true);
    Open();
    Pass();

    EXPECT_EQ(Lines(), (QStringList{status, claim, put}));
    EXPECT_EQ(sent[0].request.Path, u"/api/v2/me/push-registration?installation_id="_s + push->InstallationId());
    EXPECT_EQ(sent[1].request.Body, uR"({"installation_id":"%1","fid":"fid-1"})"_s.arg(push->InstallationId()));
    EXPECT_EQ(sent[2].request.Body,
              uR"({"installation_id":"%1","fid":"fid-1","claim_id":"%2","expected_binding_id":null,)"
              uR"("expected_generation":null})"_s.arg(push->InstallationId(), Claim));
    EXPECT_FALSE(sent[0].request.IdempotencyKey);
    ASSERT_TRUE(sent[1].request.IdempotencyKey && sent[2].request.IdempotencyKey);
    EXPECT_NE(*sent[1].request.IdempotencyKey, *sent[2].request.IdempotencyKey);
    EXPECT_EQ(sdk->topics, QStringList{u"news=1"_s});
    EXPECT_TRUE(push->IsTopicApplied(u"news"_s, true));

    const FirebasePushState stored = Stored();
    EXPECT_EQ(stored.BoundFid, u"fid-1"_s);
    EXPECT_EQ(stored.UserId, u"coach-1"_s);
    EXPECT_FALSE(stored.Operation);
    ASSERT_TRUE(stored.Binding);
    EXPECT_EQ(stored.Binding->state, u"bound"_s);
    EXPECT_TRUE(log.Contains(u"[Firebase] Push binding saved (protocol=2, generation=1)."_s));

    // Idle ticks send nothing until the next check, which is due 300 s after the status and then refreshes.
    Run(299s);
    EXPECT_EQ(sent.size(), 3);
    // The pass and Run(299s) covered the seconds up to 298; these two passes come at 299 and 300,
    // and the second is the one that is due.
    Run(2s);
    EXPECT_EQ(Lines().mid(3), (QStringList{status, put}));
    EXPECT_EQ(sent[4].request.Body,
              uR"({"installation_id":"%1","fid":"fid-1","claim_id":null,"expected_binding_id":"%2",)"
              uR"("expected_generation":1})"_s.arg(push->InstallationId(), Binding));
}

TEST_F(FirebasePushRegistrationTest, AKilledGameResendsTheFailedPutWithItsBodyAndKeyBeforeAnyStatusRead) {
    answers[put] = {Refused(503)};
    Open();
    Pass();
    ASSERT_EQ(Lines(), (QStringList{status, put}));
    const PushRegistrationRequest failed = sent.last().request;
    ASSERT_TRUE(Stored().Operation);

    Restart();
    sent.clear();
    answers.clear();
    Open();
    Pass();
    // The stored operation is finished first: the same key lets the server recognise a PUT it may
    // already have carried out.
    ASSERT_EQ(Lines(), QStringList{put});
    EXPECT_EQ(sent[0].request.Body, failed.Body);
    EXPECT_EQ(sent[0].request.IdempotencyKey, failed.IdempotencyKey);
    EXPECT_EQ(Stored().SessionRevision, 4); // two constructions and two sessions
    EXPECT_FALSE(Stored().Operation);
}

TEST_F(FirebasePushRegistrationTest, APutThatTheServerDidNotSaveIsSentAgainWithTheSameKey) {
    // A 200 alone doesn't settle the PUT: with the state missing in the answer, the operation
    // stays stored and goes out again unchanged.
    answers[put] = {Ok(uR"({"state":"missing"})"_s), Ok(StatusJson(u"bound"_s))};
    Open();
    Run(3s);
    EXPECT_EQ(Lines(), (QStringList{status, put, put}));
    EXPECT_EQ(sent[1].request.IdempotencyKey, sent[2].request.IdempotencyKey);
    EXPECT_EQ(sent[1].request.Body, sent[2].request.Body);
}

TEST_F(FirebasePushRegistrationTest, AConflictOnARefreshLeadsToAClaimNoSoonerThanAMinuteAfterTheLastCheck) {
    answers[put] = {Refused(409, uR"({"code":"PUSH_BINDING_CHANGED"})"_s), Ok(StatusJson(u"bound"_s))};
    Open();
    Pass();
    const FirebasePushState refused = Stored();
    // The refusal is stored as id, binding and generation together, because the next status is
    // compared with it to choose between a refresh and a claim.
    EXPECT_EQ(refused.RejectedFid, u"fid-1"_s);
    EXPECT_EQ(refused.RejectedBindingId, Binding);
    EXPECT_EQ(refused.RejectedGeneration, 1);
    EXPECT_FALSE(refused.Operation);
    EXPECT_FALSE(refused.Binding);

    Run(59s);
    EXPECT_EQ(sent.size(), 2);
    Run(2s);
    // The same binding and generation as refused: a claim, not another refresh.
    EXPECT_EQ(Lines().mid(2), (QStringList{status, claim, put}));
    EXPECT_EQ(TimesOf(status), (QList<double>{0, 60}));
    EXPECT_TRUE(Stored().RejectedFid.isEmpty());
}

TEST_F(FirebasePushRegistrationTest, FailuresBackOffTwoFiveAndFifteenSecondsAndStopAfterTheFourth) {
    answers[put] = {Refused(503)};
    Open();
    Run(10min);
    // Waits of 2, 5 and 15 s add up to 2, 7 and 22. After the fourth failure the remaining passes
    // of the ten minutes send no PUT.
    EXPECT_EQ(TimesOf(put), (QList<double>{0, 2, 7, 22}));

    // Back from the background, the stored PUT goes again.
    answers[put] = {Ok(StatusJson(u"bound"_s))};
    push->RetryPending();
    Run(2s);
    // One status and four PUTs make five lines, so nothing but this PUT followed: while an
    // operation is pending no status check is made either, though 300 s went by.
    EXPECT_EQ(Lines().mid(5), (QStringList{put}));
}

TEST_F(FirebasePushRegistrationTest, RetryAfterPutsTheNextAttemptAsFarAsTheServerAsks) {
    struct Case {
        QString retryAfter;
        double next;
    };
    for (const auto& [retryAfter, next] :
         {Case{u"120"_s, 120}, Case{u" 1.5e2 "_s, 150}, Case{u"Sun, 01 Mar 2026 12:03:00 GMT"_s, 180},
          Case{u"Sun, 01 Mar 2026 11:00:00 GMT"_s, 2}, Case{u"soon"_s, 2}}) {
        SCOPED_TRACE(retryAfter.toStdString());
        // Each round starts at noon, since the two dates are measured against the clock: 12:03:00
        // lies 180 s ahead, while 11:00:00 is past and falls back to the usual 2 s, as does text
        // that can't be read.
        clock.SetWallClock(*Instant::Parse(u"2026-03-01T12:00:00Z"_s));
        // Without the file the next client starts from nothing, so no binding or check time of the
        // last round delays it.
        std::filesystem::remove(path.toStdString());
        Restart();
        sent.clear();
        answers[put] = {Refused(429, {}, retryAfter), Ok(StatusJson(u"bound"_s))};
        Open();
        Run(200s);
        EXPECT_EQ(TimesOf(put), (QList<double>{0, next}));
    }
}

TEST_F(FirebasePushRegistrationTest, ARefusalOtherThanAConflictStopsThePassesUntilTheNextSession) {
    answers[status] = {Refused(404)};
    Open();
    // Six hundred passes, one request: a 404 isn't retried, and the check due at 300 s is skipped
    // too.
    Run(10min);
    EXPECT_EQ(Lines(), QStringList{status});
    EXPECT_TRUE(log.Contains(u"[Firebase] Push sync stopped (HTTP 404); check v2 rollout/authentication."_s));

    answers[status] = {Ok(StatusJson(u"bound"_s))};
    Open();
    Pass();
    EXPECT_EQ(Lines().mid(1), (QStringList{status, put}));
}

TEST_F(FirebasePushRegistrationTest, AnotherPlayerStartsAfreshAndTakesTheBindingOver) {
    Open();
    Pass();
    ASSERT_EQ(Stored().BoundFid, u"fid-1"_s);

    answers[status] = {Ok(StatusJson(u"not_current"_s))};
    Open(u"coach-2"_s);
    const FirebasePushState changed = Stored();
    EXPECT_EQ(changed.UserId, u"coach-2"_s);
    // A change of player clears the bound id and the binding at once, before any request goes out.
    EXPECT_TRUE(changed.BoundFid.isEmpty());
    EXPECT_FALSE(changed.Binding);
    Run(61s);
    // No DELETE for the first player; the second, new to the installation, claims.
    EXPECT_EQ(Lines().mid(2), (QStringList{status, claim, put}));
    EXPECT_EQ(TimesOf(status), (QList<double>{0, 60}));

    // The same player again, without a fresh login: a binding that isn't current is left alone.
    // The minute between two checks holds across the restart.
    Restart();
    sent.clear();
    Open(u"coach-2"_s);
    // The last check was at 12:01:00 and the clock stands at 12:01:01, so the 60 passes end at
    // 12:02:00, the first moment a check is allowed.
    Run(60s);
    EXPECT_EQ(Lines(), QStringList{status});
    EXPECT_EQ(sent[0].at, *Instant::Parse(u"2026-03-01T12:02:00Z"_s));
}

TEST_F(FirebasePushRegistrationTest, ANewRegistrationIdWhileAClaimIsOnItsWayDropsTheClaim) {
    answers[status] = {Ok(uR"({"state":"missing"})"_s)};
    beforeAnswer = [this](const Sent& request) {
        if (request.Line() == claim) {
            beforeAnswer = nullptr;
            push->OnRegistrationReceived(u"fid-9"_s, push->RegistrationEpoch());
        }
    };
    Open();
    Run(61s);
    // The answer is passed over, the next pass drops the claim made for the old id, and the next check claims anew.
    EXPECT_EQ(Lines(), (QStringList{status, claim, status, claim, put}));
    EXPECT_EQ(TimesOf(status), (QList<double>{0, 60}));
    EXPECT_TRUE(sent[3].request.Body->contains(u"fid-9"_s));
    EXPECT_EQ(Stored().BoundFid, u"fid-9"_s);
}

TEST_F(FirebasePushRegistrationTest, AnUnacknowledgedRecoveryBacksOffTwoFiveAndFifteenSecondsThenWaits) {
    // The not_before time is the moment the clock starts at, so the recovery is due on the first
    // pass.
    const QString command = uR"(,"recovery":{"id":"%1","action":"refresh_messaging","reason":"FCM_UNREGISTERED",)"
                            uR"("not_before":"2026-03-01T12:00:00Z"})"_s.arg(Recovery);
    answers[status] = {Ok(StatusJson(u"refresh_required"_s, 1, command))};
    // An answer without last_completed_recovery_id acknowledges nothing, even with HTTP 200, so
    // the completion is repeated.
    answers[complete] = {Ok(StatusJson(u"refresh_required"_s, 1, command))};
    Open();
    Run(10min);

    // Only the report to the server is retried; the reset of the messaging client is done once.
    EXPECT_EQ(sdk->unregistrations, 1);
    EXPECT_EQ(TimesOf(complete), (QList<double>{0, 2, 7, 22}));
    EXPECT_EQ(sent[1].request.Body,
              uR"({"installation_id":"%1","binding_id":"%2","expected_generation":1,"recovery_id":"%3",)"
              uR"("fid":"fid-2"})"_s.arg(push->InstallationId(), Binding, Recovery));
    const FirebasePushState stored = Stored();
    ASSERT_TRUE(stored.Recovery);
    EXPECT_EQ(stored.Recovery->Phase, u"sdk_registered"_s);
    EXPECT_EQ(stored.Recovery->Fid, u"fid-2"_s);
    EXPECT_TRUE(sdk->autoInit);

    // Acknowledged at last: the journal goes and the new id is the bound one.
    answers[complete] = {Ok(StatusJson(u"bound"_s, 2, uR"(,"last_completed_recovery_id":"%1")"_s.arg(Recovery)))};
    push->RetryPending();
    Pass();
    // The status is read again before the completion, unlike a pending PUT, which goes out without
    // one.
    EXPECT_EQ(Lines().mid(5), (QStringList{status, complete}));
    EXPECT_FALSE(Stored().Recovery);
    EXPECT_EQ(Stored().BoundFid, u"fid-2"_s);
    EXPECT_TRUE(log.Contains(u"[Firebase] Push recovery acknowledged (generation=2)."_s));
}

QMap<QString, QString> Probe(const QString& probeId, const QString& generation = u"1"_s,
                             const QString& nonce = QString(64, u'n')) {
    return {{u"type"_s, u"push_registration_probe"_s},
            {u"probe_id"_s, probeId},
            {u"binding_id"_s, Binding},
            {u"generation"_s, generation},
            {u"receipt_nonce"_s, nonce}};
}

TEST_F(FirebasePushRegistrationTest, OnlyAWellFormedProbeQueuesAReceiptAndOnlyOncePerEvent) {
    const QString probe = u"55555555-5555-5555-5555-555555555555"_s;
    Open();
    // Each set spoils one field: the generation must be plain digits above zero, a nonce of 63
    // characters is too short, and the probe id must be a UUID that isn't all zeros.
    for (const auto& data : {Probe(probe, u"+1"_s), Probe(probe, u"0"_s), Probe(probe, u"-1"_s), Probe(probe, u" 1"_s),
                             Probe(probe, u"1"_s, QString(63, u'n')), Probe(u"00000000-0000-0000-0000-000000000000"_s),
                             Probe(u"probe"_s)}) {
        push->QueueProbeReceipt(data, false);
    }
    push->QueueProbeReceipt(std::nullopt, false);
    EXPECT_TRUE(Stored().Receipts.isEmpty());

    push->QueueProbeReceipt(Probe(probe), false);
    push->QueueProbeReceipt(Probe(probe), true);
    clock.Advance(3min);
    // Expired, but not yet removed: it still blocks its repeat.
    push->QueueProbeReceipt(Probe(probe), false);
    QStringList events;
    for (const PushProbeReceipt& r : Stored().Receipts) {
        events.append(r.Event);
    }
    EXPECT_EQ(events, (QStringList{u"received"_s, u"opened"_s}));

    for (int i = 0; i < 21; ++i) {
        push->QueueProbeReceipt(Probe(u"55555555-5555-5555-5555-5555555555%1"_s.arg(i, 2, 10, QChar(u'0'))), false);
    }
    EXPECT_EQ(Stored().Receipts.size(), 20); // the expired ones made room
}

TEST_F(FirebasePushRegistrationTest, AReceiptIsSentUntilTakenOrRefusedAndAtMostFourTimes) {
    Open();
    Pass(); // a binding to receipt against
    // The queue is shared by both receipts: the first gets the 400 and is done with, the second
    // gets the 503 each time.
    answers[receipts] = {Refused(400), Refused(503)};
    push->QueueProbeReceipt(Probe(u"55555555-5555-5555-5555-555555555551"_s), false);
    push->QueueProbeReceipt(Probe(u"55555555-5555-5555-5555-555555555552"_s), false);
    Run(2min);
    EXPECT_EQ(TimesOf(receipts), (QList<double>{0, 0, 2, 7, 22}));
    EXPECT_EQ(sent[3].request.Body,
              uR"({"probe_id":"55555555-5555-5555-5555-555555555552","binding_id":"%1","generation":1,"nonce":"%2",)"
              uR"("event":"received"})"_s.arg(Binding, QString(64, u'n')));
    EXPECT_EQ(Stored().Receipts.size(), 1); // given up, and kept until it has expired

    // A receipt of another binding goes unsent, and the expired one with it.
    push->QueueProbeReceipt(Probe(u"55555555-5555-5555-5555-555555555553"_s, u"2"_s), false);
    Run(2s);
    // Still five: generation 2 doesn't match the bound generation 1, so the receipt is dropped
    // without being sent.
    EXPECT_EQ(TimesOf(receipts).size(), 5);
    EXPECT_TRUE(Stored().Receipts.isEmpty());
}

TEST_F(FirebasePushRegistrationTest, EndingASessionWithdrawsTheBindingAndWaitsThreeSecondsAtMost) {
    Open();
    push->EndSessionAsync(); // nothing to withdraw yet
    EXPECT_TRUE(sent.isEmpty());

    Open();
    Pass();
    held = withdraw;
    bool isEnded = false;
    // The lambda is a temporary and gone before the coroutine ends, so what it needs comes as
    // parameters, which live in the coroutine's frame; captures would dangle.
    Start([](std::shared_ptr<FirebasePushRegistration> registration, bool* ended) -> Task<> {
        co_await registration->EndSessionAsync();
        *ended = true;
    }(push, &isEnded));
    ASSERT_EQ(sent.last().Line(), withdraw);
    EXPECT_EQ(sent.last().request.Body, uR"({"installation_id":"%1","binding_id":"%2","expected_generation":1})"_s.arg(
                                            push->InstallationId(), Binding));
    EXPECT_FALSE(sent.last().request.IsSessionCurrent()); // handed over before the session ended
    EXPECT_FALSE(Stored().Binding);
    clock.Advance(2900ms);
    EXPECT_FALSE(isEnded);
    clock.Advance(100ms);
    EXPECT_TRUE(isEnded);
}

TEST_F(FirebasePushRegistrationTest, APassThatOutlastsHalfAMinuteLetsTheCallerGoButNoOtherPassStart) {
    held = status;
    Open();
    bool isReturned = false;
    Start([](std::shared_ptr<FirebasePushRegistration> registration, bool* returned) -> Task<> {
        co_await registration->SyncAsync();
        *returned = true;
    }(push, &isReturned));
    // None of these passes sends anything while the first still waits for its answer; by the
    // thirtieth tick the caller has been let go.
    Run(30s);
    EXPECT_TRUE(isReturned);
    EXPECT_TRUE(log.Contains(u"[Firebase] Push operation still draining after timeout."_s));
    Run(60s);
    EXPECT_EQ(Lines(), QStringList{status});

    // The old pass goes on where it waited and sends its PUT, with no new pass asked for.
    release.Complete(Ok(StatusJson(u"bound"_s)));
    EXPECT_EQ(Lines(), (QStringList{status, put}));
}

TEST_F(FirebasePushRegistrationTest, RecoveryResetsAtMostTwiceADayFifteenMinutesApartAndResumesAfterACrash) {
    const QString command = uR"(,"recovery":{"id":"%1","action":"refresh_messaging","reason":"FCM_UNREGISTERED",)"
                            uR"("not_before":"2026-03-01T12:00:00Z"})"_s;
    // Each new order is acknowledged at once; the next status orders another.
    answers[status] = {Ok(StatusJson(u"refresh_required"_s, 1, command.arg(Recovery)))};
    answers[complete] = {Ok(StatusJson(u"bound"_s, 2, uR"(,"last_completed_recovery_id":"%1")"_s.arg(Recovery)))};
    Open();
    Pass();
    EXPECT_EQ(sdk->unregistrations, 1);

    const QString second = u"66666666-6666-6666-6666-666666666666"_s;
    answers[status] = {Ok(StatusJson(u"refresh_required"_s, 2, command.arg(second)))};
    answers[complete] = {Ok(StatusJson(u"bound"_s, 3, uR"(,"last_completed_recovery_id":"%1")"_s.arg(second)))};
    held = complete; // the second is cut off by a crash once the new id is there
    clock.Advance(10min);
    push->RetryPending();
    // These passes run from 600 to 959 s after the first reset, so the one that may reset again,
    // at 900 s, is among them.
    Run(6min);
    EXPECT_EQ(sdk->unregistrations, 2);
    EXPECT_EQ(TotalSeconds(Stored().ResetAttempts[1] - Stored().ResetAttempts[0]), 900);

    Restart();
    ASSERT_TRUE(Stored().Recovery);
    EXPECT_EQ(Stored().Recovery->Phase, u"sdk_registered"_s);
    held.clear();
    Open();
    EXPECT_TRUE(sdk->autoInit); // the new id is there: the journal is past its registration
    Pass();
    EXPECT_EQ(sdk->unregistrations, 0); // this process's client resets nothing more
    EXPECT_FALSE(Stored().Recovery);
    // The restarted fake is back at fid-1, so fid-3 can only come from the stored journal.
    EXPECT_EQ(Stored().BoundFid, u"fid-3"_s);
}

TEST_F(FirebasePushRegistrationTest, ACrashBeforeTheNewIdKeepsTheClientFromRegisteringByItselfAndResetsNoMore) {
    answers[status] = {
        Ok(StatusJson(u"refresh_required"_s, 1,
                      uR"(,"recovery":{"id":"%1","action":"refresh_messaging","reason":"FCM_UNREGISTERED",)"
                      uR"("not_before":"2026-03-01T12:00:00Z"})"_s.arg(Recovery)))};
    answers[complete] = {Ok(StatusJson(u"bound"_s, 2, uR"(,"last_completed_recovery_id":"%1")"_s.arg(Recovery)))};
    Open();
    // The id after the reset never comes.
    sdk->registered = [this](const QString& id) {
        // RegisterAsync counts before it calls, so the first registration passes and the one after
        // the reset is swallowed.
        if (sdk->registrations == 1) {
            push->OnRegistrationReceived(id, push->RegistrationEpoch());
        }
    };
    Run(31s);
    EXPECT_TRUE(log.Contains(u"Messaging callback timeout."_s));
    ASSERT_TRUE(Stored().Recovery);
    // This phase means that the old id is given up and the new one not yet seen, which is where
    // the next process takes over.
    EXPECT_EQ(Stored().Recovery->Phase, u"unregistered"_s);

    Restart();
    Open();
    // The new fake starts with true, so it was the client that turned this off on opening, because
    // the journal has no new id yet.
    EXPECT_FALSE(sdk->autoInit);
    // The clock stands at 31 s, so the last of these passes falls at 60 s, a minute after the
    // first check, when the status may be read again.
    Run(30s);
    EXPECT_EQ(sdk->unregistrations, 0);
    EXPECT_EQ(sdk->registrations, 1);
    EXPECT_TRUE(sdk->autoInit);
    EXPECT_FALSE(Stored().Recovery);
    EXPECT_EQ(Lines(), (QStringList{status, status, complete}));
}

} // namespace
