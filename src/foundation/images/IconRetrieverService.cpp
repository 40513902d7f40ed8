#include "foundation/images/IconRetrieverService.h"

#include "foundation/services/ConfigurationManager.h"

IconRetrieverService::IconRetrieverService() {
    ServiceLocator::Find<IConfigurationManager>().Config(*this);
}

QUrl IconRetrieverService::GetIcon(IconType type) const {
    const auto icon = std::ranges::find(_data, type, &IconData::type);
    return icon == _data.end() ? QUrl() : icon->sprite;
}
