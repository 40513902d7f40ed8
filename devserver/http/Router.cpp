/*
 * Finds the route for a request by comparing its path segment by segment, and turns a Refusal
 * thrown by the handler into an error answer. Routes are tried in the order they were added and
 * the first match answers, so a literal route must be added before a placeholder route that would
 * also fit.
 */
#include "devserver/http/Router.h"

#include "devserver/Literals.h"

#include <optional>

namespace devserver {
namespace {

std::optional<QHash<QString, QString>> Match(const QStringList& pattern, const QStringList& path) {
    if (pattern.size() != path.size()) {
        return std::nullopt;
    }
    QHash<QString, QString> arguments;
    for (qsizetype index = 0; index < pattern.size(); ++index) {
        if (pattern[index].startsWith(u'{')) {
            // "{team}" loses its braces and becomes the key "team".
            arguments.insert(pattern[index].sliced(1).chopped(1), path[index]);
        } else if (pattern[index] != path[index]) {
            return std::nullopt;
        }
    }
    return arguments;
}

} // namespace

void Router::Add(const QString& route, JsonHandler handler) {
    AddRaw(route, [handler = std::move(handler)](const Call& call) { return JsonResponse(handler(call)); });
}

void Router::AddRaw(const QString& route, Handler handler) {
    // The leading slash gives an empty first segment here and in the request's path alike, so the
    // two line up.
    _routes.append({route.section(u' ', 0, 0), route.section(u' ', 1).split(u'/'), std::move(handler)});
}

Response Router::Answer(Call call) const {
    const QStringList path = call.request.path.split(u'/');
    Refusal unmatched{404, u"not_found"_s};
    for (const Route& route : _routes) {
        const auto arguments = Match(route.segments, path);
        if (!arguments) {
            continue;
        }
        if (route.method != call.request.method) {
            // The path exists under another method. The search goes on, as a later route may have
            // the right one; otherwise the answer is 405 rather than 404.
            unmatched = {405, u"invalid_request"_s};
            continue;
        }
        call.arguments = *arguments;
        try {
            return route.handler(call);
        } catch (const Refusal& refusal) {
            return ErrorResponse(refusal);
        }
    }
    return ErrorResponse(unmatched);
}

} // namespace devserver
