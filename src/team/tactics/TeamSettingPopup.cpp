/*
 * Runs the choice and submission for whichever setting the popup was built with. Setup takes the
 * policy and selects a first option, Select rebuilds the rows, and OnSubmitClicked sends the
 * selection and then reports to the opener and closes. The policy is read through the member
 * pointers in `_setting`.
 */
#include "team/tactics/TeamSettingPopup.h"

#include "team/seams/ShortfallOfferPresenter.h"
#include "ui/popups/Wait.h"

void TeamSettingPopup::Setup(std::shared_ptr<TeamManagementPolicyDto> policy,
                             SharedCallback<TeamManagementPolicyDto> onUpdated) {
    // An empty policy replaces a null one, so later dereferences hold; its empty team id makes
    // OnSubmitClicked return early.
    _policy = policy ? std::move(policy) : std::make_shared<TeamManagementPolicyDto>();
    _onUpdated = std::move(onUpdated);
    _countdown.Restart((*_policy).*_setting.availability, (*_policy).*_setting.paidChange);
    // With no current option, tackling starts on "normal" and can be submitted at once, while a
    // setting without a default starts with nothing selected and cannot.
    Select(CurrentId().isEmpty() ? _setting.defaultId : CurrentId());
}

QString TeamSettingPopup::Preview() const {
    const auto selected = std::ranges::find(_setting.options, _selectedId, &TeamSettingOption::optionId);
    return selected == _setting.options.end() ? QString() : selected->preview;
}

bool TeamSettingPopup::CanSubmit() const {
    return !_isSubmitting && !_selectedId.isEmpty() && _selectedId != CurrentId();
}

void TeamSettingPopup::Select(const QString& optionId) {
    _selectedId = optionId;
    // Starts from the untouched list in `_setting`, so no flag of an earlier selection survives.
    QList<TeamSettingOption> options = _setting.options;
    for (TeamSettingOption& option : options) {
        option.isSelected = option.optionId == _selectedId;
        option.isCurrent = option.optionId == CurrentId();
    }
    _options.Set(std::move(options));
    emit changed();
}

void TeamSettingPopup::OnSubmitClicked() {
    if (_isSubmitting || _policy->teamInstanceId.isEmpty()) {
        return;
    }
    const Action<> endRequest = BusyWait(this, &TeamSettingPopup::_isSubmitting, u"در حال ثبت تغییرات"_s);
    const auto close = WhileAlive(this, [this] { Close(); });
    const auto& availability = (*_policy).*_setting.availability;

    _setting.send({
        .teamInstanceId = _policy->teamInstanceId,
        .optionId = _selectedId,
        .spendPaid = !availability || !availability->canChangeFree,
        .onUpdated =
            [=, onUpdated = _onUpdated](const std::shared_ptr<TeamManagementPolicyDto>& policy) {
                // Ends the request before the opener's callback runs. `onUpdated` is a copy, so it
                // still runs when the popup is gone.
                endRequest();
                onUpdated(policy);
                close();
            },
        .onFailed =
            [=, self = QPointer(this)](const ApiFailure& failure) {
                endRequest();
                ShortfallOfferPresenter::Show(failure, self);
            },
    });
}
