#pragma once

#include "devserver/shop/Catalogue.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>

#include <chrono>
#include <optional>

namespace devserver {

/// One campaign: the offer type that it answers, for how long, its thresholds, and the pack that it sells, unless it
/// is a reminder.
struct OfferCampaign {
    QString code;
    QString eventKey;
    QString destination;
    std::chrono::seconds duration;
    std::optional<Pack> pack;
    /// Null where the campaign has no such threshold.
    QJsonObject thresholds;
};

/// An offer activated for one situation of the coach's, which the same situation finds again.
struct OfferActivation {
    QString id;
    QString campaignCode;
    QString contextKey;
    QDateTime startedAt;
    QDateTime expiresAt;
    /// The request's own fields, as it sent them.
    QMap<QString, QString> context;
    bool purchased = false;

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("campaignCode", self.campaignCode);
        field("contextKey", self.contextKey);
        field("startedAt", self.startedAt);
        field("expiresAt", self.expiresAt);
        field("context", self.context);
        field("purchased", self.purchased);
    }
};

/// What a coach has of the contextual offers.
struct CoachOffers {
    QList<OfferActivation> activations;
    /// Invalid before the first purchase of an offer.
    QDateTime lastPurchase;
    /// By idempotency key, the presentation granted.
    QMap<QString, QString> presentations;
    /// The popups granted on each day, by the day's date.
    QMap<QString, int> popupsByDay;
    /// For a test: how many of the next requests for a presentation are refused.
    int refusals = 0;

    static void Fields(auto& field, auto& self) {
        field("activations", self.activations);
        field("lastPurchase", self.lastPurchase);
        field("presentations", self.presentations);
        field("popupsByDay", self.popupsByDay);
        field("refusals", self.refusals);
    }
};

/// The offers of a campaign come no sooner than this after a coach bought one.
inline constexpr std::chrono::minutes OfferPurchaseCooldown{10};
/// Popups granted to a coach in a day of the server's clock; the next are refused.
inline constexpr int OfferPopupsADay = 6;

struct Call;

const QList<OfferCampaign>& OfferCampaigns();
/// Null when no campaign sells a pack of that code.
const Pack* FindOfferPack(const QString& code);

/// The caller's offers of the pack are bought, and the next activation waits for the cool-down.
void NoteOfferPurchase(const Call& call, const QString& packageCode);

} // namespace devserver
