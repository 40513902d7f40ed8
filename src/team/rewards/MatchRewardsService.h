#pragma once

#include "foundation/http/Api.h"
#include "foundation/services/ServiceLocator.h"
#include "platform/async/SharedTask.h"
#include "team/rewards/ClaimMatchRewardsDto.h"

/// Collects the rewards of finished league matches and applies the new wallet.
class MatchRewardsService final : public IService {
public:
    /// None when the server answered without a document.
    using Result = std::optional<ClaimMatchRewardsDto>;

    /// Callers who ask while a claim is under way share it. A refused claim fails with the message to show.
    SharedTask<Result> ClaimAsync();

    /// Claims nothing without a callback. A failure is logged.
    void Claim(Callback<Result> callback, FailureCallback onFailure = {});

private:
    Task<Result> SendClaim();

    std::optional<SharedTask<Result>> _claimInFlight;
};
