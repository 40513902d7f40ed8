#include "foundation/http/Api.h"

#include "foundation/events/Events.h"
#include "foundation/football/FootballDomainApiErrors.h"
#include "foundation/http/HttpManager.h"
#include "platform/core/Log.h"

#include <QRegularExpression>

namespace {

/// Read as a record, "{}" would be all defaults: a squad without players or a price of 0, shown and then cached.
QString NullIfEmpty(const QString& body) {
    static const QRegularExpression emptyObject(uR"(\A\s*\{\s*\}\s*\z)"_s);
    return body.contains(emptyObject) ? u"null"_s : body;
}

Task<> Deliver(Task<HttpResponse> request, QString fallback, Callback<QString> onBody, FailureCallback onFailure) {
    ApiFailure failure{.message = fallback};
    try {
        const HttpResponse response = co_await request;
        if (response.IsSuccess) {
            onBody(NullIfEmpty(response.Data));
            co_return;
        }
        failure = {.code = FootballDomainApiErrors::GetCode(response),
                   .message = FootballDomainApiErrors::GetMessage(response, fallback),
                   .refusal = response};
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
    onFailure(failure);
}

} // namespace

QString Api::FootballPath(const QString& tail) {
    return u"/api/v1/football-domain"_s + tail;
}

QString Api::TeamPath(const QString& teamInstanceId, const QString& tail) {
    return FootballPath(u"/team-instances/"_s + teamInstanceId + tail);
}

FailureCallback Api::MessageTo(Callback<QString> show) {
    return [show = std::move(show)](const ApiFailure& failure) { show(failure.message); };
}

FailureCallback Api::Offering(std::optional<ContextualOfferRequest> offer, FailureCallback onFailure) {
    return [offer = std::move(offer), onFailure = std::move(onFailure)](ApiFailure failure) {
        if (failure.refusal) {
            failure.offer = offer;
        }
        onFailure(failure);
    };
}

FailureCallback Api::AnnouncingUnknownOutcome(const QString& method, FailureCallback onFailure) {
    return [isChange = method != u"GET", onFailure = std::move(onFailure)](const ApiFailure& failure) {
        if (isChange && failure.MayHaveActed()) {
            ServiceLocator::Find<EventService>().PropagateEvent(UnknownOutcomeEvent(), {});
        }
        onFailure(failure);
    };
}

Task<HttpResponse> Api::Request(const ApiCall& call) {
    return ServiceLocator::Find<HttpManager>().SendRequestAsync(call.path, call.method, call.body);
}

void Api::ReceiveBody(Task<HttpResponse> request, QString fallback, Callback<QString> onBody,
                      FailureCallback onFailure) {
    Start(Deliver(std::move(request), std::move(fallback), std::move(onBody), std::move(onFailure)));
}
