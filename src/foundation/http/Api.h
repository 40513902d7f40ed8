#pragma once

#include "foundation/football/ContextualOfferRequest.h"
#include "foundation/http/ApiCall.h"
#include "foundation/http/HttpManager.h"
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

struct ApiFailure {
    /// The server's error code, if it sent one.
    QString code;
    QString message;
    /// The answer in which the server, or the network, refused. None when the server agreed but its answer was
    /// unusable.
    std::optional<HttpResponse> refusal;
    /// The offer that could help, should the server have refused a paid action for lack of money.
    std::optional<ContextualOfferRequest> offer;

    /// The server may have acted all the same: its answer was unusable, lost on the way and so has no status, or cut
    /// off after a status that wasn't a refusal.
    bool MayHaveActed() const { return !refusal || refusal->StatusCode < 400; }
};

/// Every operation reports its failure in this one shape; a screen tells special cases apart by the failure's code.
using FailureCallback = Action<const ApiFailure&>;

/// How a call of the task form fails. What went wrong has been logged by then.
class ApiError final : public std::exception {
public:
    explicit ApiError(ApiFailure failure);

    const ApiFailure& Failure() const { return _failure; }
    const char* what() const noexcept override { return _what.constData(); }

private:
    ApiFailure _failure;
    QByteArray _what;
};

/// The one path of a service's operations: send, check, read, log and report. An answer that doesn't read, and an
/// exception from the code that reads it, are logged and reported with the fallback. Only a std::optional T accepts
/// null, and an answer of `{}` is null.
namespace Api {

/// A path in the football domain: FootballPath(u"/leagues"_s).
QString FootballPath(const QString& tail);
QString TeamPath(const QString& teamInstanceId, const QString& tail);

/// An id from outside text as exactly one path segment: every character that could end or change one is escaped.
QString Segment(const QString& id);

/// Passes on only the message of a failure, for a screen that just shows it.
FailureCallback MessageTo(Callback<QString> show);

/// Attaches the offer that fits the operation, should it have been short of money, to a refusal.
FailureCallback Offering(std::optional<ContextualOfferRequest> offer, FailureCallback onFailure);

/// Sends the call and checks its status. A success comes with `{}` as null; a failure is thrown as ApiError with the
/// message of the error catalogue. It announces nothing, as its caller reads the answer and knows what it means.
Task<HttpResponse> Exchange(ApiCall call);

namespace Detail {

/// Turns what stopped a call into the ApiError that it throws. It first logs an exception of its own, and tells the
/// game, by an UnknownOutcomeEvent, of a change that the server may have made all the same. OperationCanceled passes.
[[noreturn]] void Fail(const ApiCall& call, std::exception_ptr exception);

} // namespace Detail

/// Exchanges the call, reads a successful body with `read`, and hands the answer to `use`. A large body is read on a
/// worker, so `read` touches nothing but the text. When any of these fails, it throws as Detail::Fail does.
template <class T>
Task<> Read(ApiCall call, T (*read)(const QString&), Callback<T> use) {
    std::exception_ptr failure;
    try {
        HttpResponse response = co_await Exchange(call);
        use(co_await ServiceLocator::Find<HttpManager>().ReadAsync(std::move(response.Data), read));
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    Detail::Fail(call, failure);
}

/// The task form of a call: its answer as a T.
template <class T>
Task<T> Fetch(ApiCall call) {
    std::optional<T> answer;
    co_await Read<T>(std::move(call), &Json::Parse<T>, [&answer](const T& read) { answer = read; });
    co_return std::move(*answer);
}

/// Runs a flow of the task form on its own and hands its failure on. Any other exception is logged and reported with
/// the fallback.
void Report(Task<> flow, QString fallback, FailureCallback onFailure);

template <class T>
void Send(ApiCall call, Callback<T> callback, FailureCallback onFailure) {
    QString fallback = call.fallback;
    Report(Read<T>(std::move(call), &Json::Parse<T>, std::move(callback)), std::move(fallback), std::move(onFailure));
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
