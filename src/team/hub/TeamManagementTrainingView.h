#pragma once

#include "team/hub/HubFetch.h"
#include "team/management/TeamManagementPageDto.h"
#include "team/training/TeamTrainingDto.h"
#include "ui/kit/lists/RowModel.h"
#include "ui/menu/Countdown.h"

struct TeamFormationSetupDto;

struct TeamManagementTrainingSlotView {
    Q_GADGET
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString category MEMBER category)
    Q_PROPERTY(QString playerName MEMBER playerName)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(double progress MEMBER progress)
    Q_PROPERTY(bool isActive MEMBER isActive)
    Q_PROPERTY(bool canClaim MEMBER canClaim)

public:
    QString icon;
    QString category;
    QString playerName;
    QString status;
    double progress = 0;
    bool isActive = false;
    bool canClaim = false;
};

/// The training slots, one for each line of the team, and the way to the training popup. A running training counts
/// on by the second, as it does in the popup.
class TeamManagementTrainingView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the team hub")
    Q_PROPERTY(QAbstractItemModel* slotViews READ SlotViews CONSTANT)

public:
    /// Its countdown follows the page.
    explicit TeamManagementTrainingView(const Page* page) : _countdown(page) {}

    void Setup(const QList<TrainingSlotSummary>& summaries);

    QAbstractItemModel* SlotViews() { return &_slots; }

    Q_INVOKABLE void OnOpenTrainingPopupClicked();

signals:
    void trainingUpdated(const TeamTrainingDto& training);

private:
    void RefreshSlots();
    void OnTrainingLoaded(const QString& teamInstanceId, const std::shared_ptr<TeamTrainingDto>& training);
    void ShowPopup(const std::shared_ptr<TeamTrainingDto>& training,
                   const std::shared_ptr<TeamFormationSetupDto>& formationSetup);

    /// One for each category, in their order.
    QList<TrainingSlotSummary> _summaries;
    RowModel<TeamManagementTrainingSlotView> _slots;
    Countdown _countdown;
    HubFetch _fetch;
};
