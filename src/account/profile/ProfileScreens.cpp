/*
 * Fetches what a profile screen needs and answers with an action that opens it, so the caller
 * chooses the moment of opening. Both ways to a profile page go through ShowingPage, which turns
 * an answer without a page into a failure.
 */
#include "account/profile/ProfileScreens.h"

#include "account/profile/ChangeNamePopup.h"
#include "account/profile/PlayerService.h"
#include "account/profile/ProfilePopup.h"
#include "ui/popups/PopupManager.h"

namespace {

/// A page of none would open a blank sheet: it counts as an answer that didn't read.
Callback<std::optional<PlayerProfilePageDto>> ShowingPage(Callback<Action<>> callback, FailureCallback onFailure) {
    // The service's callback outlives this call, so it takes both handlers into itself.
    return [callback = std::move(callback),
            onFailure = std::move(onFailure)](const std::optional<PlayerProfilePageDto>& page) {
        if (!page) {
            onFailure({.message = u"خطا در دریافت اطلاعات صفحه پروفایل بازیکن"_s});
            return;
        }
        // The page is copied into the action, which may run long after the answer is gone.
        callback([page] { PopupManager::Show<ProfilePopup>(page); });
    };
}

} // namespace

void ProfileScreens::GetMyPlayerProfilePage(Callback<Action<>> callback, FailureCallback onFailure) {
    // The failure handler is needed twice, for a failed request and for an empty page, so it is
    // copied here and not moved.
    ServiceLocator::Find<PlayerService>().GetMyPlayerProfilePage(ShowingPage(std::move(callback), onFailure),
                                                                 onFailure);
}

void ProfileScreens::GetDisplayNameChangePolicy(Callback<Action<>> callback, FailureCallback onFailure) {
    ServiceLocator::Find<PlayerService>().GetDisplayNameChangePolicy(
        [callback = std::move(callback)](const std::optional<DisplayNameChangePolicyDto>& policy) {
            // A policy of none is not turned into a failure here: it goes to the popup as it is.
            callback([policy] {
                PopupManager::Show<ChangeNamePopup>(policy, QString(),
                                                    Callback<std::optional<ChangeDisplayNameResultDto>>());
            });
        },
        std::move(onFailure));
}

void ProfileScreens::Read(const QString& playerId, bool own, Action<Action<>> received, Action<QString> failed) {
    auto& players = ServiceLocator::Find<PlayerService>();
    FailureCallback onFailure = Api::MessageTo(std::move(failed));
    // For the coach's own page playerId is not used.
    if (own) {
        players.GetMyPlayerProfilePage(ShowingPage(std::move(received), onFailure), onFailure);
    } else {
        players.GetOtherPlayerProfilePage(playerId, ShowingPage(std::move(received), onFailure), onFailure);
    }
}
