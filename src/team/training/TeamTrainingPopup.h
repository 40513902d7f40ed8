#pragma once

#include "foundation/http/Api.h"
#include "platform/time/Timer.h"
#include "team/formation/TeamFormationSetupDto.h"
#include "team/training/TeamTrainingSlotView.h"
#include "ui/kit/lists/RowModel.h"
#include "ui/popups/Popup.h"

/// The four training slots: start one, watch it count down, and claim it or pay to finish it at once. It is opened
/// often, and its cards have more to build than a frame holds, so it keeps its template for the next opening.
class TeamTrainingPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QAbstractItemModel* slotViews READ SlotViews CONSTANT)
    Q_PROPERTY(QString instantFinishCost READ InstantFinishCost NOTIFY changed)
    Q_PROPERTY(QString instantFinishCurrency READ InstantFinishCurrency NOTIFY changed)
    Q_PROPERTY(QString tutorialCategory READ TutorialCategory NOTIFY changed)

public:
    /// Without a `formationSetup` the popup loads it when it is needed. `onUpdated` gets every new training document.
    void Setup(std::shared_ptr<TeamTrainingDto> training, std::shared_ptr<TeamFormationSetupDto> formationSetup,
               SharedCallback<TeamTrainingDto> onUpdated);

    QAbstractItemModel* SlotViews() { return _slotViews.get(); }
    /// Empty when the server named no price.
    QString InstantFinishCost() const;
    QString InstantFinishCurrency() const;
    /// The slot that a tutorial points at. It stays the same from its start button to its instant finish.
    QString TutorialCategory() const { return _tutorialCategory; }

    Q_INVOKABLE void OnStartTrainingRequested(const QString& category);
    Q_INVOKABLE void OnCompleteTrainingRequested(const QString& category, bool instantFinish);

signals:
    void changed();

private:
    std::unique_ptr<Popup> Successor() override;
    void LoadFormationSetupForPicker(const QString& category);
    void OpenPlayerPicker(const QString& category);
    void StartTraining(const QString& category, const QString& playerInstanceId);
    /// What takes in a new document, also after the popup has gone.
    SharedCallback<TeamTrainingDto> OnTrainingUpdated();

    void RestartTimer();
    void RefreshAllSlots();
    void TagTutorialSlot();
    QString FindRosterImageUrl(const QString& playerInstanceId) const;

    std::shared_ptr<TeamTrainingDto> _training = std::make_shared<TeamTrainingDto>();
    std::shared_ptr<TeamFormationSetupDto> _formationSetup;
    /// A completed training has changed a player, so the roster is only good for its pictures.
    bool _isRosterOutdated = false;
    SharedCallback<TeamTrainingDto> _onUpdated;
    bool _isSubmitting = false;
    QString _tutorialCategory;
    std::unique_ptr<RowModel<TeamTrainingSlotView>> _slotViews = std::make_unique<RowModel<TeamTrainingSlotView>>();
    Timer _countdown;
};
