/*
 * Finds the icon for a currency by its type, in a list that arrives through SetIcons. The
 * constructor hands the new service to the configuration manager, so the manager is needed before
 * the service can be built.
 */
#include "foundation/images/IconRetrieverService.h"

#include "foundation/services/ConfigurationManager.h"
#include "foundation/text/CurrencyFormatter.h"

IconRetrieverService::IconRetrieverService() {
    ServiceLocator::Find<IConfigurationManager>().Config(*this);
}

QString IconRetrieverService::IconOf(const QString& currencyCode) {
    const auto* icons = ServiceLocator::TryFind<IconRetrieverService>();
    const IconType type = CurrencyFormatter::IsCash(currencyCode) ? IconType::Cash : IconType::Coin;
    return icons ? icons->GetIcon(type).toString() : QString();
}

QUrl IconRetrieverService::GetIcon(IconType type) const {
    // The first entry wins when two have the same type.
    const auto icon = std::ranges::find(_data, type, &IconData::type);
    return icon == _data.end() ? QUrl() : icon->sprite;
}
