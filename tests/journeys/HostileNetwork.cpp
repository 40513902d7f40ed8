/*
 * Builds the bad answers that the hostile journeys put in place of good ones: some useless from
 * the start, some lost after the server has acted, and one that is good but for the nulls in its
 * lists.
 */
#include "journeys/HostileNetwork.h"

#include "platform/net/NetworkHttpClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using devserver::Response;

namespace {

// Works down through lists and objects, so nested lists get their nulls too: [1, 2] becomes [null,
// 1, null, 2, null], and an empty list becomes [null]. Any other value comes back as it was.
QJsonValue WithNulls(const QJsonValue& value) {
    if (value.isArray()) {
        QJsonArray list{QJsonValue()};
        for (const QJsonValue entry : value.toArray()) {
            list << WithNulls(entry) << QJsonValue();
        }
        return list;
    }
    QJsonObject object = value.toObject();
    for (QJsonValueRef member : object) {
        member = WithNulls(member);
    }
    return value.isObject() ? object : value;
}

QByteArray PutNullsInLists(const QByteArray& body) {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    return devserver::JsonResponse(WithNulls(document.isArray() ? QJsonValue(document.array()) : document.object()))
        .body;
}

/// One text, which would read as the wrong type if the game took it whole.
QByteArray PastTheCap() {
    QByteArray body(NetworkHttpClient::MaxAnswerSize + 1, 'x');
    body.front() = '"';
    body.back() = '"';
    return body;
}

} // namespace

QList<BadAnswer> UselessAnswers() {
    // The flags after the mishap are isEmpty and then isPastTheCap, which is why the last entry
    // spells out a false.
    return {{"500", devserver::ErrorResponse({500, u"internal_error"_s})},
            {"a dropped connection", devserver::Drop()},
            {"silence", devserver::Silence()},
            {"HTML", Response{.body = "<html>Sign in to the Wi-Fi</html>", .contentType = "text/html"}},
            {"null", Response{.body = "null"}, true},
            {"{}", Response{.body = "{}"}, true},
            {"a body past the cap", Response{.body = PastTheCap()}, false, true}};
}

QList<BadAnswer> LostAnswers() {
    return {{"a dropped answer", devserver::Drop{.afterActing = true}},
            {"a silenced answer", devserver::Silence{.afterActing = true}},
            {"a cut-off answer", devserver::CutOff()}};
}

const devserver::Tamper NullsInLists{&PutNullsInLists};
