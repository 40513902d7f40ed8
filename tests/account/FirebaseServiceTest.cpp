/*
 * Exercises the push messaging service together with the messaging client, the recorded HTTP
 * requests, the test clock and the stored files. A test builds the service inside an optional,
 * waits for its initialization, then hands pushes or registrations to the client and checks what
 * arrives on the main thread, what is sent to the server and what is written to disk. Work crosses
 * from the client's own thread to the test's thread, so results show up only after events have
 * been processed. Registration with the server advances in passes that the tests start by hand
 * after moving the clock.
 */
#include "account/messaging/FirebaseService.h"

#include "chat/root/SocialBootstrap.h"
#include "foundation/analytics/providers/AnalyticsJournal.h"
#include "foundation/http/HttpManager.h"
#include "foundation/store/DataManager.h"
#include "foundation/store/Keys.h"
#include "platform/messaging/MessagingApp.h"
#include "platform/messaging/MessagingSdk.h"
#include "platform/storage/DataFolder.h"
#include "support/Outcome.h"
#include "support/ServiceTest.h"

#include <QFile>
#include <QThread>

#include <future>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

const QString Endpoint = u"/api/v2/me/push-registration"_s;

// Data of a registration probe in which only the probe id varies. The generation is the text "3",
// not a number, because push data maps strings to strings.
QMap<QString, QString> ProbePush(const QString& probeId) {
    return {{u"type"_s, u"push_registration_probe"_s},
            {u"probe_id"_s, probeId},
            {u"binding_id"_s, u"5b0d7c1e-2f4a-4e8b-9c3d-1a2b3c4d5e6f"_s},
            {u"generation"_s, u"3"_s},
            {u"receipt_nonce"_s, QString(64, u'n')}};
}

class FirebaseServiceTest : public ServiceTest {
protected:
    // Runs after the client is constructed and before a test builds the service, so each service
    // finds automatic initialization already switched off.
    FirebaseServiceTest() { sdk.SetAutoInitEnabled(false); }

    // Builds a fresh service, replacing one that is still held, and blocks until its
    // initialization has an outcome, good or bad. The events processed afterwards deliver what the
    // start queued for this thread. The reference lasts only until the optional is reset or filled
    // again.
    FirebaseService& Started(std::optional<AnalyticsConfig> config = std::nullopt) {
        service.emplace(config);
        Outcome(service->Initialization()).Get();
        ProcessEvents();
        return *service;
    }

    /// Requests of the push registration so far.
    qsizetype PushRequests() const {
        // Looks for the path anywhere in the address and does not look at the method, so a
        // registration and a removal sent to the same path would both count.
        return std::ranges::count_if(http.requests,
                                     [](const HttpRequest& request) { return request.url.contains(Endpoint); });
    }

    /// Lets one pass run, a little after the one before.
    void Pass() {
        // The clock moves before the pass begins, so two passes lie more than a minute apart in
        // test time. The result of the pass is not examined here; callers judge it by
        // PushRequests.
        clock.Advance(61s);
        Start(service->SyncPushRegistrationAsync());
        ProcessEvents();
    }

    /// Runs on the messaging client's thread after whatever it was handed before, while this thread waits.
    void AfterTheMessagingThread() {
        // The marker belongs to the client's thread, so the call below is queued there behind the
        // events already posted to it. Once it runs, those have been handled.
        auto* marker = new QObject;
        marker->moveToThread(sdk.HandlerThread());
        std::promise<void> done;
        // Capturing the promise by reference holds only because this function does not return
        // before the promise is fulfilled.
        QMetaObject::invokeMethod(marker, [&done, marker] {
            marker->deleteLater();
            done.set_value();
        });
        // A plain wait runs no events of this thread, so whatever the client's thread has queued
        // for it in the meantime stays pending. The test of stale registrations depends on that.
        done.get_future().wait();
    }

    // The service is declared after the app and the client and is therefore destroyed before them,
    // while both still exist.
    MessagingApp app{u"1:test:kickvale"_s};
    MessagingSdk sdk;
    std::optional<FirebaseService> service;
};

