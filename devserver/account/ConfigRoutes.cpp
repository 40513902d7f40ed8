/*
 * Answers one public route with an array of configs, each an object of key, value and description.
 * The version numbers come from the world, and the ad policy from the shop's code; the signing fee
 * and the links are written here.
 */
#include "devserver/Routes.h"
#include "devserver/http/Router.h"
#include "devserver/shop/AdPolicy.h"
#include "devserver/world/World.h"

#include <QJsonArray>

namespace devserver {
namespace {

// The value is an object even where it holds a single setting, so that all entries have the same
// form.
QJsonObject Entry(const char* key, const char* description, const QJsonObject& value) {
    return {{"key", key}, {"value", value}, {"description", description}};
}

/// Support on Rubika has no host, as a mistyped entry would, so its button stays disabled.
QJsonObject SettingsLinks() {
    // Both groups map a service to an address. Not all of them are web pages: one social entry is
    // a mail address.
    return {
        {"support", QJsonObject{{"telegram", "https://t.me/kickvale_support"},
                                {"bale", "https://ble.ir/kickvale_support"},
                                {"rubika", "https:///kickvale_support"}}},
        {"social", QJsonObject{{"instagram", "https://www.instagram.com/kickvale.game"},
                               {"rubika", "https://rubika.ir/kickvale"},
                               {"telegram", "https://t.me/kickvale"},
                               {"bale", "mailto:hello@kickvale.example"}}},
    };
}

QJsonValue PublicConfigs(const Call& call) {
    // Read anew for each request, so a change to the world's update config shows in the next
    // answer. Nothing here asks for the caller.
    const UpdateConfig& update = call.world.update;
    return QJsonArray{
        Entry("contract_signing_fee", "What signing with a club costs",
              {{"amount", 100}, {"currency_code", CodeOf(Currency::Coin)}}),
        Entry("update", "The newest version code, and the oldest that may still play",
              {{"last_version", update.lastVersion}, {"force_version", update.forceVersion}}),
        Entry("ad_policy", "How rewarded videos are served", AdPolicyDocument()),
        Entry("settings_links", "The support chats and the game's pages that the settings open", SettingsLinks()),
    };
}

} // namespace

void AddConfigRoutes(Router& router) {
    router.Add(u"GET /api/v1/game-configs/public"_s, PublicConfigs);
}

} // namespace devserver
