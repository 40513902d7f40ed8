#pragma once

#include "foundation/wallet/WalletRewardDto.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The coins and the cash of a season reward, both always there. ContractRewardRow draws it.
struct ContractRewardRowView {
    Q_GADGET
    QML_VALUE_TYPE(contractRewardRowView)
    Q_PROPERTY(QString coins MEMBER coins)
    Q_PROPERTY(QString cash MEMBER cash)

public:
    static ContractRewardRowView Setup(const QList<WalletRewardDto>& rewards);

    bool operator==(const ContractRewardRowView&) const = default;

    /// For a verbatim label.
    QString coins;
    QString cash;
};
