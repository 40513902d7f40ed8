#include "ClubTest.h"
#include "devserver/market/MarketSeed.h"
#include "market/service/TransferMarketRecords.h"

#include <QJsonDocument>

using namespace devserver;

namespace {

/// Every member name of a document, at every depth; the entries of a list share theirs.
QStringList MemberNames(const QJsonValue& value, const QString& prefix = {}) {
    QStringList names;
    if (value.isArray()) {
        for (const QJsonValue entry : value.toArray()) {
            names += MemberNames(entry, prefix + u"[]"_s);
        }
    }
    const QJsonObject object = value.toObject();
    for (auto member = object.begin(); member != object.end(); ++member) {
        names += prefix + u'.' + member.key();
        names += MemberNames(member.value(), prefix + u'.' + member.key());
    }
    names.removeDuplicates();
    names.sort();
    return names;
}

QJsonValue Document(const QString& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

/// The game's record takes in every member of the answer, and the answer has every member of the record.
template <class Record>
void ExpectReadsInto(const Answer& answer) {
    ASSERT_LT(answer.status, 300) << answer.body.toStdString();
    const QString written = Json::Serialize(Json::Parse<Record>(QString::fromUtf8(answer.body)));
    EXPECT_EQ(MemberNames(answer.json), MemberNames(Document(written))) << answer.body.toStdString();
}

class DevServerMarketTest : public ClubTest {
protected:
    DevServerMarketTest() { coach.wallet = {.coins = 1000, .cash = 100'000'000'000}; }

    QString MarketPath(const QString& path) { return TeamPath(u"/market"_s + path); }
    Answer BuyList() { return client.Get(MarketPath(u"/buy-list"_s)); }
    Answer Buy(const QString& listingId) { return client.Post(MarketPath(u"/buy/"_s + listingId)); }
    Answer Bid(const QString& listingId, qint64 amount) {
        return client.Post(MarketPath(u"/offers"_s), {{"listing_id", listingId}, {"amount", amount}});
    }
    Answer OnOffer(const QString& offerId, const char* action) {
        return client.Post(MarketPath(u"/offers/%1/%2"_s.arg(offerId, QLatin1String(action))));
    }
    Answer List(const Footballer& footballer, qint64 ask, int hours = 6) {
        return client.Post(MarketPath(u"/listings"_s),
                           {{"player_instance_id", footballer.id}, {"ask_amount", ask}, {"duration_hours", hours}});
    }
    Answer Suggestion(const QString& footballerId) {
        return client.Get(MarketPath(u"/sell-suggestion/"_s + footballerId));
    }
    QJsonArray Updates() { return client.Get(MarketPath(u"/updates"_s))["updates"].toArray(); }

    Listing& Find(const std::function<bool(const Listing&)>& kind) {
        return *std::ranges::find_if(market.buyList, kind);
    }
    Listing& FromClub() {
        return Find([](const Listing& listing) { return !listing.isSystem && !listing.isSuperstar; });
    }
    Listing& Bargain() {
        return Find([](const Listing& listing) { return listing.IsDiscounted() && listing.takesOffers; });
    }
    /// Outside the starting eleven, and kept from it by his injury.
    Footballer& InjuredReserve() { return Own().squad.last(); }
    bool IsInSquad(const QString& footballerId) {
        const QJsonArray players = client.Get(TeamPath(u"/hub"_s))["players"].toArray();
        return std::ranges::any_of(players, [&](const QJsonValue& player) { return player["instance_id"] == footballerId; });
    }

    Market& market = SeedMarket(server, coach);
};

TEST_F(DevServerMarketTest, AnswersReadIntoTheGamesRecords) {
    ExpectReadsInto<BuyListDto>(BuyList());
    ExpectReadsInto<OfferSlotsDto>(client.Get(MarketPath(u"/offer-slots"_s)));
    ExpectReadsInto<BuyResponseDto>(Buy(FromClub().id));
    const Answer bid = Bid(Bargain().id, Bargain().price);
    ExpectReadsInto<SubmitOfferResponseDto>(bid);
    ExpectReadsInto<ResolveOfferResponseDto>(OnOffer(bid["offer"]["offer_id"].toString(), "instant-answer"));
    ExpectReadsInto<ResolveOfferResponseDto>(
        OnOffer(Bid(FromClub().id, FromClub().price)["offer"]["offer_id"].toString(), "withdraw"));
    Bid(FromClub().id, FromClub().price);
    ExpectReadsInto<OffersListDto>(client.Get(MarketPath(u"/offers"_s)));

    const Footballer& reserve = InjuredReserve();
    const Answer suggestion = Suggestion(reserve.id);
    ExpectReadsInto<SellSuggestionDto>(suggestion);
    ExpectReadsInto<ListingViewDto>(List(reserve, suggestion["max_ask"].toInteger()));
    server.AdvanceClock(15min);
    const Answer listings = client.Get(MarketPath(u"/listings"_s));
    ASSERT_FALSE(listings.json[0]["offers"].toArray().isEmpty());
    ExpectReadsInto<QList<ListingViewDto>>(listings);
    ExpectReadsInto<ResolveOfferResponseDto>(
        OnOffer(listings.json[0]["offers"][0]["offer_id"].toString(), "accept"));
    const Answer updates = client.Get(MarketPath(u"/updates"_s));
    ASSERT_FALSE(updates["updates"].toArray().isEmpty());
    ExpectReadsInto<MarketUpdatesDto>(updates);
    ExpectReadsInto<AckUpdatesResponseDto>(
        client.Post(MarketPath(u"/updates/ack"_s), {{"listing_ids", QJsonValue()}, {"offer_ids", QJsonArray()}}));

    coach.wallet.cash = 0;
    const Answer shortfall = Buy(FromClub().id);
    EXPECT_EQ(MemberNames(shortfall["details"]), MemberNames(Document(Json::Serialize(ShopShortfallDto()))));
}

} // namespace
