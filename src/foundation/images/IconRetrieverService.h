#pragma once

#include "foundation/services/ServiceLocator.h"

#include <QList>
#include <QUrl>

enum class IconType { Coin = 0, Gem = 1, Cash = 2 };

struct IconData {
    IconType type = IconType::Coin;
    QUrl sprite;
};

/// Hands out the currency icons that the build's IconContainer supplies.
class IconRetrieverService final : public IService {
public:
    IconRetrieverService();

    /// The icon beside a price, for a template: cash for a cash code, else the coin. Empty without the service.
    static QString IconOf(const QString& currencyCode);

    void SetIcons(QList<IconData> data) { _data = std::move(data); }

    /// Empty when the build has no icon of that type.
    QUrl GetIcon(IconType type) const;

private:
    QList<IconData> _data;
};
