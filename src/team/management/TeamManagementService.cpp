/*
 * Serves the team hub page through a cached document, and invalidates that copy when a
 * TeamManagementChangedEvent arrives.
 */
#include "team/management/TeamManagementService.h"

#include "team/management/TeamManagementEvents.h"

TeamManagementService::TeamManagementService() {
    // The handler captures this, so the subscription must not outlive the service; it is a member
    // and goes with it.
    _events.On<TeamManagementChangedEvent>([this] { InvalidateTeamManagementPage(); });
}

void TeamManagementService::GetTeamManagementPage(const QString& teamInstanceId,
                                                  SharedCallback<TeamManagementPageDto> callback,
                                                  FailureCallback onFailure) {
    _teamManagementPage.Get(
        teamInstanceId, {u"GET"_s, Api::TeamPath(teamInstanceId, u"/hub"_s), u"خطا در دریافت اطلاعات صفحه اصلی تیم"_s},
        std::move(callback), std::move(onFailure));
}
