/*
 * Checks TransferMarketService from call to consequence: the request it sends, the wording of
 * failures, the events it raises and the analytics it reports. Callbacks and events append to one
 * shared list, happened, so an assertion on it also fixes their order. Tests that loop over cases
 * empty that list with std::exchange after each case, and answer each request before making the
 * next call. Expected results sit in tables of a call, an answer and an outcome, so a new
 * operation usually means a new row.
 */
#include "market/service/TransferMarketService.h"

#include "foundation/events/Events.h"
#include "market/MarketOffersFixture.h"
#include "market/service/TransferMarketErrors.h"
#include "support/BareDocument.h"
#include "support/RecordedAnalytics.h"
#include "support/ServiceTest.h"
#include "team/management/TeamManagementEvents.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString Team = u"T"_s;

class TransferMarketServiceTest : public ServiceTest {
protected:
    // Both events go into the same list as the callbacks, which is how tests can tell that an
    // event came before the caller heard of the answer.
    TransferMarketServiceTest() {
        NoteEvent<WalletChangedEvent>(u"wallet"_s);
        NoteEvent<TeamManagementChangedEvent>(u"team dropped"_s);
    }

    /// The newest request without the team's market prefix.
    QString LastRequest() const { return http.Last().remove(u"/api/v1/football-domain/team-instances/T/market"_s); }

    // Keeps the code beside the message, as in "offer_unavailable ...", for tests where the
    // wording alone would not show that the code reached the caller. NoteError records just the
    // message.
    FailureCallback NoteFailure() {
        return [this](const ApiFailure& failure) { happened.append(failure.code + u' ' + failure.message); };
    }

    TransferMarketService& service = Register<TransferMarketService>();
    RecordedAnalytics analytics;
};

// The caller must get Persian wording whatever the body holds. A known code has its own text. An
// unknown code, a missing code, an empty 500 and even a 200 whose body is HTML or an empty object
// all fall back to the operation's general message, while the plain-text 403 asks the coach to
// sign in again.
TEST_F(TransferMarketServiceTest, EachRefusalIsWordedByTheMarketAndNeverByTheServer) {
    struct Case {
        QString body;
        int status;
        QString message;
    };
    const Case cases[] = {
        {uR"({"code":"offer_too_low","message":"too low"})"_s, 400, u"پیشنهاد از حداقل مجاز کمتر است"_s},
        // The football catalogue words this one too, and differently.
        {uR"({"code":"player_on_market"})"_s, 409, u"این بازیکن در بازار است؛ ابتدا آگهی را لغو کن"_s},
        {uR"({"code":"shop_shortfall"})"_s, 402, u"موجودی کافی برای این خرید نیست"_s},
        {uR"({"code":"offer_slot_already_owned"})"_s, 409,
         u"اسلات اضافه را قبلاً خریده‌ای"_s},
        {uR"({"code":"insufficient_funds"})"_s, 400, u"موجودی کافی برای انجام این عملیات نیست"_s},
        {uR"({"code":"unheard_of","message":"Something the coach should not read"})"_s, 400, u"خطا در ثبت پیشنهاد"_s},
        {uR"({"message":"no code"})"_s, 400, u"خطا در ثبت پیشنهاد"_s},
        {u"Unauthorized"_s, 403, u"لطفا دوباره وارد شوید"_s},
        {u""_s, 500, u"خطا در ثبت پیشنهاد"_s},
        {u"<html>"_s, 200, u"خطا در ثبت پیشنهاد"_s},
        {u"{}"_s, 200, u"خطا در ثبت پیشنهاد"_s},
    };
    for (const Case& refusal : cases) {
        // The success note "offered" would show up in happened too, so matching exactly one
        // message also proves that a 200 without a usable document does not count as success.
        service.SubmitOffer(Team, u"L"_s, 5, Note(u"offered"_s), NoteError());
        http.Answer(refusal.body, refusal.status);
        EXPECT_THAT(std::exchange(happened, {}), ElementsAre(refusal.message))
            << qPrintable(refusal.body) << refusal.status;
    }
}

