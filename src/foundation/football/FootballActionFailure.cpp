/*
 * Adapts an API failure to the callback that the caller supplied, and recognises a shortfall by
 * its error code alone.
 */
#include "foundation/football/FootballActionFailure.h"

#include "foundation/football/FootballDomainApiErrors.h"

bool FootballActionFailure::IsShortfall() const {
    return Code == FootballDomainApiErrors::InsufficientFunds;
}

FailureCallback FootballActionFailure::Report(std::optional<ContextualOfferRequest> context, ErrorCallback legacy,
                                              Callback<FootballActionFailure> structured) {
    if (!structured) {
        return Api::MessageTo(std::move(legacy));
    }
    // The callback may outlive this call, so it owns its captures. The context is copied out and
    // stays intact in the lambda.
    return [context = std::move(context), structured = std::move(structured)](const ApiFailure& failure) {
        structured(
            {.Code = failure.code, .Message = failure.message, .Context = failure.refusal ? context : std::nullopt});
    };
}
