#include "foundation/services/ConfigurationManager.h"

void BaseConfig::Register(ConfigurationManager& configurationManager) const {
    for (const std::type_index type : GetTargets()) {
        configurationManager.RegisterConfigurer(type, shared_from_this());
    }
}

void ConfigsContainer::RegisterConfigs(ConfigurationManager& configurationManager) const {
    for (const auto& config : configs) {
        config->Register(configurationManager);
    }
}

ConfigurationManager::ConfigurationManager(const ConfigsContainer& configsContainer) {
    configsContainer.RegisterConfigs(*this);
}

void ConfigurationManager::RegisterConfigurer(std::type_index type, std::shared_ptr<const BaseConfig> config) {
    _container[type].append(std::move(config));
}

void ConfigurationManager::Config(IService& target) const {
    if (const auto entry = _container.find(typeid(target)); entry != _container.end()) {
        for (const auto& config : entry->second) {
            config->Config(target);
        }
    }
}
