/*
 * Runs the shop service against HTTP answers and a clock that the test controls, and checks what
 * it sends, reports and stores. A call puts its request out and stays pending until http.Answer
 * supplies a reply, so checks between the two see the service in mid-flight. Callbacks, wallet
 * events and offer changes append to one shared list, happened, so a single comparison covers both
 * what came and in which order. Tests with several steps empty that list between them, mostly with
 * std::exchange. Offer times are laid around a device time of 12:00 UTC on 2026-03-01.
 */
#include "shop/service/ShopService.h"

#include "foundation/events/Events.h"
#include "foundation/http/ServerClock.h"
#include "foundation/store/DataManager.h"
#include "foundation/store/Keys.h"
#include "support/BareDocument.h"
#include "support/Outcome.h"
#include "support/RecordedAnalytics.h"
#include "support/ServiceTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A limited offer of the server's on the wire. Its times may carry any offset.
QString OfferJson(const QString& code, const QString& startsAt = u"2026-03-01T11:00:00Z"_s,
                  const QString& expiresAt = u"2026-03-01T13:00:00Z"_s, int sortOrder = 0) {
    // The four-argument arg() fills the places in one pass, so %1 can serve both the code and the
    // product id, and a percent sign inside a value is not taken for a place. With the default
    // times the offer runs from 11:00 to 13:00 UTC, which includes the test's noon.
    return uR"({"code":"%1","package_type":"limited_offer","cost":{"iap_product_id":"P_%1"},"sort_order":%2,)"
           R"("starts_at":"%3","expires_at":"%4"})"_s.arg(code, QString::number(sortOrder), startsAt, expiresAt);
}

QString OffersJson(const QStringList& offers, const QString& serverTime = {}) {
    // Without a server time the whole field is left out rather than sent empty: no offers and no
    // time give {"offers":[]}. The clock test depends on this difference.
    const QString time = serverTime.isEmpty() ? QString() : uR"("server_time":"%1",)"_s.arg(serverTime);
    return u"{%1\"offers\":[%2]}"_s.arg(time, offers.join(u','));
}

QStringList Codes(const QList<LimitedOfferDto>& offers) {
    QStringList codes;
    for (const LimitedOfferDto& offer : offers) {
        codes.append(offer.code);
    }
    return codes;
}

// The three texts mark different stages: busy is given without sending anything, the fallback
// follows a failed request that brought no usable message, and the last follows a status 200 whose
// body can't be used.
const QString RedeemBusy = u"در حال بررسی کد هدیه؛ لطفاً صبر کنید"_s;
const QString RedeemFallback = u"خطا در دریافت هدیه؛ دوباره تلاش کنید"_s;
const QString RedeemUnreadable = u"دریافت نتیجهٔ کد هدیه ناموفق بود؛ اتصال را بررسی و دوباره تلاش کنید"_s;

// The reward of 500 and the balance of 1500 differ on purpose for the checks: a wallet that added
// the reward to its starting 0 would show 500, one that takes over the balance shows 1500.
const QString Gift =
    uR"({"code":"ABC","reward_package":{"items":[{"currency_code":"COIN","amount":500}]},)"
    R"("wallet":{"entries":[{"currency_code":"COIN","balance":1500},{"currency_code":"CASH","balance":7}]}})"_s;

class ShopServiceTest : public ServiceTest {
protected:
    // The members are initialised before this body runs, so the service is already there to
    // connect to. Both notes go into the same list as the callbacks' texts, which lets a test see
    // that the wallet event precedes the redeemed callback.
    ShopServiceTest() {
        NoteEvent<WalletChangedEvent>(u"wallet"_s);
        QObject::connect(&service, &ShopService::limitedOffersChanged, [this] { happened.append(u"changed"_s); });
    }

    /// Redeems, and notes the outcome with whether the service still counted itself busy then.
    void Redeem(const QString& code) {
        // The busy flag is read inside the callbacks, not after them. A busy=0 there shows that
        // the service has let go of the redemption before it calls back, so a caller may start
        // another one from the callback.
        service.RedeemGiftCode(
            code,
            [this](const RedeemGiftCodeDto& gift) {
                happened.append(u"redeemed %1 busy=%2"_s.arg(gift.code).arg(service.IsRedeemingGiftCode()));
            },
            [this](const ApiFailure& failure) {
                happened.append(u"%1 busy=%2"_s.arg(failure.message).arg(service.IsRedeemingGiftCode()));
            });
    }

