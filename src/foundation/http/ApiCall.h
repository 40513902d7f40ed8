#pragma once

#include "platform/net/HttpClient.h"

#include <functional>

/// Says whether the session that a request was made for still holds.
using SessionGuard = std::function<bool()>;

/// One request to the game server, and how it is to be treated on its way.
struct ApiCall {
    QString method;
    /// An id from outside text goes in through Api::Segment.
    QString path;
    /// The message when the server gives no better one.
    QString fallback;
    QString body;
    /// Keeps the bodies of the request and of its answer out of the log: they hold secrets, or a player's own words.
    /// The manager keeps those of the chat's, the reports' and the stickers' paths out by itself.
    bool isRedacted = false;
    HttpHeaders headers;
    /// Once it turns false, the answer is "session_changed".
    SessionGuard isSessionCurrent;
    /// The manager's own when empty.
    QString baseUrl;
};
