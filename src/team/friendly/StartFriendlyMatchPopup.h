#pragma once

#include "team/leagues/MatchupSide.h"
#include "ui/popups/Popup.h"

struct FriendlyMatchupDto;

/// The two sides of a friendly that has been paid for. If it is closed, the friendly button leads back to the match.
class StartFriendlyMatchPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(MatchupSide myTeam READ MyTeam NOTIFY changed)
    Q_PROPERTY(MatchupSide otherTeam READ OtherTeam NOTIFY changed)

public:
    void Setup(const FriendlyMatchupDto& matchup);

    MatchupSide MyTeam() const { return _myTeam; }
    MatchupSide OtherTeam() const { return _otherTeam; }

    /// It opens where a repeated tap on the friendly button would hit the background.
    bool CanCloseWithBackground() const override { return false; }

    Q_INVOKABLE void OnStartMatchClicked();

signals:
    void changed();

private:
    QString _friendlyMatchId;
    MatchupSide _myTeam;
    MatchupSide _otherTeam;
};
