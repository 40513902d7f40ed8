#pragma once

#include "foundation/services/ServiceLocator.h"
#include "platform/async/Task.h"

#include <functional>

class Popup;

/// The one queue of the menu's automatic popups: the lowest priority first, one at a time, and only while no other
/// popup is open. The offers fill it; while nobody does, a feature shows its popup itself.
class IOfferPopupQueue : public IService {
public:
    /// When its turn comes, `open` opens the popup, or gives null when there is nothing left to show. A second request
    /// of the same identity joins the first. Ends once the popup has closed: true when one was shown.
    virtual Task<bool> EnqueueAsync(QString identity, int priority, std::function<Task<Popup*>()> open) = 0;
};
