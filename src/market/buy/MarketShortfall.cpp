/*
 * Picks out failures for lack of money by their code, so that callers handle only the rest
 * themselves.
 */
#include "market/buy/MarketShortfall.h"

#include "market/service/TransferMarketErrors.h"
#include "ui/popups/AlertPopup.h"

bool MarketShortfall::Alert(const ApiFailure& failure, const Words& words) {
    if (failure.code != TransferMarketErrors::ShopShortfall) {
        return false;
    }
    // A failure that has the code but no refusal still alerts, in the words for absent details.
    AlertPopup::Show(words(failure.refusal ? TransferMarketErrors::ParseShortfall(*failure.refusal) : std::nullopt));
    return true;
}
