/*
 * Defines the fixed set of contextual offer campaigns and finds a pack among them by its code. The
 * list is built on first use and then shared. Campaign derives the codes and the pack from one
 * event key, so a new campaign needs little more than its key, destination, duration and
 * thresholds.
 */
#include "devserver/offers/ContextualOffers.h"

#include "devserver/Literals.h"
#include "devserver/http/Wire.h"

namespace devserver {
namespace {

using namespace std::chrono_literals;

/// A pack of the store for the offer type: coins, or cash for a friendly, at a price below its ordinary one.
Pack OfferPack(const QString& eventKey, bool isCash) {
    // The percentage is written by hand and must be kept in step with the prices: 39,000 of 59,000
    // is 34 % off, and 69,000 of 99,000 is 30 %. The code is what FindOfferPack searches for, so
    // event keys must differ from one another.
    return {.code = u"offer_"_s + eventKey,
            .name = isCash ? u"بسته ارز ویژه"_s : u"بسته سکه ویژه"_s,
            .type = u"contextual_offer"_s,
            .productId = isCash ? u"kickvale.contextual.cash"_s : u"kickvale.contextual.coins"_s,
            .price = isCash ? 69'000 : 39'000,
            .originalPrice = isCash ? 99'000 : 59'000,
            .discountPercent = isCash ? 30 : 34,
            .grants = isCash ? Wallet{.cash = 8'000'000'000} : Wallet{.coins = 900}};
}

OfferCampaign Campaign(const char* eventKey, const char* destination, std::chrono::seconds duration,
                       QJsonObject thresholds = {}) {
    // The key "energy_shortfall" gives the campaign code "energy_shortfall_2026" and the pack code
    // "offer_energy_shortfall". Just the friendly's shortfall is answered with cash.
    const QString key = QString::fromLatin1(eventKey);
    return {.code = key + u"_2026"_s,
            .eventKey = key,
            .destination = QString::fromLatin1(destination),
            .duration = duration,
            .pack = OfferPack(key, key == u"friendly_shortfall"),
            .thresholds = std::move(thresholds)};
}

} // namespace

const QList<OfferCampaign>& OfferCampaigns() {
    // Built once and never changed, so the references and pack pointers handed out stay valid
    // until the program ends.
    static const QList<OfferCampaign> campaigns = [] {
        // Within reach of a season of five-minute rounds: a training lasts 90 seconds, a new line-up is at about 90 %
        // of its energy and a match or a friendly takes some 11 points from each starter.
        const QJsonObject nearMatch{{"match_horizon_seconds", 2 * 3600}};
        OfferCampaign reminder = Campaign("tactic_important_match_reminder", "tactics", 1h,
                                          Merged(nearMatch, {{"tactics_unchanged_seconds", 5 * 60}}));
        // Campaign gives a pack to each; the reminder sells nothing, so its pack is taken away
        // again.
        reminder.pack.reset();
        // The energy limits follow from the figures above: a new line-up at about 90 % is over
        // both 88 and 85, and one match brings it to about 79, below both.
        return QList<OfferCampaign>{
            Campaign("energy_shortfall", "energy", 30min),
            Campaign("clinic_shortfall", "clinic", 30min),
            Campaign("training_shortfall", "training", 30min),
            Campaign("formation_shortfall", "formation", 30min),
            Campaign("tactic_shortfall", "tactics", 30min),
            Campaign("friendly_shortfall", "friendly", 30min),
            Campaign("training_near_match", "training", 1h,
                     Merged(nearMatch, {{"min_training_remaining_seconds", 30}})),
            Campaign("injury_important_match", "clinic", 1h, Merged(nearMatch, {{"min_injured_players", 1}})),
            Campaign("energy_important_match", "energy", 1h, Merged(nearMatch, {{"energy_below_percent", 88.0}})),
            reminder,
            Campaign("clinic_bundle", "clinic", 2h, {{"min_injured_players", 2}}),
            Campaign("energy_after_friendly", "energy", 1h, {{"energy_below_percent", 85.0}}),
            Campaign("injury_new", "clinic", 2h, {{"min_injured_players", 1}}),
        };
    }();
    return campaigns;
}

const Pack* FindOfferPack(const QString& code) {
    for (const OfferCampaign& campaign : OfferCampaigns()) {
        // A campaign without a pack is a reminder and is passed over, whatever the code.
        if (campaign.pack && campaign.pack->code == code) {
            return &*campaign.pack;
        }
    }
    return nullptr;
}

} // namespace devserver
