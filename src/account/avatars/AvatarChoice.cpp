/*
 * Fetches the avatar shop and hands the caller an action that opens the popup, so the caller
 * decides when it appears.
 */
#include "account/avatars/AvatarChoice.h"

#include "account/avatars/ChangeAvatarPopup.h"
#include "shop/service/ShopService.h"
#include "ui/popups/PopupManager.h"

void AvatarChoice::GetAvatarShop(Callback<Action<>> callback, FailureCallback onFailure) {
    ServiceLocator::Find<ShopService>().GetAvatarShop(
        [callback = std::move(callback)](const std::optional<AvatarShopDto>& shop) {
            // The action holds its own copy of the shop.
            callback([shop] { PopupManager::Show<ChangeAvatarPopup>(shop, Action<>()); });
        },
        std::move(onFailure));
}
