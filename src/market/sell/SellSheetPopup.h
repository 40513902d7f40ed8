#pragma once

#include "market/service/TransferMarketRecords.h"
#include "team/formation/TeamFormationRoster.h"
#include "team/squad/PlayerHolder.h"
#include "ui/kit/lists/RowModel.h"
#include "ui/popups/Popup.h"

/// A listing's duration on the sell sheet.
struct SellDuration {
    Q_GADGET
    Q_PROPERTY(int hours MEMBER hours)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    int hours = 0;
    QString label;
    bool isSelected = false;
};

/// Puts one player up for sale: the asking price in steps within the server's bounds, the duration, and what the fee
/// leaves the coach.
class SellSheetPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(PlayerHolder player READ Player NOTIFY changed)
    Q_PROPERTY(QString power READ Power NOTIFY changed)
    Q_PROPERTY(bool isLoading READ IsLoading NOTIFY changed)
    Q_PROPERTY(QString suggestion READ Suggestion NOTIFY changed)
    Q_PROPERTY(QString ask READ Ask NOTIFY changed)
    Q_PROPERTY(QString feePreview READ FeePreview NOTIFY changed)
    Q_PROPERTY(QString net READ Net NOTIFY changed)
    Q_PROPERTY(bool canLower READ CanLower NOTIFY changed)
    Q_PROPERTY(bool canRaise READ CanRaise NOTIFY changed)
    Q_PROPERTY(bool canList READ CanList NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* durations READ Durations CONSTANT)

public:
    /// What the sheet offers when the server names no durations.
    static inline const QList<int> DefaultDurations{6, 12, 24};
    /// As many as fit across the sheet.
    static constexpr int MaxDurations = 4;

    void Setup(const QString& teamInstanceId, const PitchPlayerView& player, Action<> onListed);

    PlayerHolder Player() const { return _holder; }
    QString Power() const;
    bool IsLoading() const { return _loading; }
    QString Suggestion() const;
    QString Ask() const;
    QString FeePreview() const;
    QString Net() const;
    bool CanLower() const { return !_busy && _suggestion && _suggestion->minAsk < _ask; }
    bool CanRaise() const { return !_busy && _suggestion && _ask < _suggestion->maxAsk; }
    bool CanList() const { return !_busy && !_loading && _suggestion; }
    QAbstractItemModel* Durations() { return &_durations; }
    int SelectedDuration() const { return _selectedDuration; }
    qint64 AskAmount() const { return _ask; }

    /// The fee on an ask, the nearest whole amount with halves to the even one.
    static qint64 Fee(qint64 ask, float feePct);

    Q_INVOKABLE void Lower() { Step(-1); }
    Q_INVOKABLE void Raise() { Step(1); }
    Q_INVOKABLE void SelectDuration(int hours);
    Q_INVOKABLE void OnListClicked();

signals:
    void changed();

private:
    void OnSuggestion(const SellSuggestionDto& suggestion);
    void Step(int direction);
    void ShowDurations();

    QString _teamInstanceId;
    PitchPlayerView _player;
    PlayerHolder _holder;
    Action<> _onListed;
    std::optional<SellSuggestionDto> _suggestion;
    qint64 _ask = 0;
    int _selectedDuration = 0;
    QList<int> _offeredDurations;
    bool _loading = false;
    bool _busy = false;
    RowModel<SellDuration> _durations;
};