    // The order matters: the refresh must be started and its outcome observed before the answer is
    // given, and the outcome can be read only after it.
    QList<LimitedOfferDto> Refresh(const QString& answer, int status = 200) {
        const Outcome<QList<LimitedOfferDto>> refreshed(service.RefreshLimitedOffersAsync().Wait());
        http.Answer(answer, status);
        return refreshed.Get();
    }

    ShopService& service = Register<ShopService>();
    RecordedAnalytics analytics;
};

TEST_F(ShopServiceTest, EveryRequestSendsItsPathAndBodyWithThePackageCodeAsOneSegment) {
    // A slash, question mark, space or hash left as it is would split the path or end it, so
    // "a/b?c d#" has to arrive as a%2Fb%3Fc%20d%23.
    const std::pair<std::function<void()>, QString> calls[] = {
        {[&] { service.GetShopPackages({}, {}); }, u"GET /api/v1/player/shop/packages"_s},
        {[&] { service.GetAvatarShop({}, {}); }, u"GET /api/v1/player/shop/avatars"_s},
        {[&] { service.PurchaseAvatarPackage(u"a/b?c d#"_s, {}, {}); },
         u"POST /api/v1/player/shop/avatars/a%2Fb%3Fc%20d%23/purchase"_s},
        {[&] { service.SelectAvatar(u"AVATAR_7"_s, {}, {}); },
         uR"(PUT /api/v1/player/avatar {"currency_code":"AVATAR_7"})"_s},
        // Trimmed, but with its letters as they came.
        {[&] { service.RedeemGiftCode(u" \tab-1_X \n"_s, {}, {}); },
         uR"(POST /api/v1/football-domain/gift-codes/redeem {"code":"ab-1_X"})"_s},
        {[&] { service.RefreshLimitedOffersAsync(); }, u"GET /api/v1/player/shop/limited-offers"_s},
    };
    // Each call is answered with a 500 so that none stays pending. As the callbacks are empty,
    // this also takes the failure path with no one to tell.
    for (const auto& [call, request] : calls) {
        call();
        EXPECT_EQ(http.Last(), request);
        http.Answer(BareDocument, 500);
    }
}

TEST_F(ShopServiceTest, APlainRequestAnswersItsDocumentOrTheCataloguesTextTheServersOrItsOwnFallback) {
    using Call = std::function<void(Action<bool> hasDocument, FailureCallback)>;
    // The operations answer with different document types, so each generic lambda reduces its
    // answer to whether a document came. That lets one table of answers serve all four.
    const std::pair<Call, QString> operations[] = {
        {[&](Action<bool> has, FailureCallback failed) {
             service.GetShopPackages([has](const auto& answer) { has(answer.has_value()); }, failed);
         },
         u"خطا در دریافت بسته‌های فروشگاه"_s},
        {[&](Action<bool> has, FailureCallback failed) {
             service.GetAvatarShop([has](const auto& answer) { has(answer.has_value()); }, failed);
         },
         u"خطا در دریافت فروشگاه آواتار"_s},
        {[&](Action<bool> has, FailureCallback failed) {
             service.PurchaseAvatarPackage(u"P"_s, [has](const auto& answer) { has(answer.has_value()); }, failed);
         },
         u"خطا در خرید بسته آواتار"_s},
        {[&](Action<bool> has, FailureCallback failed) {
             service.SelectAvatar(u"A"_s, [has](const auto& answer) { has(answer.has_value()); }, failed);
         },
         u"خطا در انتخاب آواتار"_s},
    };
    struct Answer {
        QString body;
        int status;
        /// What came, where "fallback" stands for the operation's own text.
        QString outcome;
        // When set, the success callback throws before it notes anything, so the only entry left
        // to find is the one from the failure callback.
        bool callbackThrows = false;
    };
    // A null body with status 200 is a success without a document, while an empty or unparsable
    // body gives the fallback. For errors, a code known to the catalogue beats the server's
    // message, here "no", and an unknown code lets the server's message through.
    const Answer answers[] = {
        {BareDocument, 200, u"document"_s},
        {u"null"_s, 200, u"none"_s},
        {uR"({"code":"insufficient_funds","message":"no"})"_s, 400, u"موجودی کافی برای انجام این عملیات نیست"_s},
        {uR"({"code":"unheard_of","message":"سرور گفت"})"_s, 409, u"سرور گفت"_s},
        {u""_s, 500, u"fallback"_s},
        {u"<html>"_s, 200, u"fallback"_s},
        {BareDocument, 200, u"fallback"_s, true},
    };
    for (const auto& [call, fallback] : operations) {
        for (const Answer& answer : answers) {
            call(
                [&](bool hasDocument) {
                    if (answer.callbackThrows) {
                        throw std::runtime_error("the caller failed");
                    }
                    happened.append(hasDocument ? u"document"_s : u"none"_s);
                },
                NoteError());
            http.Answer(answer.body, answer.status);
            // Exactly one entry is expected, so a call that reported both success and failure, or
            // reported twice, would fail here. Emptying the list keeps the 28 combinations apart.
            EXPECT_THAT(std::exchange(happened, {}),
                        ElementsAre(answer.outcome == u"fallback" ? fallback : answer.outcome))
                << qPrintable(fallback) << " " << qPrintable(answer.body);
        }
    }
    // None of the answers above, purchases included, moves the coin balance.
    EXPECT_EQ(DataManager::Get<CoinAmount>(), Decimal(0));
}

