#pragma once

#include "devserver/http/Messages.h"

#include <QList>

#include <optional>
#include <variant>

namespace devserver {

/// Closes the connection without an answer.
struct Drop {
    /// Lets the route act first, so that the answer is lost after the change was made.
    bool afterActing = false;
};
/// Never answers.
struct Silence {
    /// As for Drop.
    bool afterActing = false;
};
/// Keeps the request, untouched, until DevServer::Release.
struct Hold {};
/// Lets the route act, and then closes the connection half way through the body of its answer.
struct CutOff {};
/// Lets the route act, and then changes the body of its answer.
struct Tamper {
    QByteArray (*change)(const QByteArray& body);
};

/// What a request gets in place of its route's answer.
using Mishap = std::variant<Response, Drop, Silence, Hold, CutOff, Tamper>;

enum class Repeat { Once, UntilCleared };

/// Selects the requests with this method whose path, followed by "?" and the query when there is one, contains the
/// fragment. An empty text matches anything.
struct RequestFilter {
    QString method;
    QString pathFragment;

    bool Matches(const Request& request) const;
};

class Overrides {
public:
    void Add(RequestFilter filter, Mishap mishap, Repeat repeat);
    void Clear() { _entries.clear(); }

    /// The mishap of the oldest override that matches.
    std::optional<Mishap> Take(const Request& request);

private:
    struct Entry {
        RequestFilter filter;
        Mishap mishap;
        Repeat repeat;
    };

    QList<Entry> _entries;
};

} // namespace devserver
