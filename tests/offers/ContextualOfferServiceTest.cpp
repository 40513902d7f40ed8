/*
 * Drives the contextual offer service through scripted HTTP answers and checks what it sends, what
 * it keeps and which failure code it leaves behind. A call is started first and held in an
 * Outcome, then its request is answered, and the result is read last. Answers are serialized from
 * fixture DTOs, or written as raw JSON where a field has to be missing or broken. Whether an offer
 * is active depends on the shared ServerClock as well as on the service's list, so an answer's
 * server time matters as much as its offers. Signals are recorded in the happened list.
 */
#include "offers/service/ContextualOfferService.h"

#include "foundation/http/ServerClock.h"
#include "shop/ShopFixtures.h"
#include "support/Outcome.h"
#include "support/ServiceTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Offer = std::optional<ContextualOfferDto>;
using Change = std::function<void(ContextualOfferDto&)>;

const QString Root = u"/api/v1/player/contextual-offers"_s;

QString Answer(const ContextualOfferDto& offer) {
    return Json::Serialize(offer);
}

QString ActiveJson(const QList<ContextualOfferDto>& offers, const QString& serverTime = u"2026-03-01T12:00:00Z"_s) {
    // The parsed time is dereferenced unchecked, so serverTime must be text that Instant::Parse
    // accepts; even the year 1 value of a refused answer has to parse.
    return Json::Serialize(ContextualOffersResponse{.offers = offers, .serverTime = *Instant::Parse(serverTime)});
}

const QString ConfigJson =
    uR"({"campaigns":[{"campaign_code":"c","event_key":"energy_important_match","kind":"iap",)"
    R"("match_horizon_seconds":3600,"energy_below_percent":55.5}],"purchase_cooldown_seconds":900,)"
    R"("server_time":"2026-03-01T12:00:00Z"})"_s;

// The context key is put together from the three arguments: p1 gives energy_shortfall:team:p1, so
// passing p2 is enough to get a different key.
ContextualOfferRequest Request(const QString& occurrence = u"p1"_s) {
    return ContextualOfferRequest::Create(u"energy_shortfall"_s, u"team"_s, occurrence);
}

// Accepted by the service as it stands: the source contextual_offer goes with an activation id and
// no shop package. Tests start from it and alter the parts they are about.
OfferPresentationRequest Presentation() {
    return {.offerSource = u"contextual_offer"_s,
            .activationId = u"act-1"_s,
            .surface = u"popup"_s,
            .idempotencyKey = u"key-1"_s};
}

// Keeps the order of the offers, so ElementsAre on the result checks the order of the list too.
QStringList Ids(const QList<ContextualOfferDto>& offers) {
    QStringList ids;
    for (const ContextualOfferDto& offer : offers) {
        ids.append(offer.activationId);
    }
    return ids;
}

class ContextualOfferServiceTest : public ServiceTest {
protected:
    ContextualOfferServiceTest() {
        // The service member is initialised before this body runs, so it can be connected here.
        // Each signal adds one entry, and tests clear the list before the step they measure.
        QObject::connect(&service, &ContextualOfferService::changed, [this] { happened.append(u"changed"_s); });
    }

    // Answers without checking that a request went out, so it suits activations that are sent;
    // those that send nothing are tested without it.
    Offer Activate(const QString& answer, int status = 200) {
        const Outcome<Offer> activated(service.ActivateAsync(Request()));
        http.Answer(answer, status);
        return activated.Get();
    }

    void RefreshActive(const QString& answer, int status = 200) {
        const Outcome<Done> refreshed(Ran(service.RefreshActiveAsync()));
        http.Answer(answer, status);
        refreshed.Get();
    }

    /// Asks for the configuration, and answers when a request went out; false when none did.
    bool EnsureConfig(const QString& answer = ConfigJson) {
        // The service may still hold a fresh configuration and send nothing. Comparing the counts
        // tells the two apart and avoids answering when no request is waiting.
        const qsizetype before = http.requests.size();
        const Outcome<Done> ensured(Ran(service.EnsureConfigAsync()));
        if (http.requests.size() == before) {
            return false;
        }
        http.Answer(answer);
        ensured.Get();
        return true;
    }

