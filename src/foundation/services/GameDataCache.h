#pragma once

#include "foundation/services/ConfigurationManager.h"

class IGameDataCache : public IService {};

/// The target for settings of game data that come with the build. There are none yet, and nothing registers it.
class GameDataCache final : public IGameDataCache {
public:
    GameDataCache() { ServiceLocator::Find<IConfigurationManager>().Config(*this); }
};
