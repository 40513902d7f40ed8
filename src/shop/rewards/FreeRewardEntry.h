#pragma once

#include "platform/core/Action.h"
#include "shop/rewards/RewardCountdown.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What the free rewards' entries on the shop page share: a button that offers the reward, or that counts down to
/// its next coming while the entry is active.
class FreeRewardEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the shop page")

public:
    /// Only an active entry counts down; an inactive one shows the time left when it is rendered.
    void SetActive(bool isActive);

signals:
    void changed();

protected:
    /// `readyText` offers the reward on the button; `due` marks the reward available once the wait is over, before the
    /// button offers it.
    FreeRewardEntry(QString readyText, Action<> due) : _readyText(std::move(readyText)), _due(std::move(due)) {}

    /// The button counts down to `until`, or offers the reward without it.
    void WaitUntil(std::optional<Instant> until);
    const QString& ButtonText() const { return _buttonText; }

private:
    void ShowWait();

    QString _readyText;
    Action<> _due;
    RewardCountdown _countdown;
    std::optional<Instant> _until;
    bool _isActive = true;
    QString _buttonText = _readyText;
};
