/*
 * Declares the object that QML reads the four labels from and sends the clicks to. The labels
 * share one changed signal, so whoever sets them must emit it afterwards.
 */
#pragma once

#include "team/hub/HubFetch.h"

struct TeamManagementPageDto;
struct TeamManagementPolicyDto;

/// How the team plays: four buttons, each of which opens the popup that changes it.
class TeamManagementTacticsView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the team hub")
    Q_PROPERTY(QString formation MEMBER _formation NOTIFY changed)
    Q_PROPERTY(QString tactics MEMBER _tactics NOTIFY changed)
    Q_PROPERTY(QString playstyle MEMBER _playstyle NOTIFY changed)
    Q_PROPERTY(QString tackling MEMBER _tackling NOTIFY changed)

public:
    void Setup(const TeamManagementPageDto& document);
    void RefreshFromPolicy(const TeamManagementPolicyDto& policy);

    Q_INVOKABLE void OpenFormationPopup();
    Q_INVOKABLE void OnTacticsClicked();
    Q_INVOKABLE void OnPlaystyleClicked();
    Q_INVOKABLE void OnTacklingClicked();

signals:
    void changed();
    // Tells the owner that the formation popup reported a change. No label has changed by then.
    void formationUpdated();

private:
    template <class Picker>
    void OpenManagementPopup();
    void ShowSettings(const QString& tacticId, const QString& playstyleId, const QString& tacklingId);

    QString _formation;
    QString _tactics;
    QString _playstyle;
    QString _tackling;
    // Shared by the tactics, playstyle and tackling popups, which all need the same policy. The
    // formation popup has its own.
    HubFetch _policyFetch;
    HubFetch _formationSetupFetch;
};
