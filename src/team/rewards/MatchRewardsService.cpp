/*
 * Sends the claim for match rewards and spreads its result. ClaimAsync keeps one shared task for
 * simultaneous callers, SendClaim does the request and its side effects, and Claim wraps the task
 * for callers who prefer callbacks. A refusal travels as an exception between the coroutines and
 * becomes an ApiFailure again in Deliver.
 */
#include "team/rewards/MatchRewardsService.h"

#include "foundation/events/Events.h"
#include "foundation/wallet/WalletAnalytics.h"
#include "platform/async/Completion.h"

#include <stdexcept>
#include <variant>

namespace {

using Result = MatchRewardsService::Result;

// Takes its parameters by value, since the coroutine goes on after Claim has returned.
Task<> Deliver(SharedTask<Result> claim, Callback<Result> callback, FailureCallback onFailure) {
    try {
        callback(co_await claim.Wait());
    } catch (const std::exception& exception) {
        // Undoes the toStdString of SendClaim, both being UTF-8, so Persian text survives the
        // trip.
        onFailure({.message = QString::fromUtf8(exception.what())});
        Log::Exception(exception);
    }
}

} // namespace

SharedTask<Result> MatchRewardsService::ClaimAsync() {
    // A finished task is replaced, so a later call sends a new request instead of repeating the
    // old answer.
    if (!_claimInFlight || _claimInFlight->IsCompleted()) {
        _claimInFlight.emplace(SendClaim());
    }
    return *_claimInFlight;
}

void MatchRewardsService::Claim(Callback<Result> callback, FailureCallback onFailure) {
    if (callback) {
        Start(Deliver(ClaimAsync(), std::move(callback), std::move(onFailure)));
    }
}

Task<Result> MatchRewardsService::SendClaim() {
    // The wallet is applied even when the claim's awaiters have gone; a failure reaches them as its message.
    using Outcome = std::variant<Result, QString>;
    const Completion<Outcome> outcome;
    const auto onClaim = [this, outcome](const Result& claim) {
        if (claim) {
            WalletAnalytics::Apply(claim->wallet, AnalyticsResourceItemTypes::MatchReward, this);
        }
        // An answer with no paid matches still updates the wallet, but raises no event.
        if (claim && !claim->claims.isEmpty()) {
            ServiceLocator::Find<EventService>().PropagateEvent(MatchesPaidEvent(), this);
        }
        // Comes last, so that awaiters resume with the wallet already applied.
        outcome.Complete(claim);
    };
    Api::Send<Result>({u"POST"_s, Api::FootballPath(u"/match-rewards/claim"_s), u"خطا در دریافت جوایز مسابقه"_s},
                      onClaim, [outcome](const ApiFailure& failure) { outcome.Complete(failure.message); });
    const Outcome answer = co_await outcome.Wait();
    if (const auto* message = std::get_if<QString>(&answer)) {
        throw std::runtime_error(message->toStdString());
    }
    co_return std::get<Result>(answer);
}