TEST_F(TransferMarketServiceTest, AShortfallIsTellableByItsCodeAndReadsWhatIsMissing) {
    // A failed ASSERT leaves just this lambda, not the test. The list then stays empty and the
    // expectation after the answer fails as well.
    service.InstantBuy(Team, u"L"_s, Note(u"bought"_s), [this](const ApiFailure& failure) {
        ASSERT_EQ(failure.code, TransferMarketErrors::ShopShortfall);
        const std::optional<ShopShortfallDto> shortfall = TransferMarketErrors::ParseShortfall(*failure.refusal);
        ASSERT_TRUE(shortfall);
        happened.append(u"%1 %2 of %3"_s.arg(shortfall->currency).arg(shortfall->amountShort).arg(shortfall->required));
    });
    http.Answer(uR"({"code":"shop_shortfall","message":"x","details":{"currency":"CASH","amount_short":700,)"
                R"("required":1200,"shop_deep_link":"shop://cash"}})"_s,
                402);
    EXPECT_THAT(happened, ElementsAre(u"CASH 700 of 1200"_s));

    // Bodies from which no shortfall can be read: details absent, null or of the wrong type, text
    // that isn't JSON, and no text. Each must give an empty optional, so callers have to test the
    // result before using it, even when the code was shop_shortfall.
    for (const QString& body :
         {uR"({"code":"shop_shortfall"})"_s, uR"({"code":"shop_shortfall","details":null})"_s,
          uR"({"code":"shop_shortfall","details":{"required":"many"}})"_s, u"Bad Gateway"_s, QString()}) {
        EXPECT_FALSE(
            TransferMarketErrors::ParseShortfall({.IsSuccess = false, .StatusCode = 402, .ErrorMessage = body}))
            << qPrintable(body);
    }
}

TEST_F(TransferMarketServiceTest, EveryOperationSendsItsPathWithEachIdAsOneSegmentAndItsBody) {
    // Holds a slash, a question mark and a space, which would otherwise split the path, start a
    // query or break the URL. In a path they become %2F, %3F and %20, so "a/b?c d" stays one
    // segment; in a JSON body the id goes out unchanged.
    const QString odd = u"a/b?c d"_s;
    // The offer amount is 2^53 + 1, which a double cannot hold: passing through one would send
    // 9007199254740992. The acknowledgement row shows that repeated ids are sent as given and that
    // an absent list becomes null rather than an empty array.
    const std::pair<std::function<void()>, QString> calls[] = {
        {[&] { service.GetBuyList(Team, {}, {}); }, u"GET /buy-list"_s},
        {[&] { service.RefreshBuyList(Team, {}, {}); }, u"POST /buy-list/refresh null"_s},
        {[&] { service.InstantBuy(Team, odd, {}, {}); }, u"POST /buy/a%2Fb%3Fc%20d null"_s},
        {[&] { service.SubmitOffer(Team, odd, 9007199254740993, {}, {}); },
         uR"(POST /offers {"listing_id":"a/b?c d","amount":9007199254740993})"_s},
        {[&] { service.GetOffers(Team, {}, {}); }, u"GET /offers"_s},
        {[&] { service.WithdrawOffer(Team, odd, {}, {}); }, u"POST /offers/a%2Fb%3Fc%20d/withdraw"_s},
        {[&] { service.InstantAnswer(Team, odd, {}, {}); }, u"POST /offers/a%2Fb%3Fc%20d/instant-answer null"_s},
        {[&] { service.AcceptOffer(Team, odd, {}, {}); }, u"POST /offers/a%2Fb%3Fc%20d/accept"_s},
        {[&] { service.DeclineOffer(Team, odd, {}, {}); }, u"POST /offers/a%2Fb%3Fc%20d/decline"_s},
        {[&] { service.GetOfferSlots(Team, {}, {}); }, u"GET /offer-slots"_s},
        {[&] { service.GetSellSuggestion(Team, odd, {}, {}); }, u"GET /sell-suggestion/a%2Fb%3Fc%20d"_s},
        {[&] { service.CreateListing(Team, odd, 1500, 12, {}, {}); },
         uR"(POST /listings {"player_instance_id":"a/b?c d","ask_amount":1500,"duration_hours":12})"_s},
        {[&] { service.GetListings(Team, {}, {}); }, u"GET /listings"_s},
        {[&] { service.CancelListing(Team, odd, {}, {}); }, u"DELETE /listings/a%2Fb%3Fc%20d"_s},
        {[&] { service.GetUpdates(Team, {}, {}); }, u"GET /updates"_s},
        {[&] { service.AckUpdates(Team, QStringList{u"l1"_s, u"l1"_s}, std::nullopt, {}, {}); },
         uR"(POST /updates/ack {"listing_ids":["l1","l1"],"offer_ids":null})"_s},
    };
    // Callbacks are left empty here and the answer is a 500, so the service also has to cope with
    // having nobody to tell about a failure.
    for (const auto& [call, request] : calls) {
        call();
        EXPECT_EQ(LastRequest(), request);
        http.Answer(BareDocument, 500);
    }
    // The team id is escaped as well. LastRequest strips the prefix of team T alone, so this check
    // compares the full path.
    service.GetBuyList(odd, {}, {});
    EXPECT_EQ(http.Last(), u"GET /api/v1/football-domain/team-instances/a%2Fb%3Fc%20d/market/buy-list"_s);
    // The four characters, not an empty body, and none at all where none is due.
    EXPECT_EQ(http.requests[1].body, "null");
    // The indexes follow the rows of the table above: 1 is RefreshBuyList and 5 is WithdrawOffer.
    // Inserting a row before them shifts both.
    EXPECT_TRUE(http.requests[5].body.isEmpty());
}

