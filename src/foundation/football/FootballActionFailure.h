#pragma once

#include "foundation/football/ContextualOfferRequest.h"
#include "foundation/http/Api.h"

/// Why the server refused an action.
struct FootballActionFailure {
    /// Empty when the answer had no error body.
    QString Code;
    /// The sentence to show.
    QString Message;
    /// The offer that would help, should a paid action have failed for lack of money.
    std::optional<ContextualOfferRequest> Context;

    bool IsShortfall() const;

    /// Reports a call's failure to `structured` when there is one, else its message alone to `legacy`.
    /// The context is attached only when the call was refused.
    static FailureCallback Report(std::optional<ContextualOfferRequest> context, ErrorCallback legacy,
                                  Callback<FootballActionFailure> structured);
};
