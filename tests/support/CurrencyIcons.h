#pragma once

#include "foundation/images/IconContainer.h"

/// The icons beside a price, as the game supplies them.
inline void RegisterCurrencyIcons() {
    const QList<IconData> icons{{IconType::Coin, QUrl(u"qrc:/Kickvale/Ui/coin.svg"_s)},
                                {IconType::Cash, QUrl(u"qrc:/Kickvale/Ui/cash.svg"_s)}};
    ServiceLocator::Register<IConfigurationManager>(
        std::make_unique<ConfigurationManager>(ConfigsContainer{{std::make_shared<IconContainer>(icons)}}));
    ServiceLocator::Register(std::make_unique<IconRetrieverService>());
}