// While an instant answer is in flight, and until its callback has returned, further ones for the
// offer are dropped without calling either callback. Both a success and a refusal end the hold, or
// the coach could not try again.
TEST_F(TransferMarketServiceTest, AnInstantAnswerIsSentOnceUntilItsCallbackHasReturned) {
    const auto answer = [this](const QString& name) {
        service.InstantAnswer(
            Team, u"O"_s,
            [this, name](const ResolveOfferResponseDto&) {
                happened.append(name);
                // Called from within the success callback, when the hold is still in place, so it
                // sends nothing and "from inside" is not recorded.
                service.InstantAnswer(Team, u"O"_s, Note(u"from inside"_s), NoteError());
            },
            NoteError());
    };
    answer(u"first"_s);
    answer(u"second"_s);
    // "second" left no request behind, and the list below shows that its callback isn't run with
    // the first one's answer either.
    EXPECT_EQ(http.requests.size(), 1);
    http.Answer(BareDocument);
    EXPECT_THAT(std::exchange(happened, {}), ElementsAre(u"first"_s));
    EXPECT_EQ(http.Unanswered(), 0);

    answer(u"after a success"_s);
    http.Refuse(u"offer_unavailable"_s);
    answer(u"after a refusal"_s);
    // An answer of accepted false is still an answer: it arrives through the success callback, not
    // as an error.
    http.Answer(uR"({"accepted":false})"_s);
    EXPECT_THAT(happened, ElementsAre(u"این پیشنهاد دیگر معتبر نیست"_s, u"after a refusal"_s));
    EXPECT_EQ(http.requests.size(), 3);

    // Other operations are not held back meanwhile.
    answer(u"held"_s);
    service.AcceptOffer(Team, u"P"_s, {}, {});
    service.InstantBuy(Team, u"L"_s, {}, {});
    // Three requests came before; the held instant answer, the accept and the buy make six.
    EXPECT_EQ(http.requests.size(), 6);
}

