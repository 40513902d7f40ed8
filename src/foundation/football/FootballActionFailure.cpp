#include "foundation/football/FootballActionFailure.h"

#include "foundation/football/FootballDomainApiErrors.h"

bool FootballActionFailure::IsShortfall() const {
    return Code == FootballDomainApiErrors::InsufficientFunds;
}

void FootballActionFailure::Report(const HttpResponse& response, const QString& fallback,
                                   const std::optional<ContextualOfferRequest>& context,
                                   const Action<const QString&>& legacy,
                                   const Action<const FootballActionFailure&>& structured) {
    const FootballActionFailure failure{.Code = FootballDomainApiErrors::GetCode(response),
                                        .Message = FootballDomainApiErrors::GetMessage(response, fallback),
                                        .Context = context};
    if (structured) {
        structured(failure);
    } else {
        legacy(failure.Message);
    }
}
