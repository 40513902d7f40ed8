/*
 * Exercises the push registration endpoints over HTTP with two signed-in coaches who share one
 * installation. A claim is spent by a PUT that binds the installation to a coach and a
 * registration id; later changes must name the binding id and generation they expect, and a stale
 * pair is refused. The helpers build these requests, each with its own idempotency key, and a test
 * passes the answer of one step on as the expectation of the next. Some tests also read or change
 * server.State() directly, to see what was stored or to set up a condition.
 */
#include "devserver/account/PushRegistration.h"

#include "ApiClient.h"
#include "devserver/world/World.h"

using namespace devserver;

namespace {

const QString Resource = u"/api/v2/me/push-registration"_s;
// Both clients use this one id, which is how one coach can take the binding over from the other.
const QString Installation = u"5f0c1a2b-3c4d-4e5f-8a9b-0c1d2e3f4a5b"_s;

class DevServerPushRegistrationTest : public testing::Test {
protected:
    DevServerPushRegistrationTest() {
        phone.SignIn(u"phone"_s);
        other.SignIn(u"other-phone"_s);
    }

    // The key goes out with this request alone. Clearing drops whatever else a test has put into
    // client.headers too.
    static Answer Keyed(ApiClient& client, const QByteArray& key, const QByteArray& method, const QString& path,
                        const QJsonObject& body) {
        client.headers.insert("Idempotency-Key", key);
        const Answer answer = ApiClient::Finish(client.Start(method, path, body));
        client.headers.clear();
        return answer;
    }

    /// Claims the installation and binds it to the client's coach and the registration id.
    Answer Bind(ApiClient& client, const QString& fid, const QByteArray& key) {
        // The two requests need different keys, since a key used again for another request is
        // refused. Key "a" becomes "a-claim" and "a-put".
        const Answer claim = Keyed(client, key + "-claim", "POST", Resource + u"/claims"_s,
                                   {{"installation_id", Installation}, {"fid", fid}});
        // A PUT with a claim leaves both expectations null, whether or not the installation is
        // already bound, so the same helper makes a first binding and a takeover.
        return Keyed(client, key + "-put", "PUT", Resource,
                     {{"installation_id", Installation},
                      {"fid", fid},
                      {"claim_id", claim["claim_id"]},
                      {"expected_binding_id", QJsonValue()},
                      {"expected_generation", QJsonValue()}});
    }

    // The counterpart of Bind: no claim, but the binding id and generation taken from status. Any
    // answer that carries both will do, be it from Bind or from Status, and an old one serves to
    // provoke a refusal.
    Answer Refresh(ApiClient& client, const QString& fid, const Answer& status, const QByteArray& key) {
        return Keyed(client, key, "PUT", Resource,
                     {{"installation_id", Installation},
                      {"fid", fid},
                      {"claim_id", QJsonValue()},
                      {"expected_binding_id", status["binding_id"]},
                      {"expected_generation", status["generation"]}});
    }

    Answer Status(ApiClient& client) { return client.Get(Resource + u"?installation_id="_s + Installation); }

