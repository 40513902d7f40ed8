#pragma once

#include "account/settings/SettingsLinksConfig.h"

#include <QObject>

/// One link button of the settings: its control's name, its channel, and whether the server gave it an address.
struct SettingsLinkItem {
    Q_GADGET
    Q_PROPERTY(QString controlName MEMBER controlName)
    Q_PROPERTY(QString caption MEMBER caption)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(int link MEMBER link)
    Q_PROPERTY(bool available MEMBER available)

public:
    QString controlName;
    QString caption;
    /// The icon's name.
    QString symbol;
    int link = 0;
    bool available = false;
};