// The wallet in an answer is applied before the caller's callback runs, for paid operations and
// reads alike. What differs is the analytics: a paid operation reports the change under its own
// reason, whereas a read updates the balance silently. An empty reason in the table marks a read.
TEST_F(TransferMarketServiceTest, APaidAnswerReportsItsFlowByReasonAndAReadOnlyRefreshesTheBalances) {
    const std::pair<std::function<void()>, QString> calls[] = {
        {[&] { service.RefreshBuyList(Team, Note(u"answer"_s), {}); }, u"transfer_buy_list_refresh"_s},
        {[&] { service.InstantBuy(Team, u"L"_s, Note(u"answer"_s), {}); }, u"transfer_market_buy"_s},
        {[&] { service.SubmitOffer(Team, u"L"_s, 1, Note(u"answer"_s), {}); }, u"transfer_offer_escrow"_s},
        {[&] { service.WithdrawOffer(Team, u"O"_s, Note(u"answer"_s), {}); }, u"transfer_offer_refund"_s},
        {[&] { service.InstantAnswer(Team, u"O"_s, Note(u"answer"_s), {}); }, u"transfer_instant_answer"_s},
        {[&] { service.AcceptOffer(Team, u"O"_s, Note(u"answer"_s), {}); }, u"transfer_market_sale"_s},
        {[&] { service.GetBuyList(Team, Note(u"answer"_s), {}); }, {}},
        {[&] { service.GetOfferSlots(Team, Note(u"answer"_s), {}); }, {}},
        {[&] { service.GetUpdates(Team, Note(u"answer"_s), {}); }, {}},
    };
    int balance = 0;
    for (const auto& [call, reason] : calls) {
        call();
        // Raising the balance by 10 a round makes the change the same each time: 10 after 0, 20
        // after 10, and so on. The flow is reported as a Source of 10 even for purchases, because
        // its direction follows the balance and not the kind of operation.
        balance += 10;
        http.Answer(uR"({"wallet":{"entries":[{"currency_code":"COIN","balance":%1}]}})"_s.arg(balance));
        // Whether the squad changed is a separate matter with its own test; removing the note
        // leaves the order of wallet and callback to be compared.
        happened.removeAll(u"team dropped"_s);
        EXPECT_THAT(std::exchange(happened, {}), ElementsAre(u"wallet"_s, u"answer"_s)) << qPrintable(reason);
        const QStringList flows = analytics.Named(u"resource_flow"_s);
        analytics.Clear();
        if (reason.isEmpty()) {
            EXPECT_THAT(flows, IsEmpty());
        } else {
            EXPECT_THAT(flows, ElementsAre(u"resource_flow flow_type=Source, currency=Coin, item_type=TransferMarket, "
                                           u"item_id=%1, amount=10"_s.arg(reason)));
        }
    }
}

// What counts is the content of the answer, not the operation alone. A buy needs a
// player_instance, an accept or instant answer needs accepted true, a list of offers needs one
// accepted entry, and updates need an offer_won or listing_sold. A withdrawal with accepted true
// changes nothing in the squad.
TEST_F(TransferMarketServiceTest, TheTeamsDocumentsAreDroppedExactlyWhenAnAnswerShowsTheSquadChanged) {
    const std::tuple<std::function<void()>, QString, bool> cases[] = {
        {[&] { service.InstantBuy(Team, u"L"_s, Note(u"answer"_s), {}); }, uR"({"player_instance":{"ID":"p"}})"_s,
         true},
        {[&] { service.InstantBuy(Team, u"L"_s, Note(u"answer"_s), {}); }, uR"({"listing_id":"L"})"_s, false},
        {[&] { service.AcceptOffer(Team, u"O"_s, Note(u"answer"_s), {}); }, uR"({"accepted":true})"_s, true},
        {[&] { service.InstantAnswer(Team, u"O"_s, Note(u"answer"_s), {}); }, uR"({"accepted":true})"_s, true},
        {[&] { service.InstantAnswer(Team, u"O"_s, Note(u"answer"_s), {}); }, uR"({"accepted":false})"_s, false},
        {[&] { service.GetOffers(Team, Note(u"answer"_s), {}); },
         uR"([{"offer_id":"a","status":"pending"},{"offer_id":"b","status":"accepted"}])"_s, true},
        {[&] { service.GetOffers(Team, Note(u"answer"_s), {}); }, uR"([{"offer_id":"a","status":"pending"}])"_s, false},
        {[&] { service.GetUpdates(Team, Note(u"answer"_s), {}); },
         uR"({"updates":[{"kind":"offer_rejected"},{"kind":"offer_won"}]})"_s, true},
        {[&] { service.GetUpdates(Team, Note(u"answer"_s), {}); }, uR"({"updates":[{"kind":"listing_sold"}]})"_s, true},
        {[&] { service.GetUpdates(Team, Note(u"answer"_s), {}); },
         uR"({"updates":[{"kind":"listing_expired"},{"kind":"offer_expired"},{"kind":"listing_cancelled"}]})"_s, false},
        {[&] { service.WithdrawOffer(Team, u"O"_s, Note(u"answer"_s), {}); }, uR"({"accepted":true})"_s, false},
        {[&] { service.SubmitOffer(Team, u"L"_s, 1, Note(u"answer"_s), {}); }, BareDocument, false},
        {[&] { service.CreateListing(Team, u"p"_s, 1, 6, Note(u"answer"_s), {}); }, BareDocument, false},
        {[&] { service.CancelListing(Team, u"L"_s, Note(u"answer"_s), {}); }, u""_s, false},
    };
    for (const auto& [call, answer, drops] : cases) {
        call();
        http.Answer(answer);
        // The drop has to come before the callback, so that a caller who reloads the team from
        // there doesn't get the old documents.
        const QStringList expected = drops ? QStringList{u"team dropped"_s, u"answer"_s} : QStringList{u"answer"_s};
        EXPECT_EQ(std::exchange(happened, {}), expected) << qPrintable(answer);
    }

    // A refused accept moves no player, so the failure is the only entry and there is no drop.
    service.AcceptOffer(Team, u"O"_s, {}, NoteFailure());
    http.Refuse(u"offer_unavailable"_s);
    EXPECT_THAT(happened, ElementsAre(u"offer_unavailable این پیشنهاد دیگر معتبر نیست"_s));
}

