/*
 * Checks the state file of the push client and the rule that accepts a status answer. Build
 * constructs a client on the file, and that alone loads and saves the state; no session is opened.
 * The tests read the file back through their own storage on the same path or as plain text, to see
 * what was written and that invalid content stays untouched. The last test needs no file: it feeds
 * bodies to ParseStatus and looks for acceptance or its one error.
 */
#include "account/push/FirebasePushRegistration.h"
#include "account/push/PushRegistrationRules.h"
#include "platform/json/Json.h"
#include "support/PlatformTest.h"

#include <QDir>
#include <QFile>

namespace {

// Does nothing and never hands out an id, which is enough as no test here opens a session.
class NoMessaging final : public IFirebaseMessagingClient {
public:
    bool RegistrationOnInitEnabled() const override { return true; }
    void SetRegistrationOnInitEnabled(bool) override {}
    Task<> RegisterAsync() override { co_return; }
    Task<> UnregisterAsync() override { co_return; }
    Task<> SetTopicAsync(QString, bool) override { co_return; }
};

class FirebasePushStorageTest : public PlatformTest {
protected:
    void Write(const QByteArray& text) const {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    }

    QString Text() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    std::shared_ptr<FirebasePushRegistration> Build() const {
        return std::make_shared<FirebasePushRegistration>(
            [](PushRegistrationRequest) -> Task<HttpResponse> { co_return HttpResponse(); },
            std::make_unique<NoMessaging>(), std::make_unique<FirebasePushFileStorage>(path));
    }

    // The folder nested doesn't exist at first: saving has to make it, and a test that writes the
    // file itself calls mkpath before.
    const QString path = folder.filePath(u"nested/push-registration-v2.json"_s);
    FirebasePushFileStorage storage{path};
};

TEST_F(FirebasePushStorageTest, TheFirstClientMakesTheFileWithANewInstallationAndTheFirstRevision) {
    const FirebasePushState fresh = storage.Load();
    EXPECT_TRUE(IsValidId(fresh.InstallationId));
    EXPECT_TRUE(fresh.Receipts.isEmpty() && fresh.Topics.isEmpty() && fresh.ResetAttempts.isEmpty());
    // Loading a file that isn't there only makes a state in memory; the first save comes with the
    // client.
    EXPECT_FALSE(QFile::exists(path));

    const auto client = Build();
    const FirebasePushState saved = storage.Load();
    EXPECT_EQ(saved.SessionRevision, 1);
    EXPECT_EQ(saved.InstallationId, client->InstallationId());
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList{u"push-registration-v2.json"_s});
}

TEST_F(FirebasePushStorageTest, EveryMemberReadsBackAsItWasSaved) {
    FirebasePushState state = FirebasePushState::New();
    const Instant at = *Instant::Parse(u"2026-03-01T12:00:00.1234567Z"_s);
    state.Binding =
        PushRegistrationStatus{.bindingId = u"b"_s, .generation = 7, .state = u"bound"_s, .nextCheckAt = at};
    state.Operation = PushOperation{.Path = u"/p"_s, .Body = uR"({"a":null})"_s, .Key = u"k"_s, .CreatedAt = at};
    state.Topics = {{u"news"_s, true}, {u"old"_s, false}};
    state.Receipts = {{.ProbeId = u"p"_s, .Generation = 3, .ExpiresAt = at}};
    state.ResetAttempts = {at};
    storage.Save(state);
    storage.Save(state); // over the first one

    // A member lost in writing would be missing from both sides of this comparison, so the text is
    // looked at as well.
    EXPECT_EQ(Json::Serialize(storage.Load()), Json::Serialize(state));
    const QString text = Text();
    EXPECT_TRUE(text.contains(uR"("Binding":{"binding_id":"b","generation":7,"state":"bound")"_s))
        << text.toStdString();
    EXPECT_TRUE(text.contains(uR"("Recovery":null)"_s));
    EXPECT_TRUE(text.contains(uR"("Topics":{"news":true,"old":false})"_s));
    EXPECT_FALSE(QFile::exists(path + u".tmp"_s));
}

