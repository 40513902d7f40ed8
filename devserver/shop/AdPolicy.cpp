/*
 * Returns a fixed policy that depends on no coach, time or option.
 */
#include "devserver/shop/AdPolicy.h"

#include <QJsonArray>

namespace devserver {

QJsonObject AdPolicyDocument() {
    // Both networks are enabled and differ only in name and weight; the weights add up to 100.
    const auto network = [](const char* name, int weight) {
        return QJsonObject{{"name", name}, {"enabled", true}, {"weight", weight}};
    };
    return {
        {"schema_version", 1},
        {"enabled", true},
        {"mode", "priority"},
        {"providers", QJsonArray{network("tapsell", 70), network("adivery", 30)}},
        {"fallback",
         QJsonObject{
             {"on_not_ready", true}, {"on_load_failure", true}, {"on_load_timeout", true}, {"on_show_failure", true}}},
        {"load_timeout_seconds", 10},
    };
}

} // namespace devserver
