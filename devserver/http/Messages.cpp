/*
 * Builds the JSON answers of the routes, with a refusal turned into an object of code, message and
 * details.
 */
#include "devserver/http/Messages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace devserver {

Response JsonResponse(const QJsonValue& document) {
    const auto json = document.isArray() ? QJsonDocument(document.toArray()) : QJsonDocument(document.toObject());
    return {.body = json.toJson(QJsonDocument::Compact)};
}

Response ErrorResponse(const Refusal& refusal) {
    // The message is the code made readable: "price_changed" becomes "price changed". JsonResponse
    // leaves the status at 200, so it's set afterwards.
    Response response = JsonResponse(QJsonObject{
        {"code", refusal.code},
        {"message", QString(refusal.code).replace(u'_', u' ')},
        {"details", refusal.details},
    });
    response.status = refusal.status;
    return response;
}

} // namespace devserver