TEST_F(ShopServiceTest, ARedemptionRefusesABlankCodeAndASecondOneAtOnceAndSendsNothing) {
    // A null string, an empty one and one of whitespace only are all refused by the same text,
    // after trimming.
    for (const QString& blank : {QString(), u""_s, u" \t\n"_s}) {
        Redeem(blank);
        EXPECT_THAT(std::exchange(happened, {}), ElementsAre(u"کد هدیه را وارد کنید busy=0"_s));
    }
    EXPECT_THAT(http.requests, IsEmpty());

    Redeem(u"FIRST"_s);
    EXPECT_TRUE(service.IsRedeemingGiftCode());
    Redeem(u"SECOND"_s);
    // A blank code during a running redemption gets the busy text, not the one for blank codes, so
    // the busy check comes first.
    Redeem(u" "_s);
    EXPECT_THAT(std::exchange(happened, {}), ElementsAre(RedeemBusy + u" busy=1"_s, RedeemBusy + u" busy=1"_s));
    EXPECT_EQ(http.requests.size(), 1);

    http.Answer(Gift);
    EXPECT_THAT(std::exchange(happened, {}), ElementsAre(u"wallet"_s, u"redeemed ABC busy=0"_s));
    // The balances are those of the answer's wallet, whereas the analytics event below carries the
    // reward's 500. CASH appears only in the wallet and so yields no event of its own.
    EXPECT_EQ(DataManager::Get<CoinAmount>(), Decimal(1500));
    EXPECT_EQ(DataManager::Get<CashAmount>(), Decimal(7));
    EXPECT_THAT(analytics.Named(u"resource_flow"_s),
                ElementsAre(u"resource_flow flow_type=Source, currency=Coin, item_type=Shop, item_id=gift_code, "
                            u"amount=500"_s));

    // The flag was dropped with the first answer, so this code goes out as the second request.
    Redeem(u"THIRD"_s);
    EXPECT_EQ(http.requests.size(), 2);
}

TEST_F(ShopServiceTest, ARedemptionFailsWithTheCataloguesTextOrOneOfItsOwnAndAppliesNoWalletOfAnIncompleteAnswer) {
    // A status of 0 stands for a request that got no HTTP response. The status 200 rows lack the
    // wallet's entries, the rewards' items or the whole document; two of them do hold a complete
    // wallet of 9 coins, which must not be applied on its own.
    const std::pair<HttpReply, QString> cases[] = {
        {{.status = 409, .body = R"({"code":"gift_code_already_redeemed","message":"used"})", .error = u"failed"_s},
         u"این کد هدیه را قبلاً دریافت کرده‌اید"_s},
        {{.status = 404, .body = R"({"code":"gift_code_not_found"})", .error = u"failed"_s},
         u"کد هدیه پیدا نشد؛ کد واردشده را بررسی کنید"_s},
        {{.status = 400, .body = R"({"code":"unheard_of","message":"سرور گفت"})", .error = u"failed"_s}, u"سرور گفت"_s},
        {{.status = 500, .error = u"failed"_s}, RedeemFallback},
        {{.status = 0, .error = u"Connection refused"_s}, RedeemFallback},
        {{.status = 200, .body = R"({"reward_package":{"items":[]}})"}, RedeemUnreadable},
        {{.status = 200, .body = R"({"wallet":{},"reward_package":{"items":[]}})"}, RedeemUnreadable},
        {{.status = 200,
          .body = R"({"wallet":{"entries":[{"currency_code":"COIN","balance":9}]},"reward_package":{}})"},
         RedeemUnreadable},
        {{.status = 200, .body = R"({"wallet":{"entries":[{"currency_code":"COIN","balance":9}]}})"}, RedeemUnreadable},
        {{.status = 200, .body = "null"}, RedeemUnreadable},
        {{.status = 200, .body = "<html>"}, RedeemUnreadable},
    };
    for (const auto& [reply, message] : cases) {
        Redeem(u"CODE"_s);
        http.Answer(reply);
        // The single entry also rules out a wallet event, since that would be noted in the same
        // list.
        EXPECT_THAT(std::exchange(happened, {}), ElementsAre(message + u" busy=0"_s)) << reply.body.constData();
    }
    EXPECT_EQ(DataManager::Get<CoinAmount>(), Decimal(0));
    EXPECT_TRUE(log.Contains(u"Gift-code response is missing wallet or rewards."_s));
}

