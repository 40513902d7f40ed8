#pragma once

#include "foundation/football/ContextualOfferRequest.h"
#include "foundation/http/HttpResponse.h"
#include "platform/core/Action.h"

/// Why the server refused an action.
struct FootballActionFailure {
    /// Empty when the answer had no error body.
    QString Code;
    /// The sentence to show.
    QString Message;
    /// The offer that would help, should a paid action have failed for lack of money.
    std::optional<ContextualOfferRequest> Context;

    bool IsShortfall() const;

    /// Tells `structured` when there is one, else `legacy` the message alone.
    static void Report(const HttpResponse& response, const QString& fallback,
                       const std::optional<ContextualOfferRequest>& context, const Action<const QString&>& legacy,
                       const Action<const FootballActionFailure&>& structured);
};
