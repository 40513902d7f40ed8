#pragma once

#include <QString>

/// Where the ad policy in force and the network that last started showing an ad are kept between runs.
class IAdPolicyStore {
public:
    virtual ~IAdPolicyStore() = default;

    /// The stored policy's text; empty when none is stored.
    virtual QString LoadPolicy() const = 0;
    virtual void SavePolicy(const QString& json) = 0;

    /// The name of the network whose ad last started showing, shared by every zone and environment.
    virtual QString LastShown() const = 0;
    virtual void SetLastShown(const QString& name) = 0;
};
