/*
 * Uses the wait popup itself as the running flag: Begin creates _wait, and a callback made by Then
 * or OrAlert resets it.
 */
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

// Call only after Begin has returned true, since Then dereferences _wait.
FailureCallback HubFetch::OrAlert(const QObject* owner) {
    return Then(owner, [](const ApiFailure& failure) { AlertPopup::Show(failure.message); });
}
