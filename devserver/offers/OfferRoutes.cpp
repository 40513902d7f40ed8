/*
 * Serves four routes: the campaign settings, the caller's running offers, starting an offer, and
 * asking leave to show one. Activate appends to the caller's record in the world's
 * contextualOffers. Active and Present read that record back, and NoteOfferPurchase marks its
 * activations as bought and starts the cooldown that Activate checks. A bad request is thrown as a
 * Refusal with a status and a code, while a presentation that is merely turned down is an ordinary
 * answer with a reason.
 */
#include "devserver/Routes.h"
#include "devserver/http/Router.h"
#include "devserver/http/Wire.h"
#include "devserver/offers/ContextualOffers.h"
#include "devserver/world/World.h"

namespace devserver {
namespace {

/// What the game may tell of a situation, which its offer carries back.
constexpr const char* ContextFields[] = {"team_instance_id", "formation_id",      "player_instance_id",
                                         "match_id",         "friendly_match_id", "training_category"};

// The first match wins, so of two campaigns with one event key only the earlier could ever be
// activated. Null when nothing matches.
const OfferCampaign* FindCampaign(const auto& matches) {
    const QList<OfferCampaign>& campaigns = OfferCampaigns();
    const auto found = std::ranges::find_if(campaigns, matches);
    return found == campaigns.end() ? nullptr : &*found;
}

// The start counts and the end does not: an hour's offer begun at 12:00:00 is active at that
// instant and no longer at 13:00:00.
bool IsActive(const OfferActivation& activation, const QDateTime& now) {
    return !activation.purchased && activation.startedAt <= now && now < activation.expiresAt;
}

QJsonValue Config(const Call& call) {
    const QJsonArray campaigns = ArrayOf(OfferCampaigns(), [](const OfferCampaign& campaign) {
        // Having a pack is what makes a campaign an "iap"; one without is a "reminder".
        // OfferDocument draws the same line, so the two must change together.
        QJsonObject document{{"campaign_code", campaign.code},
                             {"event_key", campaign.eventKey},
                             {"kind", campaign.pack ? u"iap"_s : u"reminder"_s},
                             {"duration_seconds", qint64(campaign.duration.count())}};
        for (const char* name : {"min_injured_players", "min_training_remaining_seconds", "match_horizon_seconds",
                                 "energy_below_percent", "tactics_unchanged_seconds"}) {
            // The name sent is also the key looked up, so a name in this list has to match the one
            // the campaign's thresholds are stored under.
            document.insert(QLatin1String(name), campaign.thresholds.value(QLatin1String(name)));
        }
        return document;
    });
    // The cap and the cooldown are the very constants that Present and Activate enforce. The
    // cooldown is converted to seconds before it is counted, so its constant may be declared in a
    // coarser unit.
    return QJsonObject{
        {"campaigns", campaigns},
        {"daily_cap", OfferPopupsADay},
        {"window_seconds", 24 * 3600},
        {"purchase_cooldown_seconds", qint64(std::chrono::seconds(OfferPurchaseCooldown).count())},
        {"server_time", WireTime(call.now)},
    };
}

/// The situation as the game told it. A shortfall is known to have happened, not by how much, and the balance is the
/// wallet's in the pack's currency.
QJsonObject ContextDocument(const Call& call, const OfferCampaign& campaign, const OfferActivation& activation) {
    // Any cash at all makes it a cash pack: one granting 50 cash and 1,000 coins shows the cash
    // balance. A campaign without a pack falls back to coins.
    const bool isCash = campaign.pack && campaign.pack->grants.cash > 0;
    QJsonObject context{{"context_key", activation.contextKey},
                        {"required_amount", 0},
                        {"balance", call.CallersWallet().BalanceOf(isCash ? Currency::Cash : Currency::Coin)},
                        {"shortfall", campaign.eventKey.endsWith(u"_shortfall") ? 1 : 0},
                        {"injured_players", 0},
                        {"average_lineup_energy", QJsonValue()},
                        {"my_rank", QJsonValue()},
                        {"opponent_rank", QJsonValue()}};
    // Goes through the whole list, including names for which Activate stored nothing.
    for (const char* name : ContextFields) {
        context.insert(QLatin1String(name), WireText(activation.context.value(QLatin1String(name))));
    }
    return context;
}

QJsonObject OfferDocument(const Call& call, const OfferActivation& activation) {
    // An activation keeps only the code of its campaign, so the rest is looked up on each call.
    // The dereference relies on the code still being in the list; Activate copies it from a
    // campaign it has just found.
    const OfferCampaign& campaign =
        *FindCampaign([&](const OfferCampaign& known) { return known.code == activation.campaignCode; });
    const std::optional<Pack>& pack = campaign.pack;
    const bool isCash = pack && pack->grants.cash > 0;
    const QJsonValue reward = pack ? QJsonValue(isCash ? pack->grants.cash : pack->grants.coins) : QJsonValue();
    // For a reminder, whatever would come from the pack is null. The comparison amount is half the
    // reward in whole numbers, so 1,501 coins are compared with 750.
    return {
        {"activation_id", activation.id},
        {"campaign_code", campaign.code},
        {"offer_type", campaign.eventKey},
        {"kind", pack ? u"iap"_s : u"reminder"_s},
        {"description", QJsonValue()},
        {"package_code", pack ? QJsonValue(pack->code) : QJsonValue()},
        {"iap_product_id", pack ? QJsonValue(pack->productId) : QJsonValue()},
        {"currency_code", pack ? QJsonValue(isCash ? u"CASH"_s : u"COIN"_s) : QJsonValue()},
        {"reward_amount", reward},
        {"comparison_reward_amount", pack ? QJsonValue(reward.toInteger() / 2) : QJsonValue()},
        {"price", pack ? QJsonValue(pack->price) : QJsonValue()},
        {"original_price", pack ? QJsonValue(pack->originalPrice) : QJsonValue()},
        {"discount_percent", pack ? QJsonValue(pack->discountPercent) : QJsonValue()},
        {"started_at", WireTime(activation.startedAt)},
        {"expires_at", WireTime(activation.expiresAt)},
        {"server_time", WireTime(call.now)},
        {"context", ContextDocument(call, campaign, activation)},
        {"destination", campaign.destination},
    };
}

QJsonValue Active(const Call& call) {
    const CoachOffers& offers = call.world.contextualOffers[call.Caller().id];
    QJsonArray active;
    // Expired and bought activations stay in the list and are only passed over here, because
    // Activate needs them to recognise a repeated request. The answer keeps the order in which the
    // offers were started.
    for (const OfferActivation& activation : offers.activations) {
        if (IsActive(activation, call.now)) {
            active.append(OfferDocument(call, activation));
        }
    }
    return QJsonObject{{"offers", active}, {"server_time", WireTime(call.now)}};
}

/// The same offer type and context key find the same activation, expired or not; a bought one is gone.
QJsonValue Activate(const Call& call) {
    const QString eventKey = call.Text("event_key");
    const QString contextKey = call.Text("context_key");
    const QString team = call.Text("team_instance_id");
    const Season* season = call.CallersSeason();
    // The key must have 1 to 200 characters. It is checked before the world is touched, so a
    // refused request leaves no trace.
    if (contextKey.isEmpty() || contextKey.size() > 200) {
        throw Refusal{400, u"invalid_request"_s};
    }
    // A caller without a season gets the same refusal as one who names another's team. The null
    // test has to come first, as Own() is called on the season.
    if (!season || season->Own().id != team) {
        throw Refusal{403, u"invalid_team_instance_id"_s};
    }
    const OfferCampaign* campaign =
        FindCampaign([&](const OfferCampaign& known) { return known.eventKey == eventKey; });
    if (!campaign) {
        throw Refusal{404, u"offer_campaign_not_found"_s};
    }
    // A reference, so that the append below reaches the world's own record.
    CoachOffers& offers = call.world.contextualOffers[call.Caller().id];
    const auto known = std::ranges::find_if(offers.activations, [&](const OfferActivation& activation) {
        return activation.campaignCode == campaign->code && activation.contextKey == contextKey;
    });
    // An expired activation is returned with its old times, so asking again cannot restart the
    // countdown. Only a new context key gives the same campaign a fresh run.
    if (known != offers.activations.end()) {
        if (known->purchased) {
            throw Refusal{409, u"offer_already_purchased"_s};
        }
        return OfferDocument(call, *known);
    }
    // This stands after the search, so during the cooldown a known offer is still answered and
    // only new ones are refused. An invalid lastPurchase means nothing was bought yet. At exactly
    // lastPurchase plus the cooldown a new offer may start.
    if (offers.lastPurchase.isValid() && call.now < offers.lastPurchase + OfferPurchaseCooldown) {
        throw Refusal{409, u"offer_purchase_cooldown"_s};
    }
    // The number is the count of activations held plus one, so the coach's third ends in "-3".
    // This stays unique only while entries are never removed from the list.
    OfferActivation activation{.id = u"activation-%1-%2"_s.arg(call.Caller().id).arg(offers.activations.size() + 1),
                               .campaignCode = campaign->code,
                               .contextKey = contextKey,
                               .startedAt = call.now,
                               .expiresAt = call.now + campaign->duration};
    // Fields that are missing or empty are not stored; none of them is required.
    for (const char* name : ContextFields) {
        if (const QString value = call.OptionalText(name); !value.isEmpty()) {
            activation.context.insert(QString::fromLatin1(name), value);
        }
    }
    offers.activations.append(activation);
    return OfferDocument(call, activation);
}

/// Why the offer may not be shown; empty when it may.
QString ReasonAgainst(const Call& call, const CoachOffers& offers) {
    // An offer that cannot be shown now is a reason to return, but a source or package that makes
    // no sense is thrown as a Refusal, which ends Present before it changes a count.
    const QString source = call.Text("offer_source");
    if (source == u"contextual_offer") {
        const QString id = call.Text("activation_id");
        const auto found = std::ranges::find(offers.activations, id, &OfferActivation::id);
        // An unknown id, an expired offer and a bought one all give the same reason. Only the
        // caller's activations are searched, so another coach's id counts as unknown.
        return found != offers.activations.end() && IsActive(*found, call.now) ? QString() : u"offer_not_active"_s;
    }
    const QString package = call.Text("shop_package_id");
    const bool isKnown =
        std::ranges::any_of(LimitedOffers(), [&](const LimitedOffer& offer) { return offer.packageId == package; });
    // A limited offer needs just a known package; no time window is checked for it here.
    if (source != u"limited_offer" || !isKnown) {
        throw Refusal{400, u"invalid_request"_s};
    }
    return {};
}

/// A grant is kept by its key, and a request again with that key answers it as before. A refusal keeps nothing. A
/// day holds a few popups, and a test may have more refused.
QJsonValue Present(const Call& call) {
    CoachOffers& offers = call.world.contextualOffers[call.Caller().id];
    const QString key = call.Text("idempotency_key");
    const QString surface = call.Text("surface");
    if (key.isEmpty() || key.size() > 128 || (surface != u"popup" && surface != u"local_notification_schedule")) {
        throw Refusal{400, u"invalid_request"_s};
    }
    // A key granted before skips the whole decision: the replay costs no popup, and it is allowed
    // even if the offer has expired or the cap has been reached since.
    if (!offers.presentations.contains(key)) {
        // Days are cut at midnight UTC, whatever the player's time zone, and a new day starts from
        // zero.
        int& popups = offers.popupsByDay[call.now.toUTC().date().toString(Qt::ISODate)];
        QString reason = ReasonAgainst(call, offers);
        // A refusal ordered by a test is spent only on a request that would pass ReasonAgainst; an
        // inactive offer leaves it pending. It comes before the cap, so a popup over the cap
        // reports "refused" while any are left.
        if (reason.isEmpty() && offers.refusals > 0) {
            --offers.refusals;
            reason = u"refused"_s;
        } else if (reason.isEmpty() && surface == u"popup" && popups >= OfferPopupsADay) {
            reason = u"daily_cap"_s;
        }
        if (!reason.isEmpty()) {
            return QJsonObject{{"allowed", false},
                               {"presentation_id", QJsonValue()},
                               {"reason", reason},
                               {"server_time", WireTime(call.now)}};
        }
        // Only popups count towards the cap. Once it is reached, a notification schedule is still
        // granted.
        popups += surface == u"popup" ? 1 : 0;
        // The id is built before the insertion, so the coach's first grant is number 1.
        offers.presentations.insert(key,
                                    u"presentation-%1-%2"_s.arg(call.Caller().id).arg(offers.presentations.size() + 1));
    }
    return QJsonObject{{"allowed", true},
                       {"presentation_id", offers.presentations.value(key)},
                       {"reason", QJsonValue()},
                       {"server_time", WireTime(call.now)}};
}

} // namespace

void NoteOfferPurchase(const Call& call, const QString& packageCode) {
    CoachOffers& offers = call.world.contextualOffers[call.Caller().id];
    // The cooldown starts whatever the package is, even if no activation below matches it.
    offers.lastPurchase = call.now;
    for (OfferActivation& activation : offers.activations) {
        const OfferCampaign* campaign =
            FindCampaign([&](const OfferCampaign& known) { return known.code == activation.campaignCode; });
        // Marks each activation whose campaign sells this package, under any context key and even
        // if expired, so that none of them can be taken up again. The first operand keeps earlier
        // purchases marked, and reminders have no pack to match.
        activation.purchased = activation.purchased || (campaign->pack && campaign->pack->code == packageCode);
    }
}

void AddContextualOfferRoutes(Router& router) {
    // A route is one string of method, blank and path, as in "GET
    // /api/v1/player/contextual-offers/config".
    const QString root = u"/api/v1/player/contextual-offers"_s;
    router.Add(u"GET "_s + root + u"/config"_s, Config);
    router.Add(u"GET "_s + root + u"/active"_s, Active);
    router.Add(u"POST "_s + root + u"/activate"_s, Activate);
    router.Add(u"POST "_s + root + u"/presentations"_s, Present);
}

} // namespace devserver
