#pragma once

#include "foundation/http/Api.h"
#include "team/formation/FormationPlayerItem.h"
#include "team/formation/FormationRosterState.h"
#include "team/management/FreeChangeCountdown.h"
#include "ui/kit/lists/RowModel.h"
#include "ui/popups/Popup.h"

/// A row for one formation of the catalogue. FormationOptionButton draws it.
struct FormationOption {
    Q_GADGET
    Q_PROPERTY(QString formationId MEMBER formationId)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(bool isUnlocked MEMBER isUnlocked)
    Q_PROPERTY(QString cost MEMBER cost)

public:
    QString formationId;
    QString label;
    bool isSelected = false;
    bool isUnlocked = false;
    /// Empty when unlocking costs nothing.
    QString cost;
};

/// The formation editor. The coach taps a player and then a second position, and one submit sends the formation and the
/// whole roster. Until then only a copy of the roster changes.
class ChangeFormationAndArrangementPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QAbstractItemModel* formations READ Formations CONSTANT)
    Q_PROPERTY(QAbstractItemModel* pitch READ Pitch CONSTANT)
    Q_PROPERTY(QAbstractItemModel* bench READ Bench CONSTANT)
    Q_PROPERTY(FreeChangeCountdown* freeChange READ FreeChange CONSTANT)
    Q_PROPERTY(bool hasSelection READ HasSelection NOTIFY changed)
    Q_PROPERTY(QString lineupLockedMessage READ BuildLineupLockedMessage NOTIFY changed)
    Q_PROPERTY(QString unavailableWarning READ UnavailableWarning NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ CanSubmit NOTIFY changed)
    Q_PROPERTY(QString submitCost READ SubmitCost NOTIFY changed)

public:
    ChangeFormationAndArrangementPopup();

    /// `onUpdated` gets the server's new document after a successful submit.
    void Setup(std::shared_ptr<TeamFormationSetupDto> setup, SharedCallback<TeamFormationSetupDto> onUpdated);

    QAbstractItemModel* Formations() { return &_lists->formations; }
    QAbstractItemModel* Pitch() { return &_lists->pitch; }
    /// The bench and then the reserves.
    QAbstractItemModel* Bench() { return &_lists->bench; }
    FreeChangeCountdown* FreeChange() { return &_freeChange; }
    bool HasSelection() const { return _selectedPlayerRef.has_value(); }
    /// Empty while the line-up may be changed.
    QString BuildLineupLockedMessage() const;
    QString UnavailableWarning() const;
    bool CanSubmit() const;
    /// Empty unless the submit would be paid: only a new formation costs, and only while the countdown runs.
    QString SubmitCost() const;

    Q_INVOKABLE void OnFormationSelected(const QString& formationId);
    Q_INVOKABLE void OnLockedFormationSelected(const QString& formationId);
    Q_INVOKABLE void OnPitchPlayerClicked(int row) { OnPlayerClicked(_lists->pitch.Rows().at(row).reference); }
    Q_INVOKABLE void OnBenchPlayerClicked(int row) { OnPlayerClicked(_lists->bench.Rows().at(row).reference); }
    Q_INVOKABLE void OnReplaceUnavailableClicked();
    Q_INVOKABLE void OnSubmitClicked();

signals:
    void changed();

private:
    struct Lists {
        RowModel<FormationOption> formations;
        RowModel<FormationPlayerItem> pitch;
        RowModel<FormationPlayerItem> bench;
    };

    /// The editor opens often, and its dozens of cards cost more to build than one frame holds.
    std::unique_ptr<Popup> Successor() override;

    void OnPlayerClicked(FormationPlayerRef reference);
    bool TryRejectUnavailableMove(FormationPlayerRef from, FormationPlayerRef to) const;
    void UnlockFormation(const QString& formationId);

    const FormationCatalogEntry* FindFormation(const QString& formationId) const;
    bool IsFormationChanged() const;
    bool IsSubmitPaid() const;
    bool HasPendingChanges() const;
    void RebuildFormationButtons();
    void RefreshRosterViews();

    std::shared_ptr<TeamFormationSetupDto> _setup = std::make_shared<TeamFormationSetupDto>();
    SharedCallback<TeamFormationSetupDto> _onUpdated;
    FormationRosterState _originalRosterState;
    FormationRosterState _workingRosterState;
    QString _selectedFormationId;
    std::optional<FormationPlayerRef> _selectedPlayerRef;
    bool _isSubmitting = false;

    std::unique_ptr<Lists> _lists = std::make_unique<Lists>();
    FreeChangeCountdown _freeChange;
};
