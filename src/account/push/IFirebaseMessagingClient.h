#pragma once

#include "platform/async/Task.h"

#include <QString>

/// What the push registration needs of the messaging client. A registration id arrives later, through the callback
/// that the owner hands to FirebasePushRegistration::OnRegistrationReceived.
class IFirebaseMessagingClient {
public:
    virtual ~IFirebaseMessagingClient() = default;

    /// Whether the client obtains a registration id by itself when the app starts.
    virtual bool RegistrationOnInitEnabled() const = 0;
    virtual void SetRegistrationOnInitEnabled(bool enabled) = 0;
    /// Ends when the request is made, not when the id arrives.
    virtual Task<> RegisterAsync() = 0;
    /// Deletes the current registration id.
    virtual Task<> UnregisterAsync() = 0;
    virtual Task<> SetTopicAsync(QString topic, bool subscribe) = 0;
};
