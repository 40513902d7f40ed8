#pragma once

#include "foundation/services/ServiceLocator.h"

class MarketOffersState;
class Popup;

/// Opens the popup that presents the special offers and follows the state while it is open. Filled by the popup's
/// own class, so that the state, a service, opens no screen itself.
class IMarketOffersPopup : public IService {
public:
    /// Null when it could not be opened.
    virtual Popup* Open(MarketOffersState& state) = 0;
};
