/*
 * Carries a list of icons and copies it into the IconRetrieverService it is asked to configure; a
 * target of any other type makes the cast throw.
 */
#pragma once

#include "foundation/images/IconRetrieverService.h"
#include "foundation/services/ConfigurationManager.h"

class IconContainer final : public BaseConfig {
public:
    explicit IconContainer(QList<IconData> data) : _data(std::move(data)) {}

    QList<std::type_index> GetTargets() const override { return {typeid(IconRetrieverService)}; }
    void Config(IService& target) const override { dynamic_cast<IconRetrieverService&>(target).SetIcons(_data); }

private:
    QList<IconData> _data;
};
