#pragma once

#include "foundation/events/EventSubscription.h"
#include "team/hub/TeamManagementClinicView.h"
#include "team/hub/TeamManagementHeaderView.h"
#include "team/hub/TeamManagementPlayersView.h"
#include "team/hub/TeamManagementTacticsView.h"
#include "team/hub/TeamManagementTrainingView.h"
#include "team/hub/TeamSquadStatusChips.h"
#include "ui/menu/Page.h"

/// The team hub: loads its document each time it is shown, and hands it to its views.
class TeamManagementPage : public Page {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu scene")
    Q_PROPERTY(Panel panel READ ShownPanel NOTIFY changed)
    Q_PROPERTY(TeamManagementHeaderView header READ Header NOTIFY changed)
    Q_PROPERTY(TeamSquadStatusChips statusChips READ StatusChips NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* players READ Players CONSTANT)
    Q_PROPERTY(TeamManagementTacticsView* tactics READ Tactics CONSTANT)
    Q_PROPERTY(TeamManagementTrainingView* training READ Training CONSTANT)
    Q_PROPERTY(TeamManagementClinicView* clinic READ Clinic CONSTANT)

public:
    enum class Panel { NotLoaded, HasTeam, WithoutTeam, LoadFailed };
    Q_ENUM(Panel)

    TeamManagementPage();

    Q_INVOKABLE void Refresh();
    Q_INVOKABLE void OnPlayButtonClicked();

    /// Opens "formation", "tactics", "training", "clinic" or "energy" once a document is shown, however late that is.
    void OpenOfferDestination(const QString& destination);

    /// Opens the clinic after the next load, unless that fails.
    void OpenClinicWhenReady();

    void ReloadAfterPlayerCare();

    /// Applies what the training popup reports, without a reload.
    void RefreshFromTraining(const TeamTrainingDto& training);

    Panel ShownPanel() const { return _panel; }
    TeamManagementHeaderView Header() const { return _header; }
    TeamSquadStatusChips StatusChips() const { return _statusChips; }
    QAbstractItemModel* Players() { return _playersView.Cards(); }
    TeamManagementTacticsView* Tactics() { return &_tactics; }
    TeamManagementTrainingView* Training() { return &_training; }
    TeamManagementClinicView* Clinic() { return &_clinic; }

signals:
    void changed();

private:
    void OnPageShow() override;
    void OnPageHide() override { _isVisible = false; }

    void Setup(const std::shared_ptr<TeamManagementPageDto>& document);
    void OnLoadFailed(const QString& message);
    void ClearViews();
    void OpenDestination(const QString& destination);

    Panel _panel = Panel::NotLoaded;
    TeamManagementHeaderView _header;
    TeamManagementTacticsView _tactics;
    TeamManagementPlayersView _playersView;
    TeamManagementTrainingView _training{this};
    TeamManagementClinicView _clinic;
    TeamSquadStatusChips _statusChips;

    /// The list inside the document that is shown.
    ClinicPopup::Squad _players;
    HubFetch _fetch;
    bool _isVisible = false;
    bool _openClinicWhenLoaded = false;
    QString _offerDestination;
    EventSubscription _events;
};
