#pragma once

#include "platform/time/Timer.h"
#include "team/management/TeamManagementPaidChangeUi.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The wait for the next free change of one setting, and the price until then. FreeChangeNotice shows it.
class FreeChangeCountdown : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A member of a change popup")
    Q_PROPERTY(bool isPaid READ IsPaid NOTIFY changed)
    Q_PROPERTY(QString timerText READ TimerText NOTIFY changed)
    Q_PROPERTY(QString costText READ CostText NOTIFY changed)
    Q_PROPERTY(QString currency READ Currency NOTIFY changed)

public:
    /// Ticks once a second until the change is free, which it then writes into `availability`. The caller keeps that
    /// record alive until it restarts or destroys the countdown.
    void Restart(std::optional<TeamManagementChangeAvailability>& availability,
                 const std::optional<TeamManagementCost>& paidChange);

    bool IsPaid() const { return _state.isPaid; }
    QString TimerText() const { return _state.timerText; }
    QString CostText() const { return _state.costText; }
    QString Currency() const { return _currency; }

signals:
    void changed();

private:
    PaidChangeState _state;
    QString _currency;
    Timer _timer;
};
