#pragma once

#include "platform/core/Strings.h"
#include "platform/time/CountdownReload.h"
#include "platform/time/FrameTicker.h"
#include "shop/rewards/LuckyWheelLayout.h"
#include "shop/rewards/RewardCountdown.h"
#include "ui/kit/lists/RowModel.h"
#include "ui/popups/Popup.h"

#include <QUrl>

class IRewardedAds;
class LuckyWheelService;

/// The wheel itself: the server's prize slots around a disc, a free spin unlocked by a rewarded video, and the
/// disc's turning until the slot that the server chose stops under the pointer at the top. The popup may be closed
/// at any moment: a spin that the server granted is then still recorded in the status, which reaches the entry
/// through the status callback, and in the shop's badge.
class LuckyWheelPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QAbstractItemModel* slotLabels READ SlotLabels CONSTANT)
    Q_PROPERTY(QList<QColor> segmentFills READ SegmentFills NOTIFY changed)
    Q_PROPERTY(double numberFontRatio READ NumberFontRatio CONSTANT)
    Q_PROPERTY(double unitFontRatio READ UnitFontRatio CONSTANT)
    Q_PROPERTY(double wheelRotation READ WheelRotation NOTIFY rotationChanged)
    Q_PROPERTY(bool canPressSpin READ CanPressSpin NOTIFY changed)
    Q_PROPERTY(QString spinButtonText READ SpinButtonText NOTIFY changed)
    Q_PROPERTY(QString subText READ SubText NOTIFY changed)
    Q_PROPERTY(bool isLoading READ IsLoading NOTIFY changed)
    Q_PROPERTY(bool isResultShown READ IsResultShown NOTIFY changed)
    Q_PROPERTY(QString resultTitle READ ResultTitle CONSTANT)
    Q_PROPERTY(QString resultAmount READ ResultAmount NOTIFY changed)
    Q_PROPERTY(QString resultUnit READ ResultUnit NOTIFY changed)
    Q_PROPERTY(QString resultCurrency READ ResultCurrency NOTIFY changed)

public:
    static constexpr float SpinSeconds = 4.2f;
    static constexpr int ExtraTurns = 5;
    /// After the disc has stopped, before the prize shows.
    static constexpr TimeSpan SettlePause = 250ms;
    /// Before the status is read again, when the last read showed the wait over but the server still refused.
    static constexpr TimeSpan RecheckPause = 5s;

    static inline const QString SpinText = u"بچرخون!"_s;
    static inline const QString SpinningText = u"..."_s;
    static inline const QString ReadySubText = u"چرخش امروز رایگانه"_s;
    static inline const QString CooldownSubText =
        u"چرخش رایگان بعدی به‌زودی فعال می‌شود"_s;

    LuckyWheelPopup();

    /// `ads` may be null: the wheel then shows but doesn't spin.
    void Setup(std::optional<LuckyWheelStatusDto> status, LuckyWheelService* service, IRewardedAds* ads,
               Action<const std::optional<LuckyWheelStatusDto>&> onStatusChanged);

    void Render(std::optional<LuckyWheelStatusDto> status);

    QAbstractItemModel* SlotLabels() { return &_slotLabels; }
    QList<QColor> SegmentFills() const { return LuckyWheelLayout::SegmentFills(_slotLabels.rowCount()); }
    static double NumberFontRatio() { return LuckyWheelLayout::NumberFontRatio; }
    static double UnitFontRatio() { return LuckyWheelLayout::UnitFontRatio; }
    double WheelRotation() const { return _wheelRotation; }
    bool CanPressSpin() const { return _canPressSpin; }
    QString SpinButtonText() const { return _spinButtonText; }
    QString SubText() const { return _subText; }
    bool IsLoading() const { return _isLoading; }
    bool IsResultShown() const { return _isResultShown; }
    static QString ResultTitle() { return u"برنده شدی!"_s; }
    QString ResultAmount() const { return _resultAmount; }
    QString ResultUnit() const { return _resultUnit; }
    /// "coin" or "cash", or the address of the build's icon for it.
    QString ResultCurrency() const { return _resultCurrency; }
    bool IsSpinning() const { return _spin.IsRunning() || _settle.IsRunning(); }

    Q_INVOKABLE void OnSpinClicked();
    Q_INVOKABLE void OnResultClaimClicked();

signals:
    void changed();
    void rotationChanged();

private:
    struct Spin;

    void SetBusy(bool busy);
    void SetWheelRotation(float clockwiseDegrees);
    void ShowResult(const std::optional<WalletRewardDto>& reward);
    void StartSpin(std::shared_ptr<Spin> spin);
    void RefreshStatus();
    /// Records a granted spin in the status, the entry and the badge; the popup shows it only while it is there.
    static void Settle(const std::shared_ptr<Spin>& spin, LuckyWheelPopup* popup);

    LuckyWheelService* _service = nullptr;
    IRewardedAds* _ads = nullptr;
    Action<const std::optional<LuckyWheelStatusDto>&> _onStatusChanged;
    std::optional<LuckyWheelStatusDto> _status;
    RowModel<LuckyWheelSlotLabel> _slotLabels;
    RewardCountdown _countdown;
    CountdownReload _recheck{RecheckPause, [this] { RefreshStatus(); }};
    FrameTicker _spin;
    Timer _settle;
    /// The granted spin that the disc is turning for, until it has been recorded.
    std::shared_ptr<Spin> _turning;
    bool _busy = false;
    float _wheelRotation = 0;
    bool _canPressSpin = false;
    QString _spinButtonText;
    QString _subText;
    bool _isLoading = false;
    bool _isResultShown = false;
    QString _resultAmount;
    QString _resultUnit;
    QString _resultCurrency;
};