TEST_F(FirebaseServiceTest, APushFromTheMessagingThreadReachesTheChatFirstAndAFailingSubscriberStopsNoReceipt) {
    DataManager::Set<PlayerId>(u"p1"_s);
    auto& chat = Register<SocialBootstrap>();
    chat.Initialize(ServiceLocator::Find<HttpManager>(), u"http://server"_s);
    http.AnswerEach([](const QString&) { return u"{}"_s; });
    FirebaseService& firebase = Started();
    firebase.SetUserId(u"p1"_s);
    firebase.RegisterPushForCurrentUser(false);

    const auto unreadReads = [this] {
        return std::ranges::count_if(http.requests,
                                     [](const HttpRequest& request) { return request.url.endsWith(u"/chat/unread"); });
    };
    // Starting the chat may already have read the unread counts, so only reads beyond this number
    // are put down to the pushes.
    const qsizetype before = unreadReads();
    QStringList happened;
    // Added ahead of the recording subscriber, so the exception is thrown before that one has its
    // turn, for each of the two messages.
    firebase.MessageReceived.Add([](const FirebasePushMessage&) { throw std::runtime_error("subscriber broke"); });
    firebase.MessageReceived.Add([&](const FirebasePushMessage& message) {
        const bool isMain = QThread::currentThread() == qApp->thread();
        // The count is taken inside the callback. A 1 at the chat message shows that the chat had
        // reacted before subscribers were told; still 1 at the probe shows that the probe caused
        // no further read.
        happened.append(u"%1 main=%2 unread read=%3"_s.arg(message.MessageId).arg(isMain).arg(unreadReads() - before));
    });
    const QString room = u"7f0c2a4e-93d1-4b57-a2c8-5e1f0b6d9a31"_s;
    sdk.Receive({.messageId = u"chat"_s,
                 .data = {{u"screen"_s, u"league_chat"_s}, {u"type"_s, u"league_chat"_s}, {u"room_id"_s, room}}});
    const QString probe = u"0e6f1d2c-3b4a-4958-8a7b-6c5d4e3f2a1b"_s;
    sdk.Receive({.messageId = u"probe"_s, .data = ProbePush(probe)});

    ASSERT_TRUE(WaitUntil([&] { return happened.size() == 2; }));
    EXPECT_THAT(happened, ElementsAre(u"chat main=1 unread read=1"_s, u"probe main=1 unread read=1"_s));
    EXPECT_TRUE(log.Contains(u"subscriber broke"_s));
    EXPECT_EQ(firebase.LastMessage()->MessageId, u"probe"_s);
    // The probe's id in the stored push state shows that the probe was processed although a
    // subscriber threw on the same message.
    const QString file = QString::fromUtf8(DataFolder::ReadFile(FirebasePushFileStorage::FileName));
    EXPECT_THAT(file.toStdString(), HasSubstr(probe.toStdString()));
}

TEST_F(FirebaseServiceTest, ARegistrationCallbackOfAnEarlierRequestChangesNothing) {
    FirebaseService& firebase = Started();
    ASSERT_TRUE(WaitUntil([&] { return firebase.PushRegistration()->IsMessagingRegistered(); }));
    // Delivers what the first registration left queued before the listener is added, so that its
    // id cannot appear in the list.
    ProcessEvents();
    QStringList heard;
    firebase.RegistrationReceived.Add([&](const QString& id) { heard.append(id); });

    // An id reported for the current request reaches this thread only after a newer request has begun.
    Start(sdk.Unregister());
    Start(sdk.Register());
    const QString stale = sdk.RegistrationId();
    // Makes sure the client has reported the stale id, while its delivery to this thread remains
    // queued.
    AfterTheMessagingThread();
    Start(sdk.Unregister());
    firebase.PushRegistration()->RequestRegistration();
    // Read after the new request is made and before the sync, which then has to raise the epoch by
    // exactly one. The queued report of the stale id belongs to an earlier epoch.
    const qint64 epoch = firebase.PushRegistration()->RegistrationEpoch();
    Start(firebase.SyncPushRegistrationAsync());
    ASSERT_EQ(firebase.PushRegistration()->RegistrationEpoch(), epoch + 1);
    const QString current = sdk.RegistrationId();

    ASSERT_TRUE(WaitUntil([&] { return !heard.isEmpty(); }));
    ProcessEvents();
    EXPECT_NE(stale, current);
    // Accepting the stale report would put a second id in this list.
    EXPECT_THAT(heard, ElementsAre(current));
    EXPECT_EQ(firebase.CurrentInstallationId(), current);
}

