#pragma once

#include "devserver/http/Call.h"

#include <functional>

namespace devserver {

class Router {
public:
    using Handler = std::function<Response(const Call&)>;
    using JsonHandler = std::function<QJsonValue(const Call&)>;

    /// A route reads "GET /teams/{team}/players": a placeholder stands for one whole segment.
    void Add(const QString& route, JsonHandler handler);
    void AddRaw(const QString& route, Handler handler);

    Response Answer(Call call) const;

private:
    struct Route {
        QString method;
        QStringList segments;
        Handler handler;
    };

    QList<Route> _routes;
};

} // namespace devserver