// The same win can be seen in several answers, so the service has to remember both which listings
// were special and which it has reported. Here listing d is learnt three times and s twice, yet
// each gives one event; p is an ordinary offer and gives none.
TEST_F(TransferMarketServiceTest, ASpecialOfferThatTheTeamGotIsReportedOnceHoweverItIsLearnt) {
    ServerClock::Sync(Clock::UtcNow());
    service.RefreshBuyList(Team, {}, {});
    http.Answer(BuyList({Plain, Discount, Superstar}));
    // Ties offer o to listing d. The first sighting below names just the offer, so without this
    // link it could not be traced back to the discount.
    service.SubmitOffer(Team, u"d"_s, 700, {}, {});
    http.Answer(uR"({"offer":{"offer_id":"o","listing_id":"d"}})"_s);
    const std::pair<std::function<void()>, QString> sightings[] = {
        // Known by the bid alone, which was remembered as it was made.
        {[&] { service.InstantAnswer(Team, u"o"_s, {}, {}); }, uR"({"accepted":true,"offer":{"offer_id":"o"}})"_s},
        {[&] { service.GetOffers(Team, {}, {}); },
         uR"([{"offer_id":"x","listing_id":"p","status":"accepted"},{"offer_id":"o","listing_id":"d","status":"accepted"}])"_s},
        {[&] { service.GetUpdates(Team, {}, {}); },
         uR"({"updates":[{"kind":"offer_won","listing_id":"d","offer_id":"o"}]})"_s},
        {[&] { service.InstantBuy(Team, u"s"_s, {}, {}); }, uR"({"listing_id":"","player_instance":{"ID":"a"}})"_s},
        {[&] { service.InstantBuy(Team, u"s"_s, {}, {}); }, uR"({"player_instance":{"ID":"a"}})"_s},
        {[&] { service.InstantBuy(Team, u"p"_s, {}, {}); }, uR"({"player_instance":{"ID":"b"}})"_s},
    };
    for (const auto& [call, answer] : sightings) {
        call();
        http.Answer(answer);
    }
    // Six sightings end in two events, in the order in which the listings were first got.
    EXPECT_THAT(analytics.Named(u"design_event"_s),
                ElementsAre(u"design_event event_id=offer:purchase:system_player_discount"_s,
                            u"design_event event_id=offer:purchase:superstar"_s));
}

// Declining and cancelling succeed on the status alone, whether the body is empty or unreadable.
// Reading the listings needs a document, so an empty body there is a failure with that operation's
// message.
TEST_F(TransferMarketServiceTest, AnAnswerWithoutContentIsDoneOnlyForTheOperationsThatHaveNone) {
    service.DeclineOffer(Team, u"O"_s, Note(u"declined"_s), NoteError());
    http.Answer(u""_s, 204);
    service.CancelListing(Team, u"L"_s, Note(u"cancelled"_s), NoteError());
    http.Answer(u"not even JSON"_s);
    service.GetListings(Team, Note(u"listings"_s), NoteError());
    http.Answer(u""_s);
    service.GetListings(
        Team,
        [this](const QList<ListingViewDto>& listings) {
            // value(0) gives a default listing when the list is empty, where at(0) would assert.
            // The null entry in the answer is skipped, which makes the result "b of 1" and not one
            // of two.
            happened.append(u"%1 of %2"_s.arg(listings.value(0).listingId).arg(listings.size()));
        },
        NoteError());
    http.Answer(uR"([null,{"listing_id":"b"}])"_s);
    EXPECT_THAT(happened,
                ElementsAre(u"declined"_s, u"cancelled"_s, u"خطا در دریافت آگهی‌ها"_s, u"b of 1"_s));
}

} // namespace
