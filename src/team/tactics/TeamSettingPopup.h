/*
 * Declares the popup that QML binds to and one subclass per setting. The base class holds all the
 * behaviour; a subclass only passes its TeamSetting to the constructor. Setup supplies the policy
 * and callback, after which QML drives Select and OnSubmitClicked and rereads the selection on
 * `changed`.
 */
#pragma once

#include "team/management/FreeChangeCountdown.h"
#include "team/tactics/TeamSetting.h"
#include "ui/kit/lists/RowModel.h"
#include "ui/popups/Popup.h"

/// Picks one option of a team setting and submits it, for free or at the price on its button.
class TeamSettingPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the PopupManager")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString subtitle READ Subtitle CONSTANT)
    Q_PROPERTY(QAbstractItemModel* options READ Options CONSTANT)
    Q_PROPERTY(FreeChangeCountdown* countdown READ Countdown CONSTANT)
    Q_PROPERTY(QString preview READ Preview NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ CanSubmit NOTIFY changed)

public:
    /// The policy is shared with the opener: a countdown that runs out marks the change as free in it.
    void Setup(std::shared_ptr<TeamManagementPolicyDto> policy, SharedCallback<TeamManagementPolicyDto> onUpdated);

    QString Title() const { return _setting.title; }
    QString Subtitle() const { return _setting.subtitle; }
    // The model object stays the same for the popup's life, which is why the property can be
    // CONSTANT; Select replaces its rows.
    QAbstractItemModel* Options() { return &_options; }
    FreeChangeCountdown* Countdown() { return &_countdown; }
    QString Preview() const;
    bool CanSubmit() const;

    Q_INVOKABLE void Select(const QString& optionId);
    Q_INVOKABLE void OnSubmitClicked();

signals:
    void changed();

protected:
    explicit TeamSettingPopup(TeamSetting setting) : _setting(std::move(setting)) {}

private:
    // Follows the setting's member pointer into the shared policy, so the reference is valid only
    // as long as `_policy` keeps that object.
    const QString& CurrentId() const { return (*_policy).*_setting.currentId; }

    const TeamSetting _setting;
    // Never null, even before Setup, because CurrentId() dereferences it unchecked.
    std::shared_ptr<TeamManagementPolicyDto> _policy = std::make_shared<TeamManagementPolicyDto>();
    SharedCallback<TeamManagementPolicyDto> _onUpdated;
    // May be empty, which CanSubmit() treats as nothing to send.
    QString _selectedId;
    bool _isSubmitting = false;
    RowModel<TeamSettingOption> _options;
    FreeChangeCountdown _countdown;
};

// Has its own type and a default constructor, so it can be created without naming a setting.
class ChangeTacticsPopup final : public TeamSettingPopup {
    Q_OBJECT

public:
    ChangeTacticsPopup() : TeamSettingPopup(TeamSetting::Tactics()) {}
};

class ChangePlaystylePopup final : public TeamSettingPopup {
    Q_OBJECT

public:
    ChangePlaystylePopup() : TeamSettingPopup(TeamSetting::Playstyle()) {}
};

class ChangeTacklingPopup final : public TeamSettingPopup {
    Q_OBJECT

public:
    ChangeTacklingPopup() : TeamSettingPopup(TeamSetting::Tackling()) {}
};
