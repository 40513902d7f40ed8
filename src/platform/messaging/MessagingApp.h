#pragma once

#include "platform/async/Task.h"
#include "platform/core/ScopedInstance.h"

/// What the messaging services need of the device before they start.
enum class MessagingDependencies { Available, UnavailableDisabled, UnavailableMissing, UnavailableUpdating };

QString DependenciesName(MessagingDependencies dependencies);

/// The app as the messaging services know it: its id, set for each build, and the check that the services can run
/// on this device, which answers on a later turn of the event loop.
class MessagingApp final : public ScopedInstance<MessagingApp> {
public:
    explicit MessagingApp(QString appId) : _appId(std::move(appId)) {}

    QString AppId() const { return _appId; }
    Task<MessagingDependencies> CheckDependencies();

    /// Controls, for the tests: what the check answers from now on.
    void SetDependencies(MessagingDependencies dependencies) { _dependencies = dependencies; }

private:
    QString _appId;
    MessagingDependencies _dependencies = MessagingDependencies::Available;
};