    DevServer server{{.freezeClock = true}};
    ApiClient phone{server.Url()};
    ApiClient other{server.Url()};
};

TEST_F(DevServerPushRegistrationTest, AKeyAnswersItsFirstAnswerAgainAndRefusesAnotherRequest) {
    EXPECT_EQ(Status(phone)["state"], u"missing"_s);
    const QJsonObject claimBody{{"installation_id", Installation}, {"fid", "fid-1"}};
    const Answer claim = Keyed(phone, "k1", "POST", Resource + u"/claims"_s, claimBody);
    ASSERT_EQ(claim.status, 200);
    EXPECT_EQ(Keyed(phone, "k1", "POST", Resource + u"/claims"_s, claimBody).body, claim.body);
    // The repeat was answered from the key and did not run again, or there would be two claims.
    EXPECT_EQ(server.State().push.claims.size(), 1);
    EXPECT_EQ(
        Keyed(phone, "k1", "POST", Resource + u"/claims"_s, {{"installation_id", Installation}, {"fid", "x"}}).Code(),
        u"IDEMPOTENCY_KEY_REUSED"_s);
    // A plain Post carries no key, as Keyed has cleared the headers.
    EXPECT_EQ(phone.Post(Resource + u"/claims"_s, claimBody).Code(), u"IDEMPOTENCY_KEY_REQUIRED"_s);

    const QJsonObject put{{"installation_id", Installation},
                          {"fid", "fid-1"},
                          {"claim_id", claim["claim_id"]},
                          {"expected_binding_id", QJsonValue()},
                          {"expected_generation", QJsonValue()}};
    const Answer bound = Keyed(phone, "k2", "PUT", Resource, put);
    EXPECT_EQ(bound["state"], u"bound"_s);
    EXPECT_EQ(bound["generation"], 1);
    // The claim is spent, yet the repeat of the PUT that spent it answers as the first time.
    EXPECT_EQ(Keyed(phone, "k2", "PUT", Resource, put).body, bound.body);
    // The same body under a new key is a new request, so now the spent claim counts.
    EXPECT_EQ(Keyed(phone, "k3", "PUT", Resource, put).Code(), u"PUSH_CLAIM_INVALID"_s);

    const PushBinding& binding = server.State().push.bindings[Installation];
    EXPECT_EQ(binding.coachId, server.CoachOf(u"phone"_s).id);
    EXPECT_EQ(binding.fid, u"fid-1"_s);
    // Refreshing with an unchanged registration id keeps the generation.
    EXPECT_EQ(Refresh(phone, u"fid-1"_s, bound, "k4")["generation"], 1);
}

TEST_F(DevServerPushRegistrationTest, ATakenOverOrMovedOnBindingRefusesTheOldExpectation) {
    const Answer first = Bind(phone, u"fid-1"_s, "a");
    const Answer taken = Bind(other, u"fid-1"_s, "b");
    EXPECT_NE(taken["binding_id"], first["binding_id"]);
    // The generation counts on across owners: phone's binding was 1, and the takeover gets 2 along
    // with a new binding id, although the registration id is the same.
    EXPECT_EQ(taken["generation"], 2);
    EXPECT_EQ(Status(phone)["state"], u"not_current"_s);

    const Answer refused = Refresh(phone, u"fid-1"_s, first, "c");
    EXPECT_EQ(refused.status, 409);
    EXPECT_EQ(refused.Code(), u"PUSH_BINDING_CHANGED"_s);

    // Changes the binding on the server's side, so that even the present owner's last answer,
    // taken, is out of date.
    MoveOnPushBinding(server, Installation);
    EXPECT_EQ(Refresh(other, u"fid-1"_s, taken, "d").Code(), u"PUSH_BINDING_CHANGED"_s);
    const Answer current = Status(other);
    EXPECT_EQ(Refresh(other, u"fid-2"_s, current, "e").Code(), u"PUSH_BINDING_CHANGED"_s); // another id claims
    EXPECT_EQ(Refresh(other, u"fid-1"_s, current, "f")["state"], u"bound"_s);

    // The status read before the last two refreshes still fits: the first was refused, and the
    // second kept the same registration id and so the generation.
    EXPECT_EQ(other
                  .Delete(Resource, {{"installation_id", Installation},
                                     {"binding_id", current["binding_id"]},
                                     {"expected_generation", current["generation"]}})
                  .status,
              200);
    EXPECT_EQ(Status(other)["state"], u"missing"_s);
}

TEST_F(DevServerPushRegistrationTest, ARecoveryIsOrderedCompletedAndAcknowledgedWithTheNextGeneration) {
    Bind(phone, u"fid-1"_s, "a");
    RequirePushRecovery(server, Installation);
    const Answer ordered = Status(phone);
    EXPECT_EQ(ordered["state"], u"refresh_required"_s);
    EXPECT_EQ(ordered["recovery"]["action"], u"refresh_messaging"_s);
    EXPECT_EQ(ordered["recovery"]["reason"], u"FCM_UNREGISTERED"_s);
    const QJsonObject completion{{"installation_id", Installation},
                                 {"binding_id", ordered["binding_id"]},
                                 {"expected_generation", ordered["generation"]},
                                 {"recovery_id", ordered["recovery"]["id"]},
                                 {"fid", "fid-2"}};

    // While this is set, a completion is answered with the unchanged status, so the recovery is
    // still open and the same request can be sent again below.
    server.State().push.ignoresRecoveryCompletions = true;
    EXPECT_EQ(phone.Post(Resource + u"/recovery/complete"_s, completion).body, ordered.body);

    server.State().push.ignoresRecoveryCompletions = false;
    const Answer done = phone.Post(Resource + u"/recovery/complete"_s, completion);
    EXPECT_EQ(done["state"], u"bound"_s);
    EXPECT_EQ(done["generation"], 2);
    EXPECT_EQ(done["last_completed_recovery_id"], ordered["recovery"]["id"]);
    EXPECT_EQ(server.State().push.bindings[Installation].fid, u"fid-2"_s);
    // The completion still names generation 1, but the binding is now at 2, so a repeat is refused
    // rather than carried out twice.
    EXPECT_EQ(phone.Post(Resource + u"/recovery/complete"_s, completion).Code(), u"PUSH_BINDING_CHANGED"_s);
}

TEST_F(DevServerPushRegistrationTest, AProbeWaitsForTheChannelAndItsReceiptsAreKept) {
    const Answer bound = Bind(phone, u"fid-1"_s, "a");
    const Answer probe = phone.Post(Resource + u"/probes"_s, {{"installation_id", Installation},
                                                              {"binding_id", bound["binding_id"]},
                                                              {"expected_generation", bound["generation"]}});
    // No device listens for fid-1 here, so the push stays in the queue, where the test can read
    // the nonce that the receipt has to bring back.
    ASSERT_EQ(server.State().outgoingPushes.size(), 1);
    const OutgoingPush push = server.State().outgoingPushes.first();
    EXPECT_EQ(push.fid, u"fid-1"_s);
    EXPECT_EQ(push.data[u"type"_s], u"push_registration_probe"_s);
    EXPECT_EQ(push.data[u"probe_id"_s], probe["probe_id"].toString());
    // Push data holds strings, so the generation is text here but a number in the receipt.
    EXPECT_EQ(push.data[u"generation"_s], u"1"_s);
    EXPECT_EQ(push.data[u"receipt_nonce"_s].size(), 64);

    QJsonObject receipt{{"probe_id", probe["probe_id"]},
                        {"binding_id", bound["binding_id"]},
                        {"generation", 1},
                        {"nonce", push.data[u"receipt_nonce"_s]},
                        {"event", "received"}};
    EXPECT_EQ(phone.Post(Resource + u"/receipts"_s, receipt).status, 200);
    // The receipt is still the valid one; it is refused because the probe belongs to the other
    // coach. This has to come before the nonce is spoiled.
    EXPECT_EQ(other.Post(Resource + u"/receipts"_s, receipt).status, 404);
    // Has the length of the real nonce, so the refusal is not about its size.
    receipt["nonce"] = QString(64, u'0');
    EXPECT_EQ(phone.Post(Resource + u"/receipts"_s, receipt).status, 400);
    const Answer read = phone.Get(Resource + u"/probes/"_s + probe["probe_id"].toString());
    EXPECT_FALSE(read["received_at"].isNull());
    // Only a "received" event was sent, and it must not count as opened.
    EXPECT_TRUE(read["opened_at"].isNull());
}

TEST_F(DevServerPushRegistrationTest, AFailureCanAskForAPause) {
    // Fails one request with status 429 and a pause of 120. The second Status then succeeds, as
    // the failure is used up.
    FailPushRegistration(server, 1, 429, u"120"_s);
    const Answer throttled = Status(phone);
    EXPECT_EQ(throttled.status, 429);
    EXPECT_EQ(throttled.retryAfter, "120");
    EXPECT_EQ(Status(phone).status, 200);
}

} // namespace
