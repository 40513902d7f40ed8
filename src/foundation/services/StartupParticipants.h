#pragma once

#include "foundation/config/GameConfigDto.h"
#include "foundation/services/ServiceLocator.h"
#include "platform/async/Task.h"

class HttpManager;

// What the start-up asks of the shop, the ads, the account and the chat. It passes over any that isn't registered.

struct IapInitializationResult {
    bool success = false;
    QString errorMessage;
};

class IStoreBilling : public IService {
public:
    virtual Task<IapInitializationResult> InitializeAsync(CancellationToken token) = 0;
};

class IAdPolicy : public IService {
public:
    /// False when the value isn't a valid policy.
    virtual bool ApplyPolicy(const JsonValue& value) = 0;
};

class ISettingsLinks : public IService {
public:
    virtual void Apply(const QList<GameConfigDto>& configs) = 0;
};

class ISocialBootstrap : public IService {
public:
    virtual void Initialize(HttpManager& http, const QString& apiBaseUrl) = 0;
};
