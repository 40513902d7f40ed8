#pragma once

#include "foundation/football/ContextualOfferRequest.h"
#include "foundation/http/HttpResponse.h"
#include "platform/async/Task.h"
#include "platform/core/Action.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"

template <class T>
using Callback = Action<const T&>;

/// Receives a cached document, which the cache and its readers share.
template <class T>
using SharedCallback = Callback<std::shared_ptr<T>>;

struct ApiCall {
    QString method;
    QString path;
    /// The message when the server gives no better one.
    QString fallback;
    QString body;
};

struct ApiFailure {
    /// The server's error code, if it sent one.
    QString code;
    QString message;
    /// The answer in which the server, or the network, refused. None when the server agreed but its answer was
    /// unusable.
    std::optional<HttpResponse> refusal;
    /// The offer that could help, should the server have refused a paid action for lack of money.
    std::optional<ContextualOfferRequest> offer;

    /// The server may have acted all the same: its answer was unusable, or lost on the way and so has no status.
    bool MayHaveActed() const { return !refusal || refusal->StatusCode == 0; }
};

/// Every operation reports its failure in this one shape; a screen tells special cases apart by the failure's code.
using FailureCallback = Action<const ApiFailure&>;

/// The one path of a service's operations: send, check, parse, log and report. An answer that doesn't read as a T,
/// and an exception from the callback, are logged and reported with the fallback. Only a std::optional T accepts null.
namespace Api {

/// A path in the football domain: FootballPath(u"/leagues"_s).
QString FootballPath(const QString& tail);
QString TeamPath(const QString& teamInstanceId, const QString& tail);

/// Passes on only the message of a failure, for a screen that just shows it.
FailureCallback MessageTo(Callback<QString> show);

/// Attaches the offer that fits the operation, should it have been short of money, to a refusal.
FailureCallback Offering(std::optional<ContextualOfferRequest> offer, FailureCallback onFailure);

/// Reports a failure after telling the game, by an UnknownOutcomeEvent, of a change that the server may have made.
FailureCallback AnnouncingUnknownOutcome(const QString& method, FailureCallback onFailure);

Task<HttpResponse> Request(const ApiCall& call);

/// Waits for a request that is under way, and hands its body or its failure on.
void ReceiveBody(Task<HttpResponse> request, QString fallback, Callback<QString> onBody, FailureCallback onFailure);

template <class T>
void Receive(Task<HttpResponse> request, QString fallback, Callback<T> callback, FailureCallback onFailure) {
    ReceiveBody(
        std::move(request), std::move(fallback),
        [callback = std::move(callback)](const QString& body) { callback(Json::Parse<T>(body)); },
        std::move(onFailure));
}

template <class T>
void Send(const ApiCall& call, Callback<T> callback, FailureCallback onFailure) {
    Receive(Request(call), call.fallback, std::move(callback),
            AnnouncingUnknownOutcome(call.method, std::move(onFailure)));
}

template <class T>
void Get(const QString& path, const QString& fallback, Callback<T> callback, FailureCallback onFailure) {
    Send({u"GET"_s, path, fallback}, std::move(callback), std::move(onFailure));
}

/// Without a body.
template <class T>
void Post(const QString& path, const QString& fallback, Callback<T> callback, FailureCallback onFailure) {
    Send({u"POST"_s, path, fallback}, std::move(callback), std::move(onFailure));
}

/// Answers with a cached value, by the same rule for exceptions. It holds a copy, as the callback may drop the cache.
template <class T>
void AnswerWith(T value, const QString& fallback, const Callback<T>& callback, const FailureCallback& onFailure) {
    if (!Log::Isolate([&] { callback(value); })) {
        onFailure({.message = fallback});
    }
}

} // namespace Api
