/*
 * Answers with the product_id and order_id of the newest request's own body, so a request must
 * have been made.
 */
#include "support/StoreServer.h"

#include <QJsonDocument>
#include <QJsonObject>

void TakeStorePayment(ScriptedHttpClient& http, int status) {
    const QJsonObject payment = QJsonDocument::fromJson(http.requests.last().body).object();
    const QJsonObject taken{{"product_id", payment["product_id"]}, {"order_id", payment["order_id"]}};
    http.Answer(QString::fromUtf8(QJsonDocument(taken).toJson(QJsonDocument::Compact)), status);
}
