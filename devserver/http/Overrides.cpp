/*
 * Picks the mishap that a request is to meet, from a list kept in the order of adding.
 */
#include "devserver/http/Overrides.h"

namespace devserver {

bool RequestFilter::Matches(const Request& request) const {
    const QString target = request.query.isEmpty() ? request.path : request.path + u'?' + request.query;
    return (method.isEmpty() || method == request.method) && target.contains(pathFragment);
}

void Overrides::Add(RequestFilter filter, Mishap mishap, Repeat repeat) {
    _entries.append({std::move(filter), std::move(mishap), repeat});
}

std::optional<Mishap> Overrides::Take(const Request& request) {
    for (qsizetype index = 0; index < _entries.size(); ++index) {
        if (const Entry& entry = _entries.at(index); entry.filter.Matches(request)) {
            // A Once entry leaves the list as it is taken, so the next such request falls through
            // to a later match, or to none.
            return entry.repeat == Repeat::Once ? _entries.takeAt(index).mishap : entry.mishap;
        }
    }
    return std::nullopt;
}

} // namespace devserver