    ContextualOfferService& service = Register<ContextualOfferService>();
};

// None of the requests is answered: the test looks at what went out, written as method, path and,
// for a POST, the JSON body.
TEST_F(ContextualOfferServiceTest, EveryRequestSendsItsPathAndBody) {
    ContextualOfferRequest activation = Request();
    // Set by hand, because the body has to carry the player as a field of its own; the p1 in the
    // context key comes from the occurrence instead.
    activation.playerInstanceId = u"p1"_s;
    const std::pair<std::function<void()>, QString> calls[] = {
        {[&] { Ran(service.EnsureConfigAsync()); }, u"GET "_s + Root + u"/config"_s},
        {[&] { Ran(service.RefreshActiveAsync()); }, u"GET "_s + Root + u"/active"_s},
        {[&] { service.ActivateAsync(activation); },
         u"POST "_s + Root +
             uR"(/activate {"event_key":"energy_shortfall","context_key":"energy_shortfall:team:p1",)"
             R"("team_instance_id":"team","player_instance_id":"p1"})"_s},
        {[&] { service.PresentAsync(Presentation()); },
         u"POST "_s + Root +
             uR"(/presentations {"offer_source":"contextual_offer","activation_id":"act-1","surface":"popup",)"
             R"("idempotency_key":"key-1"})"_s},
    };
    for (const auto& [call, sent] : calls) {
        call();
        // Last gives the newest request, so it is read right after each call, before the next one
        // goes out.
        EXPECT_EQ(http.Last(), sent);
    }
}

// While a request for a key is under way, a second activation of that key waits for the same
// answer. Three calls with p1, p1 and p2 make two requests, and once p1 has been answered its next
// activation sends a third.
TEST_F(ContextualOfferServiceTest, ActivationsOfOneKeyShareTheRequestUnderWayAndAnotherKeyOrALaterOneSendsAgain) {
    const Outcome<Offer> first(service.ActivateAsync(Request()));
    const Outcome<Offer> second(service.ActivateAsync(Request()));
    const Outcome<Offer> other(service.ActivateAsync(Request(u"p2"_s)));
    EXPECT_EQ(http.requests.size(), 2);
    // Answers go to the requests in the order these were sent: the offer to the p1 pair, the null
    // to p2. A null body means an activation without an offer.
    http.Answer(Answer(ContextualOffer()));
    http.Answer(u"null"_s);
    EXPECT_EQ(first.Get()->activationId, u"act-1");
    EXPECT_EQ(second.Get()->activationId, u"act-1");
    EXPECT_FALSE(other.Get());

    const Outcome<Offer> later(service.ActivateAsync(Request()));
    EXPECT_EQ(http.requests.size(), 3);
    // The caller just gets no offer; the reason for the refusal is read from LastFailureCode.
    http.Refuse(u"campaign_inactive"_s, 409);
    EXPECT_FALSE(later.Get());
    EXPECT_EQ(service.LastFailureCode(), u"campaign_inactive");
}

// The checks come before sending, so a bad request ends with no offer and no traffic. A key of 200
// characters is still sent, one of 201 is not.
TEST_F(ContextualOfferServiceTest, AnActivationWithoutATeamOrAKeyOrWithAKeyAbove200CharactersSendsNothing) {
    const std::pair<std::function<void(ContextualOfferRequest&)>, bool> cases[] = {
        {[](ContextualOfferRequest& request) { request.teamInstanceId.clear(); }, false},
        {[](ContextualOfferRequest& request) { request.contextKey.clear(); }, false},
        {[](ContextualOfferRequest& request) { request.contextKey = QString(201, u'k'); }, false},
        {[](ContextualOfferRequest& request) { request.contextKey = QString(200, u'k'); }, true},
    };
    for (const auto& [change, isSent] : cases) {
        ContextualOfferRequest request = Request();
        change(request);
        const qsizetype before = http.requests.size();
        const Outcome<Offer> activated(service.ActivateAsync(request));
        EXPECT_EQ(http.requests.size() - before, isSent ? 1 : 0) << request.contextKey.size();
        if (isSent) {
            // A sent request has to be answered before Get. The null lets even the valid case end
            // without an offer, so one expectation fits all cases.
            http.Answer(u"null"_s);
        }
        EXPECT_FALSE(activated.Get());
    }
}

