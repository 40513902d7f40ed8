/*
 * Decides when to ask for a rating. A closed match viewer raises an event, and a win watched to
 * its end starts a prompt if the stored count, time and rated flag allow it. The prompt is
 * recorded as it is shown, and MarkRated ends the asking for good.
 */
#include "ui/rating/RateAppService.h"

#include "foundation/store/Keys.h"
#include "platform/async/Delay.h"
#include "platform/core/Strings.h"
#include "platform/time/Clock.h"
#include "ui/popups/PopupManager.h"
#include "ui/rating/MatchWatchClosedEvent.h"
#include "ui/rating/RateAppPopup.h"

#include <array>

namespace {

constexpr int MaxPrompts = 5;

/// The pause after the first prompt, after the second, and so on.
constexpr std::array<int, MaxPrompts - 1> CooldownDays{3, 7, 14, 30};

/// Lets the match viewer finish closing.
constexpr std::chrono::milliseconds PopupDelayMs = 800ms;

// The count picks the next pause and the time starts it, so the two are written together.
void RecordPromptShown() {
    DataManager::Set<RateAppPromptCount>(DataManager::Get<RateAppPromptCount>() + 1);
    DataManager::Set<RateAppLastPromptTicks>(Clock::UtcNow().Ticks());
}

} // namespace

RateAppService::RateAppService() {
    _events.On<MatchWatchClosedEvent>([this](const MatchWatchClosedEvent& event) {
        if (event.WatchedToEnd && event.PlayerWon) {
            Start(TryShowPrompt());
        }
    });
}

bool RateAppService::IsEligible() const {
    const int count = DataManager::Get<RateAppPromptCount>();
    if (DataManager::Get<RateAppRated>() || count >= MaxPrompts) {
        return false;
    }
    const Instant lastPrompt = Instant::FromTicks(DataManager::Get<RateAppLastPromptTicks>());
    // After one prompt the count is 1 and the pause is entry 0, 3 days; after four it is entry 3,
    // 30 days. A count of 5 has been refused above, which keeps the index in range.
    return count <= 0 || Clock::UtcNow() - lastPrompt >= std::chrono::days(CooldownDays.at(count - 1));
}

void RateAppService::MarkRated(int stars) {
    DataManager::Set<RateAppRated>(true);
    DataManager::Set<RateAppGivenStars>(stars);
}

Task<> RateAppService::TryShowPrompt() const {
    if (!IsEligible()) {
        co_return;
    }
    co_await Delay(PopupDelayMs);
    // Looked up again after the delay, since the scene may have changed. The second test keeps two
    // wins in quick succession from stacking two prompts.
    if (PopupManager::Instance() && !PopupManager::Instance()->IsPopupActive<RateAppPopup>()) {
        // Recorded on showing, so a prompt that the player dismisses counts as well.
        RecordPromptShown();
        PopupManager::Show<RateAppPopup>(u"به بازی امتیاز بده!"_s);
    }
}
