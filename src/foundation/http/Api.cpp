/*
 * Puts the error handling that the game's operations share around HttpManager. Exchange returns a
 * successful response or throws an ApiError, and Detail::Fail turns whatever stopped a Read into
 * one, after announcing a change whose outcome is unknown. Report runs such a flow under Observe,
 * where the exception becomes a call of onFailure. The call's fallback stays the message until an
 * ApiError or the server's answer supplies another.
 */
#include "foundation/http/Api.h"

#include "foundation/events/Events.h"
#include "foundation/football/FootballDomainApiErrors.h"
#include "foundation/http/HttpManager.h"
#include "platform/core/Log.h"

#include <QUrl>

namespace {

/// Read as a record, "{}" would be all defaults: a squad without players or a price of 0, shown and then cached. It
/// looks only at the ends, as a body may be huge.
QByteArray NullIfEmpty(const QByteArray& body) {
    const QByteArrayView text = QByteArrayView(body).trimmed();
    const bool isEmptyObject =
        text.startsWith('{') && text.endsWith('}') && text.sliced(1, text.size() - 2).trimmed().isEmpty();
    return isEmptyObject ? "null"_ba : body;
}

void AnnounceIfUnknown(const QString& method, const ApiFailure& failure) {
    // A GET changes nothing, so a lost answer leaves no doubt. A POST that ends with status 0 is
    // announced, one refused with 404 is not. CachedDocument drops its copies on this event.
    if (method != u"GET" && failure.MayHaveActed()) {
        ServiceLocator::Find<EventService>().PropagateEvent(UnknownOutcomeEvent(), {});
    }
}

Task<> Observe(Task<> flow, QString fallback, FailureCallback onFailure) {
    ApiFailure failure{.message = std::move(fallback)};
    try {
        co_await std::move(flow);
        co_return;
    } catch (const ApiError& error) {
        failure = error.Failure();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
    // Stands outside the try, so an exception from onFailure itself can't lead to a second report.
    onFailure(failure);
}

} // namespace

// `_what` is built from `_failure`, as the parameter has been moved from by then. `_failure` must
// therefore stay declared before `_what`.
ApiError::ApiError(ApiFailure failure) : _failure(std::move(failure)), _what(_failure.message.toUtf8()) {}

QString Api::FootballPath(const QString& tail) {
    return u"/api/v1/football-domain"_s + tail;
}

QString Api::TeamPath(const QString& teamInstanceId, const QString& tail) {
    return FootballPath(u"/team-instances/"_s + Segment(teamInstanceId) + tail);
}

QString Api::Segment(const QString& id) {
    // An id of "a/b" becomes "a%2Fb". The encoding yields only ASCII, so reading it as Latin-1
    // loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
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

Task<HttpResponse> Api::Exchange(ApiCall call) {
    ApiFailure failure{.message = call.fallback};
    try {
        HttpResponse response = co_await ServiceLocator::Find<HttpManager>().SendRequestAsync(call);
        if (response.IsSuccess) {
            response.Data = NullIfEmpty(response.Data);
            co_return response;
        }
        failure = {.code = FootballDomainApiErrors::GetCode(response),
                   .message = FootballDomainApiErrors::GetMessage(response, call.fallback),
                   .refusal = response};
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
    // Thrown outside the try, as ApiError is a std::exception too and the handler above would
    // catch and log it.
    throw ApiError(failure);
}

void Api::Detail::Fail(const ApiCall& call, std::exception_ptr exception) {
    ApiFailure failure{.message = call.fallback};
    try {
        std::rethrow_exception(std::move(exception));
    } catch (const ApiError& error) {
        failure = error.Failure();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // A POST answered with 200 and a body that doesn't parse arrives here without a refusal, so it
    // is announced.
    AnnounceIfUnknown(call.method, failure);
    throw ApiError(failure);
}

void Api::Report(Task<> flow, QString fallback, FailureCallback onFailure) {
    Start(Observe(std::move(flow), std::move(fallback), std::move(onFailure)));
}
