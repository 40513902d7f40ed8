#pragma once

#include "team/home/TeamPanelController.h"
#include "ui/menu/Page.h"

/// The way to a contract for a coach without a team, and the team panel for one with a team.
class HomePage : public Page {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu scene")
    Q_PROPERTY(bool hasTeam READ HasTeam NOTIFY changed)
    Q_PROPERTY(TeamPanelController* withTeamPanel READ WithTeamPanel CONSTANT)

public:
    HomePage();

    bool HasTeam() const { return _hasTeam; }
    TeamPanelController* WithTeamPanel() { return &_withTeamPanel; }

    Q_INVOKABLE static void OnPlayButtonClicked();

signals:
    void changed();

private:
    void OnPageShow() override;
    void OnPageHide() override;

    void ShowCurrentTeam();
    void SetHasTeam(bool hasTeam);

    bool _hasTeam = false;
    TeamPanelController _withTeamPanel;
    TeamStatusReload _statusReload{[this] { ShowCurrentTeam(); }};
    EventSubscription _events;
};
