#include "account/profile/ProfileScreens.h"

#include "account/profile/ChangeNamePopup.h"
#include "account/profile/PlayerService.h"
#include "account/profile/ProfilePopup.h"
#include "ui/popups/PopupManager.h"

namespace {

Callback<std::optional<PlayerProfilePageDto>> ShowingPage(Callback<Action<>> callback) {
    return [callback = std::move(callback)](const std::optional<PlayerProfilePageDto>& page) {
        callback([page] { PopupManager::Show<ProfilePopup>(page); });
    };
}

} // namespace

void ProfileScreens::GetMyPlayerProfilePage(Callback<Action<>> callback, FailureCallback onFailure) {
    ServiceLocator::Find<PlayerService>().GetMyPlayerProfilePage(ShowingPage(std::move(callback)),
                                                                 std::move(onFailure));
}

void ProfileScreens::GetDisplayNameChangePolicy(Callback<Action<>> callback, FailureCallback onFailure) {
    ServiceLocator::Find<PlayerService>().GetDisplayNameChangePolicy(
        [callback = std::move(callback)](const std::optional<DisplayNameChangePolicyDto>& policy) {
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
    if (own) {
        players.GetMyPlayerProfilePage(ShowingPage(std::move(received)), std::move(onFailure));
    } else {
        players.GetOtherPlayerProfilePage(playerId, ShowingPage(std::move(received)), std::move(onFailure));
    }
}
