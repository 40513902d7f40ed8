/*
 * Drives the contextual offers over HTTP as a game client would: a situation is activated, the
 * resulting offer is listed, presented or bought, and the answers are compared with the config and
 * the wallet. The activation answer is the thread through the tests, since its activation_id is
 * needed to present the offer and its product and package codes are needed to buy it. Expiry,
 * cooldown and tactics age are tested by moving the frozen clock, so each advance affects the
 * checks that follow it.
 */
#include "ClubTest.h"
#include "Records.h"
#include "devserver/offers/OfferSeed.h"
#include "offers/service/ContextualOfferRecords.h"

namespace {

const QString Offers = u"/api/v1/player/contextual-offers"_s;

class DevServerContextualOffersTest : public ClubTest {
protected:
    // The context key joins type, team and occurrence, as in "clinic_shortfall:<team id>:p7". The
    // player in the body stays p7 whatever the occurrence, so two calls that differ in occurrence
    // differ in nothing but the key.
    Answer Activate(const QString& type, const QString& occurrence = u"current"_s) {
        return client.Post(Offers + u"/activate"_s, {{"event_key", type},
                                                     {"context_key", type + u':' + Own().id + u':' + occurrence},
                                                     {"team_instance_id", Own().id},
                                                     {"player_instance_id", "p7"}});
    }
    // Takes the id as the raw JSON value, so it can be passed straight from an activation's
    // answer. The idempotency key is what tells a retry from a new presentation.
    Answer Present(const QJsonValue& activationId, const QString& key, const QString& surface = u"popup"_s) {
        return client.Post(Offers + u"/presentations"_s, {{"offer_source", "contextual_offer"},
                                                          {"activation_id", activationId},
                                                          {"surface", surface},
                                                          {"idempotency_key", key}});
    }
    QJsonArray Active() { return client.Get(Offers + u"/active"_s)["offers"].toArray(); }
};

TEST_F(DevServerContextualOffersTest, AnswersReadIntoTheGamesRecords) {
    ExpectReadsInto<ContextualOfferConfig>(client.Get(Offers + u"/config"_s));
    ExpectReadsInto<ContextualOfferDto>(Activate(u"energy_shortfall"_s));
    ExpectReadsInto<ContextualOfferDto>(Activate(u"tactic_important_match_reminder"_s));
    ExpectReadsInto<ContextualOffersResponse>(client.Get(Offers + u"/active"_s));
    // Activating energy_shortfall again is harmless here: the same occurrence finds the offer made
    // above.
    ExpectReadsInto<OfferPresentationResponse>(Present(Activate(u"energy_shortfall"_s)["activation_id"], u"k"_s));
}

TEST_F(DevServerContextualOffersTest, EveryCampaignAnswersItsTypeWithAValidOfferOfAProductOfTheStore) {
    const QJsonArray campaigns = client.Get(Offers + u"/config"_s)["campaigns"].toArray();
    // Pins the number of seeded campaigns, and also keeps the loop below from passing over an
    // empty list.
    EXPECT_EQ(campaigns.size(), 13);
    for (const QJsonValue campaign : campaigns) {
        const Answer answer = Activate(campaign["event_key"].toString());
        const auto offer = Json::Parse<ContextualOfferDto>(QString::fromUtf8(answer.body));
        EXPECT_TRUE(offer.IsValid()) << answer.body.toStdString();
        EXPECT_EQ(offer.kind, campaign["kind"].toString());
        EXPECT_EQ(offer.context->teamInstanceId, Own().id);
        // Offers of another kind skip the product check, as the prefix belongs to store purchases.
        if (offer.kind == u"iap") {
            EXPECT_TRUE(offer.iapProductId.startsWith(u"kickvale.contextual."));
        }
    }
}

TEST_F(DevServerContextualOffersTest, TheSameSituationFindsTheSameOfferUntilItExpiresAndAnotherGetsItsOwn) {
    // The offer is keyed by situation: p7 twice gives one activation and p8 a second, hence the
    // two active offers below.
    const Answer first = Activate(u"clinic_shortfall"_s, u"p7"_s);
    EXPECT_EQ(Activate(u"clinic_shortfall"_s, u"p7"_s)["activation_id"], first["activation_id"]);
    EXPECT_NE(Activate(u"clinic_shortfall"_s, u"p8"_s)["activation_id"], first["activation_id"]);
    EXPECT_EQ(Active().size(), 2);
    EXPECT_EQ(first["context"]["player_instance_id"], u"p7"_s);
    EXPECT_EQ(first["context"]["shortfall"], 1);

    // Half an hour is enough to expire both offers. Activating p7 again then returns the old
    // expires_at, so an expired situation is not renewed by asking.
    server.AdvanceClock(30min);
    EXPECT_TRUE(Active().isEmpty());
    EXPECT_EQ(Activate(u"clinic_shortfall"_s, u"p7"_s)["expires_at"], first["expires_at"]) << "it stays expired";

    // Pairs of request body and expected error code. The last one has a known event and the
    // coach's own team, so its 201-character key is what gets it refused.
    const std::pair<QJsonObject, QString> refused[] = {
        {{{"event_key", "unknown"}, {"context_key", "k"}, {"team_instance_id", Own().id}},
         u"offer_campaign_not_found"_s},
        {{{"event_key", "energy_shortfall"}, {"context_key", "k"}, {"team_instance_id", "other"}},
         u"invalid_team_instance_id"_s},
        {{{"event_key", "energy_shortfall"}, {"context_key", QString(201, u'k')}, {"team_instance_id", Own().id}},
         u"invalid_request"_s},
    };
    for (const auto& [body, code] : refused) {
        EXPECT_EQ(client.Post(Offers + u"/activate"_s, body).Code(), code);
    }
}

TEST_F(DevServerContextualOffersTest, ABoughtOfferLeavesTheListAndNoNewOneComesWithinTheCooldown) {
    const Answer offer = Activate(u"energy_shortfall"_s);
    // Plays the store's side of the purchase first. The verification below has to name the same
    // order and token, and the package code sent here as payload is the one in its path.
    ASSERT_EQ(client
                  .Post(u"/vendor/store/purchases"_s, {{"product_id", offer["iap_product_id"]},
                                                       {"purchase_token", "token-1"},
                                                       {"order_id", "order-1"},
                                                       {"package_name", "kickvale.game"},
                                                       {"purchase_time", qint64(1'900'000'000'000)},
                                                       {"developer_payload", offer["package_code"]}})
                  .status,
              200);
    // Read after the store purchase and before the verification, so the difference checked below
    // is what the verification paid out. The wallet is a live reference, which is why a copy is
    // needed.
    const qint64 coins = wallet.coins;
    const Answer verified =
        client.Post(u"/api/v1/player/shop/packages/%1/iap/verify"_s.arg(offer["package_code"].toString()),
                    {{"store", "myket"}, {"order_id", "order-1"}, {"purchase_token", "token-1"}});
    ASSERT_EQ(verified.status, 200) << verified.body.toStdString();
    EXPECT_EQ(wallet.coins, coins + offer["reward_amount"].toInteger());
    EXPECT_TRUE(Active().isEmpty());
    // Two refusals with different reasons: the bought situation is closed as purchased, while a
    // fresh one is held back by the cooldown. Ten minutes later the fresh one is accepted.
    EXPECT_EQ(Activate(u"energy_shortfall"_s).Code(), u"offer_already_purchased");
    EXPECT_EQ(Activate(u"clinic_shortfall"_s, u"p7"_s).Code(), u"offer_purchase_cooldown");
    server.AdvanceClock(10min);
    EXPECT_EQ(Activate(u"clinic_shortfall"_s, u"p7"_s).status, 200);
}

TEST_F(DevServerContextualOffersTest, APresentationIsGrantedOncePerKeyUpToTheDailyCapAndRefusedWhenTheOfferIsGone) {
    const QJsonValue id = Activate(u"energy_shortfall"_s)["activation_id"];
    const Answer granted = Present(id, u"key-1"_s);
    EXPECT_TRUE(granted["allowed"].toBool());
    // Repeating a key returns the earlier presentation, so this call does not count towards the
    // cap.
    EXPECT_EQ(Present(id, u"key-1"_s)["presentation_id"], granted["presentation_id"]);

    // The refusal hits one request: the same key is refused first and granted on the next try,
    // which shows that the refused answer was not stored under it.
    devserver::RefusePresentations(server, coach);
    EXPECT_EQ(Present(id, u"key-2"_s)["reason"], u"refused"_s);
    EXPECT_TRUE(Present(id, u"key-2"_s)["allowed"].toBool()) << "a refusal keeps nothing";

    // Popups granted so far are key-1 and key-2. Keys 3 to 6 bring them to six, so key-7 meets the
    // cap, while a notification is still allowed.
    for (int popup = 3; popup <= 6; ++popup) {
        EXPECT_TRUE(Present(id, u"key-%1"_s.arg(popup))["allowed"].toBool());
    }
    EXPECT_EQ(Present(id, u"key-7"_s)["reason"], u"daily_cap"_s);
    EXPECT_TRUE(Present(id, u"key-8"_s, u"local_notification_schedule"_s)["allowed"].toBool());

    // The offer has now expired, which comes back as a reason in the answer. The unknown surface
    // gets an error code instead, even though the offer is gone as well.
    server.AdvanceClock(30min);
    EXPECT_EQ(Present(id, u"key-9"_s, u"local_notification_schedule"_s)["reason"], u"offer_not_active"_s);
    EXPECT_EQ(Present(id, u"key-10"_s, u"banner"_s).Code(), u"invalid_request"_s);
}

// Compares the thresholds in the config with values the server produces in play, so changing
// either side can break it.
TEST_F(DevServerContextualOffersTest, TheSituationsThatTheCampaignsWeighComeWithinASeasonOfPlay) {
    QHash<QString, QJsonValue> campaigns;
    for (const QJsonValue campaign : client.Get(Offers + u"/config"_s)["campaigns"].toArray()) {
        campaigns.insert(campaign["event_key"].toString(), campaign);
    }
    // Looks a number up by campaign and field name. A missing field reads as 0.
    const auto threshold = [&](const char* type, const char* name) {
        return campaigns[QString::fromLatin1(type)][QLatin1String(name)].toDouble();
    };

    // One friendly tires a new line-up enough for either energy offer.
    wallet.coins = 10'000;
    ASSERT_EQ(client.Post(TeamPath(u"/friendly-matches"_s)).status, 200);
    double energy = 0;
    int starters = 0;
    for (const QJsonValue player : client.Get(TeamPath(u"/hub"_s))["players"].toArray()) {
        // Averages the available starters. The reason must be present and null, since a missing
        // field is undefined and isNull() is false for it. With no starter found, 0.0 / 0 gives
        // NaN and both comparisons below fail.
        if (player["squad_role"] == u"lineup"_s && player["unavailable_reason"].isNull()) {
            energy += player["energy"].toDouble();
            ++starters;
        }
    }
    EXPECT_LT(energy / starters, threshold("energy_after_friendly", "energy_below_percent"));
    EXPECT_LT(energy / starters, threshold("energy_important_match", "energy_below_percent"));

    // A training started now still runs long enough; the tactics count from the signing, and from each change.
    ASSERT_EQ(client.Post(TeamPath(u"/training/forward/start"_s), {{"player_instance_id", Own().squad[10].id}}).status,
              200);
    for (const QJsonValue slot : client.Get(TeamPath(u"/training"_s))["slots"].toArray()) {
        if (slot["is_active"].toBool()) {
            const QDateTime ends = QDateTime::fromString(slot["ends_at"].toString(), Qt::ISODateWithMs);
            // With the clock frozen no time has passed since the start, so this measures the whole
            // length of the training.
            EXPECT_GE(server.Now().secsTo(ends), threshold("training_near_match", "min_training_remaining_seconds"));
        }
    }
    // Asks the server anew on each call, so the same lambda serves before and after the change.
    const auto lastChange = [&] {
        const QString text = client.Get(TeamPath(u"/management-policy"_s))["last_tactics_change_at"].toString();
        return QDateTime::fromString(text, Qt::ISODateWithMs);
    };
    // Exact equality holds because the clock has not moved since the signing.
    EXPECT_EQ(lastChange(), server.Now());
    server.AdvanceClock(
        std::chrono::seconds(qint64(threshold("tactic_important_match_reminder", "tactics_unchanged_seconds"))));
    // Picks a tactic that differs from the current one, so the request is a real change. The clock
    // has moved on by then, so the equality below needs a new timestamp.
    const QString other = Own().tactics == u"long_ball"_s ? u"short_pass"_s : u"long_ball"_s;
    const Answer changed = client.Put(TeamPath(u"/tactics"_s), {{"tactics", other}, {"spend_paid", false}});
    ASSERT_EQ(changed.status, 200) << changed.body.toStdString();
    EXPECT_EQ(lastChange(), server.Now());
}

} // namespace
