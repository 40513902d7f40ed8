#include "team/rewards/MatchRewardsService.h"

#include "foundation/football/FootballDomainApiErrors.h"
#include "foundation/wallet/WalletAnalytics.h"

#include <stdexcept>

namespace {

using Result = MatchRewardsService::Result;

Task<> Deliver(SharedTask<Result> claim, Callback<Result> callback, ErrorCallback error) {
    try {
        callback(co_await claim.Wait());
    } catch (const std::exception& exception) {
        error(QString::fromUtf8(exception.what()));
        Log::Exception(exception);
    }
}

} // namespace

SharedTask<Result> MatchRewardsService::ClaimAsync() {
    if (!_claimInFlight || _claimInFlight->IsCompleted()) {
        _claimInFlight.emplace(SendClaim());
    }
    return *_claimInFlight;
}

void MatchRewardsService::Claim(Callback<Result> callback, ErrorCallback error) {
    if (callback) {
        Start(Deliver(ClaimAsync(), std::move(callback), std::move(error)));
    }
}

Task<Result> MatchRewardsService::SendClaim() {
    const ApiCall call{u"POST"_s, Api::FootballPath(u"/match-rewards/claim"_s), u"خطا در دریافت جوایز مسابقه"_s};
    const HttpResponse response = co_await Api::Request(call);
    if (!response.IsSuccess) {
        throw std::runtime_error(FootballDomainApiErrors::GetMessage(response, call.fallback).toStdString());
    }
    Result claim = Json::Parse<Result>(response.Data);
    if (claim) {
        WalletAnalytics::Apply(claim->wallet, AnalyticsResourceItemTypes::MatchReward, this);
    }
    co_return claim;
}
