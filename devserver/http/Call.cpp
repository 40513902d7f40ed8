/*
 * Turns the raw parts of a request into checked values and finds the caller's own records in the
 * world. The body readers go through Member, which parses the body anew at each call and throws a
 * Refusal with status 400 that names the wrong member. Caller matches the access token to a
 * session, and the wallet and season lookups build on it, so they throw its 401 too.
 */
#include "devserver/http/Call.h"

#include "devserver/world/World.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

#include <cmath>

namespace devserver {
namespace {

Refusal Malformed(const char* name) {
    return {400, u"invalid_request"_s, QJsonObject{{"field", name}}};
}

// A left-out member has the type Undefined, and a body that isn't a JSON object reads as an empty
// one, so both end in the same refusal as a wrong type.
QJsonValue Member(const Request& request, const char* name, QJsonValue::Type type) {
    const QJsonValue value = QJsonDocument::fromJson(request.body).object().value(QLatin1String(name));
    if (value.type() != type) {
        throw Malformed(name);
    }
    return value;
}

} // namespace

Coach& Call::Caller() const {
    const QString digest = Session::Digest(request.headers.value(u"authorization"_s).section(u"Bearer "_s, 1));
    for (const Session& session : world.sessions) {
        // A session ends at the very moment of its expiry. Its coachId must name a coach in the
        // world, since the result of FindById is dereferenced unchecked.
        if (digest == session.accessDigest && now < session.accessExpiresAt) {
            return *FindById(world.coaches, session.coachId);
        }
    }
    throw Refusal{401, u"unauthorized"_s};
}

Wallet& Call::CallersWallet() const {
    return world.wallets[Caller().id];
}

Season* Call::CallersSeason() const {
    const auto season = world.seasons.find(Caller().id);
    return season == world.seasons.end() ? nullptr : &season->second;
}

Season& Call::OwnSeason() const {
    Season* season = CallersSeason();
    // The null check must come first, as Own() needs a season. A coach between contracts gets the
    // same 404 as one who names another team.
    if (!season || season->Own().id != Argument("team")) {
        throw Refusal{404, u"team_instance_not_found"_s};
    }
    return *season;
}

QString Call::Argument(const char* name) const {
    return arguments.value(QString::fromLatin1(name));
}

QString Call::Parameter(const char* name) const {
    return QUrlQuery(request.query).queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
}

qint64 Call::Count(const char* name, qint64 fallback) const {
    const QString text = Parameter(name);
    bool isNumber = false;
    const qint64 count = text.toLongLong(&isNumber);
    // An empty text also fails to parse as a number, so it must be handled before the check of
    // isNumber: "limit=" gives the fallback, "limit=-1" a refusal.
    if (text.isEmpty()) {
        return fallback;
    }
    if (!isNumber || count < 0) {
        throw Malformed(name);
    }
    return count;
}

QString Call::Text(const char* name) const {
    const QString text = Member(request, name, QJsonValue::String).toString();
    if (text.isEmpty()) {
        throw Malformed(name);
    }
    return text;
}

QString Call::OptionalText(const char* name) const {
    const QJsonValue value = QJsonDocument::fromJson(request.body).object().value(QLatin1String(name));
    // Member would refuse null, so null and left-out are sorted out first; a number still ends in
    // its refusal.
    return value.isNull() || value.isUndefined() ? QString() : Member(request, name, QJsonValue::String).toString();
}

int Call::Integer(const char* name) const {
    return Member(request, name, QJsonValue::Double).toInt();
}

qint64 Call::Amount(const char* name) const {
    const double amount = Member(request, name, QJsonValue::Double).toDouble();
    // 2.5 differs from its truncation 2 and is refused, while -3 passes, so a caller that needs a
    // positive amount must check the sign itself.
    if (amount != std::trunc(amount)) {
        throw Malformed(name);
    }
    return qint64(amount);
}

QStringList Call::Texts(const char* name) const {
    const QJsonValue value = QJsonDocument::fromJson(request.body).object().value(QLatin1String(name));
    // Only an explicit null gives the empty list; a left-out member goes on to Member and is
    // refused.
    if (value.isNull()) {
        return {};
    }
    QStringList texts;
    for (const QJsonValue text : Member(request, name, QJsonValue::Array).toArray()) {
        if (!text.isString()) {
            throw Malformed(name);
        }
        texts.append(text.toString());
    }
    return texts;
}

bool Call::Flag(const char* name) const {
    return Member(request, name, QJsonValue::Bool).toBool();
}

QJsonObject Call::Object(const char* name) const {
    return Member(request, name, QJsonValue::Object).toObject();
}

} // namespace devserver