TEST_F(ShopServiceTest, AGiftCodeStaysOutOfTheLogBothWays) {
    Redeem(u"SECRET-77"_s);
    // Gift is a shared constant and replace() edits in place, so the test works on a copy. The
    // server's answer now repeats the code that was sent, which puts it in both directions of the
    // traffic.
    http.Answer(QString(Gift).replace(u"\"ABC\""_s, u"\"SECRET-77\""_s));
    EXPECT_THAT(happened, ElementsAre(u"wallet"_s, u"redeemed SECRET-77 busy=0"_s));
    EXPECT_FALSE(log.Contains(u"SECRET-77"_s));
    // The filter counts lines, so the mark has to stand in two separate ones.
    EXPECT_EQ(log.lines.filter(u"[redacted]"_s).size(), 2);
}

TEST_F(ShopServiceTest, RefreshesAskedWhileOneRunsShareItAndALaterOneAsksAgain) {
    // Both refreshes are started before any answer, so the second joins the first request, and one
    // reply completes both with the same list.
    const Outcome<QList<LimitedOfferDto>> first(service.RefreshLimitedOffersAsync().Wait());
    const Outcome<QList<LimitedOfferDto>> second(service.RefreshLimitedOffersAsync().Wait());
    EXPECT_EQ(http.requests.size(), 1);
    http.Answer(OffersJson({OfferJson(u"a"_s)}));
    EXPECT_THAT(Codes(first.Get()), ElementsAre(u"a"_s));
    EXPECT_THAT(Codes(second.Get()), ElementsAre(u"a"_s));

    EXPECT_THAT(Codes(Refresh(OffersJson({OfferJson(u"b"_s)}))), ElementsAre(u"b"_s));
    EXPECT_EQ(http.requests.size(), 2);
    EXPECT_THAT(Codes(service.ActiveLimitedOffers()), ElementsAre(u"b"_s));
}

TEST_F(ShopServiceTest, TheServersTimeOfAnAnswerSetsTheClockThatTheOffersAreJudgedBy) {
    // By the device, 12:00; by the server, 14:00. Each offer's times are written with an offset of their own.
    const QStringList offers{
        OfferJson(u"morning"_s, u"2026-03-01T14:30:00+03:30"_s, u"2026-03-01T16:30:00+03:30"_s),
        OfferJson(u"afternoon"_s, u"2026-03-01T13:30:00Z"_s, u"2026-03-01T10:00:00-05:00"_s),
    };
    EXPECT_THAT(Codes(Refresh(OffersJson(offers))), ElementsAre(u"morning"_s));
    EXPECT_FALSE(ServerClock::IsSynced());

    // 17:30 at +03:30 is 14:00 UTC, two hours ahead of the device. The new time must be set before
    // the offers of the same answer are filtered, or morning would still be the active one.
    EXPECT_THAT(Codes(Refresh(OffersJson(offers, u"2026-03-01T17:30:00+03:30"_s))), ElementsAre(u"afternoon"_s));
    EXPECT_EQ(ServerClock::UtcNow(), *Instant::Parse(u"2026-03-01T14:00:00Z"_s));

    // The last answer carries no server time, so the clock keeps its earlier correction and moves
    // on to 15:00. That is exactly when afternoon expires, and an offer is no longer active at its
    // end time.
    clock.Advance(1h);
    EXPECT_THAT(Codes(Refresh(OffersJson(offers))), IsEmpty());
    EXPECT_EQ(ServerClock::UtcNow(), *Instant::Parse(u"2026-03-01T15:00:00Z"_s));
}

