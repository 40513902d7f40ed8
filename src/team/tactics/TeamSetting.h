#pragma once

#include "foundation/http/Api.h"
#include "team/management/TeamManagementPolicyDto.h"

#include <QColor>
#include <QObject>

struct TeamSettingOption {
    Q_GADGET
    Q_PROPERTY(QString optionId MEMBER optionId)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString tag MEMBER tag)
    Q_PROPERTY(QColor dotColor MEMBER dotColor)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(bool isCurrent MEMBER isCurrent)

public:
    QString optionId;
    QString label;
    /// The file of its diagram, if it has one.
    QString preview;
    QString tag;
    QColor dotColor;
    bool isSelected = false;
    bool isCurrent = false;
};

/// All that sets one picker apart from the other two.
struct TeamSetting {
    using Policy = TeamManagementPolicyDto;

    struct Change {
        QString teamInstanceId;
        QString optionId;
        bool spendPaid = false;
        SharedCallback<Policy> onUpdated;
        FailureCallback onFailed;
    };

    static TeamSetting Tactics();
    static TeamSetting Playstyle();
    static TeamSetting Tackling();

    QString title;
    QString subtitle;
    QList<TeamSettingOption> options;
    /// Selected at first when the policy names no current option.
    QString defaultId;
    QString Policy::* currentId;
    std::optional<TeamManagementChangeAvailability> Policy::* availability;
    std::optional<TeamManagementCost> Policy::* paidChange;
    void (*send)(const Change& change);
};