TEST_F(FirebaseServiceTest, ThePushSessionFollowsThePlayerAndWaitsForTheClientToBeBuilt) {
    // Built without Started, because the player and the wish to register have to be given before
    // initialization is complete.
    service.emplace();
    service->SetUserId(u"p1"_s);
    service->RegisterPushForCurrentUser(true);
    ASSERT_EQ(service->PushRegistration(), nullptr);
    Outcome(service->Initialization()).Get();
    // No further call is made after the start, so the first request comes from the session asked
    // for while there was no registration object yet.
    ASSERT_TRUE(WaitUntil([this] { return PushRequests() > 0; }));

    service->SetUserId(u"p1"_s); // The same player keeps his session.
    http.AnswerEach([](const QString&) { return u"{}"_s; });
    Pass();
    const qsizetype sameSession = PushRequests();
    EXPECT_GT(sameSession, 1);

    service->SetUserId(u"p2"_s);
    http.AnswerEach([](const QString&) { return u"{}"_s; });
    // Changing the player ends the session. The two passes that follow add no request, and they
    // resume only after RegisterPushForCurrentUser is called for the new player.
    const qsizetype ended = PushRequests();
    Pass();
    Pass();
    EXPECT_EQ(PushRequests(), ended);

    service->RegisterPushForCurrentUser(false);
    Pass();
    EXPECT_GT(PushRequests(), ended);
}

TEST_F(FirebaseServiceTest, WithEveryServiceSwitchedOffNothingStarts) {
    // With all three off, initialization ends in false and no runner is made. Later calls still
    // complete, with false or an error message, so callers need no check of their own.
    FirebaseService& firebase = Started(AnalyticsConfig{
        .enableFirebaseAnalytics = false, .enableFirebaseCrashlytics = false, .enableFirebaseMessaging = false});
    EXPECT_FALSE(Outcome(firebase.Initialization()).Get());
    EXPECT_EQ(firebase.Runner(), nullptr);
    firebase.SetUserId(u"p1"_s);
    EXPECT_FALSE(Outcome(firebase.RegisterMessagingAsync()).Get());
    EXPECT_EQ(Outcome(firebase.RequestPushProbeAsync(std::nullopt)).Get().ErrorMessage, u"messaging_unavailable"_s);
}

TEST_F(FirebaseServiceTest, AStartThatFailsKeepsTheCollectionSettingsMadeAndTheRunnerTicking) {
    struct Case {
        std::function<void(MessagingApp&)> arrange;
        QString error;
        // Whether the start got far enough to apply the collection settings before it failed.
        bool collectionSet;
    };
    // The first case fails at the dependency check, before analytics and crash reporting are
    // configured. The second fails later, on a stored push state that is valid JSON but holds no
    // state, when both settings have already been applied.
    const QList<Case> cases{
        {[](MessagingApp& app) { app.SetDependencies(MessagingDependencies::UnavailableMissing); },
         u"Dependencies unavailable: UnavailableMissing"_s, false},
        {[](MessagingApp&) { DataFolder::WriteFile(FirebasePushFileStorage::FileName, "null"); },
         u"Invalid push registration state."_s, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.error.toStdString());
        // Both journals are emptied so that the entries looked for below can only come from this
        // round's start.
        DataFolder::WriteFile(AnalyticsJournal::FileName, {});
        DataFolder::WriteFile(CrashReporter::FileName, {});
        each.arrange(app);
        FirebaseService& firebase = Started();
        EXPECT_FALSE(firebase.IsReady());
        EXPECT_EQ(firebase.InitializationError(), each.error);
        EXPECT_TRUE(log.Contains(u"[Firebase] Initialization skipped: "_s + each.error));
        EXPECT_NE(firebase.Runner(), nullptr);
        EXPECT_EQ(DataFolder::ReadFile(AnalyticsJournal::FileName).contains("SetAnalyticsCollectionEnabled"),
                  each.collectionSet);
        EXPECT_EQ(DataFolder::ReadFile(CrashReporter::FileName).contains("SetCollectionEnabled"), each.collectionSet);
        clock.Advance(3s);
        EXPECT_FALSE(Outcome(firebase.RegisterMessagingAsync()).Get());
        // Undoes both arrangements and drops the service, so the next case starts with
        // dependencies available, no stored push state and no service running.
        app.SetDependencies(MessagingDependencies::Available);
        QFile::remove(DataFolder::FilePath(FirebasePushFileStorage::FileName));
        service.reset();
    }
}

} // namespace
