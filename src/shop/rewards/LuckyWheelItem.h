#pragma once

#include "platform/core/Strings.h"
#include "shop/rewards/FreeRewardEntry.h"
#include "shop/rewards/RewardRecords.h"

#include <QtQml/qqmlregistration.h>

class IRewardedAds;
class LuckyWheelService;

/// The lucky wheel's entry on the shop page: a button that opens the wheel, and counts down to the next free spin
/// while the entry is active. Its host shows it only while the status has slots.
class LuckyWheelItem : public FreeRewardEntry {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the shop page")
    Q_PROPERTY(bool hasContent READ HasContent NOTIFY changed)
    Q_PROPERTY(QString openButtonText READ OpenButtonText NOTIFY changed)

public:
    static inline const QString SpinText = u"بچرخون!"_s;

    LuckyWheelItem();

    /// Answers whether the status has slots to show. `ads` may be null.
    bool Setup(std::optional<LuckyWheelStatusDto> status, LuckyWheelService* service, IRewardedAds* ads);
    void Render(std::optional<LuckyWheelStatusDto> status);

    bool HasContent() const { return _hasContent; }
    QString OpenButtonText() const { return ButtonText(); }
    const std::optional<LuckyWheelStatusDto>& Status() const { return _status; }

    Q_INVOKABLE void OnOpenClicked();

private:
    LuckyWheelService* _service = nullptr;
    IRewardedAds* _ads = nullptr;
    std::optional<LuckyWheelStatusDto> _status;
    bool _hasContent = false;
};