TEST_F(ShopServiceTest, AFailedRefreshKeepsTheListLessWhatExpiredAndStillEndsWithIt) {
    Refresh(OffersJson(
        {OfferJson(u"long"_s), OfferJson(u"short"_s, u"2026-03-01T11:00:00Z"_s, u"2026-03-01T12:10:00Z"_s, -1)}));
    // The sort order of -1 puts short ahead of long, although it came second.
    EXPECT_THAT(Codes(service.ActiveLimitedOffers()), ElementsAre(u"short"_s, u"long"_s));
    happened.clear();

    // It is now 12:10, the very end of short, while long runs until 13:00.
    clock.Advance(10min);
    const std::pair<QString, int> failures[] = {
        {u""_s, 500},
        {u"<html>"_s, 200},
        {uR"({"code":"unheard_of","message":"دیر شد"})"_s, 503},
    };
    for (const auto& [body, status] : failures) {
        EXPECT_THAT(Codes(Refresh(body, status)), ElementsAre(u"long"_s)) << qPrintable(body);
    }
    // Three failures give one change: the first drops short, and the other two find nothing more
    // to remove.
    EXPECT_THAT(happened, ElementsAre(u"changed"_s));
    EXPECT_EQ(
        log.warnings.filter(u"[ShopService] Limited offers refresh failed: خطا در دریافت پیشنهادهای ویژه"_s).size(), 2);
    EXPECT_TRUE(log.Contains(u"[ShopService] Limited offers refresh failed: دیر شد"_s));

    // A null document with status 200 counts as an answer without offers, not as a failure. So
    // long disappears here although it has not expired, and the change is announced.
    EXPECT_THAT(Refresh(u"null"_s), IsEmpty());
    EXPECT_THAT(happened, ElementsAre(u"changed"_s, u"changed"_s));
}

TEST_F(ShopServiceTest, TheListTellsOfAReplacementAlwaysAndOfAPruneOrHideOnlyWhenAnOfferLeft) {
    const QList<LimitedOfferDto> offers =
        Json::Parse<LimitedOffersResponseDto>(
            OffersJson({
                OfferJson(u"a"_s, u"2026-03-01T11:00:00Z"_s, u"2026-03-01T12:30:00Z"_s),
                OfferJson(u"b"_s, u"2026-03-01T11:00:00Z"_s, u"2026-03-01T12:20:00Z"_s),
            }))
            .offers;
    service.ReplaceLimitedOffers(offers, ServerClock::UtcNow());
    // The same list again still announces a change, as a replacement is not compared with what it
    // replaces.
    service.ReplaceLimitedOffers(offers, ServerClock::UtcNow());
    EXPECT_THAT(std::exchange(happened, {}), ElementsAre(u"changed"_s, u"changed"_s));
    // Both have the same sort order and start, and a was listed first; b leads, in keeping with
    // its earlier end of 12:20 against 12:30.
    EXPECT_EQ(service.PrimaryLimitedOffer()->code, u"b"_s);

    service.PruneExpiredLimitedOffers();
    // None of these takes an offer off the list: blank codes match nothing, "B" differs from "b"
    // by case, and "elsewhere" isn't listed.
    for (const QString& code : {QString(), u""_s, u" \t"_s, u"B"_s, u"elsewhere"_s}) {
        service.HideLimitedOffer(code);
    }
    EXPECT_THAT(std::exchange(happened, {}), IsEmpty());

    clock.Advance(20min);
    // Reading the list is enough to drop b at 12:20 and to announce it, without a call to the
    // prune method.
    EXPECT_THAT(Codes(service.ActiveLimitedOffers()), ElementsAre(u"a"_s));
    EXPECT_THAT(std::exchange(happened, {}), ElementsAre(u"changed"_s));

    service.HideLimitedOffer(u"a"_s);
    EXPECT_THAT(std::exchange(happened, {}), ElementsAre(u"changed"_s));
    // An empty list gives no primary offer. In the next answer b can return because it left by
    // expiring, not by being hidden, and its new end of 13:00 is still ahead.
    EXPECT_FALSE(service.PrimaryLimitedOffer());

    // A hidden code stays out of every later read, also one hidden while it wasn't listed.
    EXPECT_THAT(Codes(Refresh(
                    OffersJson({OfferJson(u"a"_s), OfferJson(u"elsewhere"_s), OfferJson(u"B"_s), OfferJson(u"b"_s)}))),
                ElementsAre(u"b"_s));
}

} // namespace
