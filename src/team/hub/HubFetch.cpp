#include "team/hub/HubFetch.h"

#include "team/leagues/LeaguesService.h"
#include "ui/popups/AlertPopup.h"

QString HubFetch::TeamInstanceId() {
    return ServiceLocator::Find<LeaguesService>().TeamInstanceID();
}

bool HubFetch::Begin() {
    if (IsRunning() || TeamInstanceId().isEmpty()) {
        return false;
    }
    _wait.emplace(Wait::FetchingText);
    return true;
}

Action<const QString&> HubFetch::OrAlert(const QObject* owner) {
    return Then(owner, [](const QString& message) { AlertPopup::Show(message); });
}
