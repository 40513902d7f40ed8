#pragma once

#include "devserver/Options.h"
#include "devserver/http/Messages.h"

#include <QHash>
#include <QJsonObject>
#include <QStringList>

namespace devserver {

struct Coach;
struct Season;
struct Wallet;
struct World;

/// One request as a route sees it. An accessor refuses the request when what it asks for is missing or malformed.
struct Call {
    World& world;
    const Options& options;
    QDateTime now;
    const Request& request;
    /// What stood in the path in place of the route's {placeholders}.
    QHash<QString, QString> arguments;

    /// The coach whose access token came with the request.
    Coach& Caller() const;
    Wallet& CallersWallet() const;
    /// Null between contracts.
    Season* CallersSeason() const;
    /// The caller's season, whose team must be the {team} of the path.
    Season& OwnSeason() const;

    QString Argument(const char* name) const;
    /// A parameter of the query, empty when left out.
    QString Parameter(const char* name) const;
    /// A whole number of the query, at least 0; `fallback` when left out or empty.
    qint64 Count(const char* name, qint64 fallback) const;

    /// Members of the body.
    QString Text(const char* name) const;
    /// A text that may be null or left out, and is empty then.
    QString OptionalText(const char* name) const;
    int Integer(const char* name) const;
    /// A whole number too large for an int, such as an amount of money.
    qint64 Amount(const char* name) const;
    /// A list of texts, empty when the body gives null.
    QStringList Texts(const char* name) const;
    bool Flag(const char* name) const;
    QJsonObject Object(const char* name) const;
};

} // namespace devserver