// The offer act-1 is active from the start and has to survive every refused answer, which neither
// changes the list nor signals a change.
TEST_F(ContextualOfferServiceTest, AnActivationCountsOnlyWhenActiveForTheTypeAndTeamAskedAndThenReplacesItsOwnOffer) {
    ASSERT_TRUE(Activate(Answer(ContextualOffer())));
    // Each change breaks one condition of an otherwise valid offer. Setting serverTime equal to
    // expiresAt shows that the end is not part of the window: at that very instant the offer has
    // expired.
    const std::pair<Change, QString> refused[] = {
        {[](ContextualOfferDto& offer) { offer.context->teamInstanceId = u"other"_s; }, u"another team"_s},
        {[](ContextualOfferDto& offer) { offer.offerType = u"clinic_shortfall"_s; }, u"another type"_s},
        {[](ContextualOfferDto& offer) { offer.serverTime = offer.expiresAt; }, u"expired by the server"_s},
        {[](ContextualOfferDto& offer) { offer.serverTime = Instant(); }, u"no server time"_s},
        {[](ContextualOfferDto& offer) { offer.price.reset(); }, u"invalid"_s},
    };
    for (const auto& [change, what] : refused) {
        // The id differs from the one already held, so an offer wrongly taken in would show up as
        // a second entry.
        ContextualOfferDto offer = ContextualOffer(u"act-2"_s);
        change(offer);
        happened.clear();
        EXPECT_FALSE(Activate(Answer(offer))) << qPrintable(what);
        // The answer may have moved the shared clock to its own server time, for instance to the
        // offer's end. Setting it back to Now keeps act-1 within its window for the check below
        // and for the next case.
        ServerClock::Sync(Now);
        EXPECT_THAT(Ids(service.ActiveOffers()), ElementsAre(u"act-1"_s)) << qPrintable(what);
        EXPECT_THAT(happened, IsEmpty()) << qPrintable(what);
    }

    // Carries the default id act-1 and so replaces the held offer of that id. act-2 is added
    // first; the renewed act-1 then loses its old place and goes to the end, which gives act-2,
    // act-1 and two signals.
    ContextualOfferDto renewed = ContextualOffer();
    renewed.price = 39'000;
    ASSERT_TRUE(Activate(Answer(ContextualOffer(u"act-2"_s))));
    ASSERT_TRUE(Activate(Answer(renewed)));
    EXPECT_THAT(Ids(service.ActiveOffers()), ElementsAre(u"act-2"_s, u"act-1"_s));
    EXPECT_EQ(service.ActiveOffers().last().price, 39'000);
    EXPECT_THAT(happened, ElementsAre(u"changed"_s, u"changed"_s));
}

TEST_F(ContextualOfferServiceTest, TheConfigurationIsKeptForFiveMinutesOfTheDevicesClockAndAnIncompleteOneNotAtAll) {
    ASSERT_TRUE(EnsureConfig());
    ASSERT_TRUE(service.Config());
    EXPECT_EQ(service.Config()->campaigns->first().energyBelowPercent, 55.5);
    EXPECT_EQ(service.Config()->purchaseCooldownSeconds, 900);
    // After 4:59 the kept configuration still serves and nothing is sent. One second later, at
    // exactly five minutes, it is read anew.
    clock.Advance(5min - 1s);
    EXPECT_FALSE(EnsureConfig());
    clock.Advance(1s);
    // This answer has no campaigns. It also costs the configuration held until then and leaves a
    // failure code.
    EXPECT_TRUE(EnsureConfig(uR"({"server_time":"2026-03-01T12:05:00Z"})"_s));
    EXPECT_FALSE(service.Config());
    EXPECT_EQ(service.LastFailureCode(), u"offer_invalid_response");
    // The clock has not moved, yet a request goes out, because a refused answer starts no new five
    // minutes. This one lacks server_time and is refused as well.
    EXPECT_TRUE(EnsureConfig(uR"({"campaigns":[]})"_s));
    EXPECT_FALSE(service.Config());
    EXPECT_TRUE(EnsureConfig());
    EXPECT_TRUE(service.LastFailureCode().isEmpty());

    // Readers of the configuration share the read under way.
    const Outcome<Done> first(Ran(service.RefreshConfigAsync()));
    const Outcome<Done> second(Ran(service.RefreshConfigAsync()));
    // The body is a complete configuration, but the status decides: a 503 discards what was held.
    http.Answer(ConfigJson, 503);
    first.Get();
    second.Get();
    // Four reads came from EnsureConfig and one is shared by the two refreshes, which send
    // although the configuration was read a moment ago.
    EXPECT_EQ(http.requests.size(), 5);
    EXPECT_FALSE(service.Config());
}

// A code in the server's body is passed on. A body that cannot be parsed gives
// offer_network_error, even with status 200, while an empty body or an unusable server time gives
// offer_invalid_response.
TEST_F(ContextualOfferServiceTest, AFailedReadOfTheActiveOffersLeavesNoneTellsOfItAndSaysWhyInAWarning) {
    const std::tuple<QString, int, QString> cases[] = {
        {uR"({"code":"campaigns_paused"})"_s, 503, u"campaigns_paused"_s},
        {u"gateway down"_s, 502, u"offer_network_error"_s},
        {u"{\"offers\":"_s, 200, u"offer_network_error"_s},
        {u""_s, 200, u"offer_invalid_response"_s},
        {ActiveJson({ContextualOffer()}, u"0001-01-01T00:00:00Z"_s), 200, u"offer_invalid_response"_s},
    };
    for (const auto& [body, status, code] : cases) {
        RefreshActive(ActiveJson({ContextualOffer()}));
        ASSERT_EQ(service.ActiveOffers().size(), 1);
        // The good read above signals too, so the records are emptied to leave just what the
        // failing read adds.
        happened.clear();
        log.lines.clear();
        RefreshActive(body, status);
        EXPECT_THAT(service.ActiveOffers(), IsEmpty()) << qPrintable(body);
        EXPECT_THAT(happened, ElementsAre(u"changed"_s)) << qPrintable(body);
        EXPECT_EQ(service.LastFailureCode(), code) << qPrintable(body);
        // The warning is expected for an error status or broken JSON, which are the first three
        // cases. The last two arrive with status 200 and fail on their contents; the log is not
        // checked for them.
        if (status != 200 || code == u"offer_network_error") {
            EXPECT_TRUE(log.Contains(u"[ContextualOfferService] Optional offer request failed: GET /active"_s));
        }
    }
}

TEST_F(ContextualOfferServiceTest,
       AnOfferIsActiveOnlyOnceTheServersClockIsKnownWithinItsWindowAndUnlessItsPackWasBought) {
    // No server time has been received yet, so even a valid offer is not active.
    EXPECT_FALSE(service.IsActive(ContextualOffer()));
    ContextualOfferDto ended = ContextualOffer(u"ended"_s);
    ended.expiresAt = Now + 10s;
    ContextualOfferDto later = ContextualOffer(u"later"_s);
    later.startedAt = Now + 1s;
    RefreshActive(ActiveJson({ContextualOffer(u"a"_s), ended, later, ContextualOffer(u"b"_s)}));
    EXPECT_THAT(Ids(service.ActiveOffers()), ElementsAre(u"a"_s, u"ended"_s, u"b"_s));
    clock.Advance(10s);
    // The offer named ended stops exactly at its expiresAt, ten seconds on. The one named later is
    // within its window by now but still missing: an offer not yet active when the list arrives is
    // not picked up afterwards.
    EXPECT_THAT(Ids(service.ActiveOffers()), ElementsAre(u"a"_s, u"b"_s));

    happened.clear();
    // Three calls give two signals: a pack that no offer has still signals, an empty code is
    // ignored.
    service.HidePurchased(u"pack-a"_s);
    service.HidePurchased(u"nothing-known"_s);
    service.HidePurchased(QString());
    EXPECT_THAT(happened, ElementsAre(u"changed"_s, u"changed"_s));
    // The purchase is remembered beyond the next list: the server still sends a, but b alone is
    // shown. The server time is ten seconds on, in step with the clock advanced above.
    RefreshActive(ActiveJson({ContextualOffer(u"a"_s), ContextualOffer(u"b"_s)}, u"2026-03-01T12:00:10Z"_s));
    EXPECT_THAT(Ids(service.ActiveOffers()), ElementsAre(u"b"_s));
    EXPECT_FALSE(Activate(Answer(ContextualOffer(u"a"_s))));
}

TEST_F(ContextualOfferServiceTest, APresentationThatNamesItsOfferWronglyOrHasAKeyOrSurfaceOutOfBoundsSendsNothing) {
    // The source decides which id is needed: contextual_offer takes an activation id,
    // limited_offer a shop package id. Both together, an empty one or the wrong one send nothing.
    // The idempotency key may have 128 characters but not 129.
    const std::pair<std::function<void(OfferPresentationRequest&)>, bool> cases[] = {
        {[](OfferPresentationRequest&) {}, true},
        {[](OfferPresentationRequest& request) { request.shopPackageId = u"package"_s; }, false},
        {[](OfferPresentationRequest& request) { request.activationId = u""_s; }, false},
        {[](OfferPresentationRequest& request) {
             // The source and both ids have to change together, since a limited offer is named by
             // its package alone. The case also covers a second surface that is allowed.
             request.offerSource = u"limited_offer"_s;
             request.activationId.reset();
             request.shopPackageId = u"package"_s;
             request.surface = u"local_notification_schedule"_s;
         },
         true},
        {[](OfferPresentationRequest& request) { request.offerSource = u"limited_offer"_s; }, false},
        {[](OfferPresentationRequest& request) { request.offerSource = u"shop"_s; }, false},
        {[](OfferPresentationRequest& request) { request.idempotencyKey.clear(); }, false},
        {[](OfferPresentationRequest& request) { request.idempotencyKey = QString(128, u'k'); }, true},
        {[](OfferPresentationRequest& request) { request.idempotencyKey = QString(129, u'k'); }, false},
        {[](OfferPresentationRequest& request) { request.surface = u"notification"_s; }, false},
    };
    for (int index = 0; const auto& [change, isSent] : cases) {
        OfferPresentationRequest request = Presentation();
        change(request);
        const Outcome<std::optional<OfferPresentationResponse>> presented(service.PresentAsync(request));
        // Sent requests are answered before the next case begins, so the number still waiting is 0
        // or 1 here.
        EXPECT_EQ(http.Unanswered(), isSent ? 1 : 0) << "case " << index;
        if (isSent) {
            http.Answer(uR"({"allowed":true,"presentation_id":"pr","server_time":"2026-03-01T12:00:00Z"})"_s);
        }
        EXPECT_EQ(presented.Get().has_value(), isSent) << "case " << index;
        ++index;
    }
}

// A refusal is a real response with allowed set to false, kept apart from having no response. A
// grant without an id or without server_time counts as no response.
TEST_F(ContextualOfferServiceTest, APresentationAnswersAGrantWithItsIdOrARefusalAndNothingElse) {
    const std::pair<QString, std::optional<bool>> cases[] = {
        {uR"({"allowed":true,"presentation_id":"pr","server_time":"2026-03-01T12:00:00Z"})"_s, true},
        {uR"({"allowed":true,"presentation_id":"","server_time":"2026-03-01T12:00:00Z"})"_s, std::nullopt},
        {uR"({"allowed":false,"reason":"daily_cap","server_time":"2026-03-01T12:00:00Z"})"_s, false},
        {uR"({"allowed":true,"presentation_id":"pr"})"_s, std::nullopt},
    };
    for (const auto& [answer, allowed] : cases) {
        const Outcome<std::optional<OfferPresentationResponse>> presented(service.PresentAsync(Presentation()));
        http.Answer(answer);
        const std::optional<OfferPresentationResponse> response = presented.Get();
        EXPECT_EQ(response ? std::optional(response->allowed) : std::nullopt, allowed) << qPrintable(answer);
    }
    // Nothing else in this test sets the server clock, so a presentation's answer must have done
    // it.
    EXPECT_TRUE(ServerClock::IsSynced());
}

} // namespace
