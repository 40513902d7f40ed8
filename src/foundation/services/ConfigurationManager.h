#pragma once

#include "foundation/services/ServiceLocator.h"

#include <QList>

#include <map>
#include <memory>
#include <typeindex>

class ConfigurationManager;

/// Settings that come with the build, for the services that it names as its targets.
class BaseConfig : public std::enable_shared_from_this<BaseConfig> {
public:
    virtual ~BaseConfig() = default;

    virtual QList<std::type_index> GetTargets() const = 0;
    virtual void Config(IService& target) const = 0;
    virtual void Register(ConfigurationManager& configurationManager) const;
};

struct ConfigsContainer {
    QList<std::shared_ptr<const BaseConfig>> configs;

    void RegisterConfigs(ConfigurationManager& configurationManager) const;
};

class IConfigurationManager : public IService {
public:
    virtual void RegisterConfigurer(std::type_index type, std::shared_ptr<const BaseConfig> config) = 0;

    /// Applies the settings registered for exactly the target's class. A service calls it from its constructor.
    virtual void Config(IService& target) const = 0;
};

class ConfigurationManager final : public IConfigurationManager {
public:
    explicit ConfigurationManager(const ConfigsContainer& configsContainer);

    void RegisterConfigurer(std::type_index type, std::shared_ptr<const BaseConfig> config) override;
    void Config(IService& target) const override;

private:
    std::map<std::type_index, QList<std::shared_ptr<const BaseConfig>>> _container;
};
