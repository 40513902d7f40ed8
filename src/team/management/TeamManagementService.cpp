#include "team/management/TeamManagementService.h"

#include "team/management/TeamManagementEvents.h"

TeamManagementService::TeamManagementService() {
    _events.On<TeamManagementChangedEvent>([this] { InvalidateTeamManagementPage(); });
}

void TeamManagementService::GetTeamManagementPage(const QString& teamInstanceID,
                                                  SharedCallback<TeamManagementPageDto> callback,
                                                  FailureCallback onFailure) {
    _teamManagementPage.Get(
        teamInstanceID, {u"GET"_s, Api::TeamPath(teamInstanceID, u"/hub"_s), u"خطا در دریافت اطلاعات صفحه اصلی تیم"_s},
        std::move(callback), std::move(onFailure));
}