TEST_F(FirebasePushStorageTest, AFileThatHoldsNoStateIsNeverRepaired) {
    struct Case {
        QByteArray text;
        const char* error;
    };
    for (const auto& [text, error] :
         {Case{"null", "Invalid push registration state."}, Case{"", "Invalid push registration state."},
          Case{"{", nullptr}, Case{R"({"InstallationId":"not a guid"})", "Invalid local push installation UUID."},
          Case{R"({"InstallationId":"{00000000-0000-0000-0000-000000000000}"})",
               "Invalid local push installation UUID."}}) {
        SCOPED_TRACE(text.toStdString());
        QDir().mkpath(QFileInfo(path).path());
        Write(text);
        try {
            Build();
            ADD_FAILURE() << "built";
        } catch (const std::exception& failure) {
            // A null error accepts any message, as for the cut-off JSON, where throwing at all is
            // what counts.
            if (error) {
                EXPECT_STREQ(failure.what(), error);
            }
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Compared byte for byte, since the failed start must not have saved a new state over the
        // file.
        EXPECT_EQ(file.readAll(), text);
    }
}

TEST_F(FirebasePushStorageTest, AMissingInstallationIdIsANewOneAndACutOffSwapLeavesTheOldFile) {
    QDir().mkpath(QFileInfo(path).path());
    // An absent InstallationId is filled in and the rest kept, while one that is present but
    // invalid throws, as in the test before.
    Write(R"({"UserId":"coach-1"})");
    const FirebasePushState read = storage.Load();
    EXPECT_TRUE(IsValidId(read.InstallationId));
    EXPECT_EQ(read.UserId, u"coach-1"_s);

    QFile tmp(path + u".tmp"_s);
    // Four characters, the start of a JSON object as a cut-off save would leave it. Load must go
    // on reading the real file beside it.
    ASSERT_TRUE(tmp.open(QIODevice::WriteOnly) && tmp.write("{\"Us") == 4);
    tmp.close();
    EXPECT_EQ(storage.Load().UserId, u"coach-1"_s);
}

TEST(PushRegistrationRules, AStatusIsAcceptedOnlyWithWhatItsStateNeeds) {
    struct Case {
        QString body;
        bool isAccepted;
    };
    const QString id = u"11111111-1111-1111-1111-111111111111"_s;
    // The states missing and not_current need no binding; bound needs a binding id that isn't all
    // zeros and a generation of at least 1, and a recovery needs its not_before. An id in
    // parentheses is accepted too; its closing parenthesis and quote would end a plain raw string,
    // hence the delimiter x there.
    for (const auto& [body, isAccepted] : {
             Case{uR"({"state":"missing"})"_s, true},
             Case{uR"({"state":"not_current","generation":0})"_s, true},
             Case{uR"({"state":"bound","binding_id":"%1","generation":1})"_s.arg(id), true},
             Case{uR"({"state":"bound","binding_id":"%1","generation":0})"_s.arg(id), false},
             Case{uR"({"state":"bound","binding_id":"00000000000000000000000000000000","generation":1})"_s, false},
             Case{uR"({"state":"gone","binding_id":"%1","generation":1})"_s.arg(id), false},
             Case{uR"({"state":"refresh_required","binding_id":"%1","generation":1,"recovery":{"id":"%1"}})"_s.arg(id),
                  false},
             Case{uR"({"state":"refresh_required","binding_id":"%1","generation":1,)"
                  uR"x("recovery":{"id":"(%1)","not_before":"2026-03-01T12:00:00Z"}})x"_s.arg(id),
                  true},
             Case{u""_s, false},
             Case{u"null"_s, false},
             Case{u"<html>"_s, false},
         }) {
        SCOPED_TRACE(body.toStdString());
        const HttpResponse answer{.IsSuccess = true, .StatusCode = 200, .Data = body.toUtf8()};
        if (isAccepted) {
            EXPECT_NO_THROW(PushRegistrationRules::ParseStatus(answer));
        } else {
            // The inner catch checks the message and throws again, because EXPECT_THROW looks only
            // at the type.
            EXPECT_THROW(
                {
                    try {
                        PushRegistrationRules::ParseStatus(answer);
                    } catch (const std::runtime_error& failure) {
                        EXPECT_STREQ(failure.what(), "Invalid push status response.");
                        throw;
                    }
                },
                std::runtime_error);
        }
    }
}

} // namespace
