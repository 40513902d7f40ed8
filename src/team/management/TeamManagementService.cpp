#include "team/management/TeamManagementService.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/wallet/WalletAnalytics.h"
#include "team/management/TeamManagementRequests.h"

using Api::TeamPath;
namespace ItemTypes = AnalyticsResourceItemTypes;

template <class Document>
void TeamManagementService::Change(CachedDocument<Document>& cache, const QString& teamInstanceID, const ApiCall& call,
                                   std::type_identity_t<SharedCallback<Document>> onChanged,
                                   FailureCallback onFailure) {
    Api::Send<std::shared_ptr<Document>>(
        call,
        [&cache, teamInstanceID, onChanged](const std::shared_ptr<Document>& document) {
            cache.Hold(teamInstanceID, document);
            onChanged(document);
        },
        std::move(onFailure));
}

void TeamManagementService::GetTeamManagementPage(const QString& teamInstanceID,
                                                  SharedCallback<TeamManagementPageDto> callback,
                                                  FailureCallback onFailure) {
    _teamManagementPage.Get(teamInstanceID,
                            {u"GET"_s, TeamPath(teamInstanceID, u"/hub"_s), u"خطا در دریافت اطلاعات صفحه اصلی تیم"_s},
                            std::move(callback), std::move(onFailure));
}

void TeamManagementService::GetTeamManagementPolicy(const QString& teamInstanceID,
                                                    SharedCallback<TeamManagementPolicyDto> callback,
                                                    FailureCallback onFailure) {
    _teamManagementPolicy.Get(
        teamInstanceID,
        {u"GET"_s, TeamPath(teamInstanceID, u"/management-policy"_s), u"خطا در دریافت سیاست مدیریت تیم"_s},
        std::move(callback), std::move(onFailure));
}

void TeamManagementService::GetTeamFormationSetup(const QString& teamInstanceID,
                                                  SharedCallback<TeamFormationSetupDto> callback,
                                                  FailureCallback onFailure) {
    _teamFormationSetup.Get(
        teamInstanceID,
        {u"GET"_s, TeamPath(teamInstanceID, u"/formation-setup"_s), u"خطا در دریافت اطلاعات ترکیب تیم"_s},
        std::move(callback), std::move(onFailure));
}

void TeamManagementService::GetTeamTraining(const QString& teamInstanceID, SharedCallback<TeamTrainingDto> callback,
                                            FailureCallback onFailure) {
    _teamTraining.Get(teamInstanceID,
                      {u"GET"_s, TeamPath(teamInstanceID, u"/training"_s), u"خطا در دریافت اطلاعات تمرین"_s},
                      std::move(callback), std::move(onFailure));
}

QString TeamManagementService::CachedTacklingStyle(const QString& teamInstanceID) const {
    const auto policy = _teamManagementPolicy.Held(teamInstanceID);
    return policy ? policy->currentTackling : QString();
}

void TeamManagementService::UpdateTeamTactics(const QString& teamInstanceID, const QString& tactics, bool spendPaid,
                                              SharedCallback<TeamManagementPolicyDto> callback,
                                              FailureCallback onFailure) {
    const auto context =
        spendPaid ? std::optional(ContextualOfferRequest::Create(u"tactic_shortfall"_s, teamInstanceID)) : std::nullopt;
    ChangeSetting(teamInstanceID,
                  {u"PUT"_s, TeamPath(teamInstanceID, u"/tactics"_s), u"خطا در بروزرسانی تاکتیک"_s,
                   Json::Serialize(TeamSettingRequest{"tactics", tactics, spendPaid})},
                  {&TeamManagementPageDto::tactics, tactics, AnalyticsEvents::TacticsUpdated(tactics, {}, {}),
                   ItemTypes::ChangeTactics, AnalyticsTeamSettingReasons::TacticsChange},
                  std::move(callback), Api::Offering(context, std::move(onFailure)));
}

void TeamManagementService::UpdateTeamPlaystyle(const QString& teamInstanceID, const QString& playstyle, bool spendPaid,
                                                SharedCallback<TeamManagementPolicyDto> callback,
                                                FailureCallback onFailure) {
    ChangeSetting(teamInstanceID,
                  {u"PUT"_s, TeamPath(teamInstanceID, u"/playstyle"_s), u"خطا در بروزرسانی سبک بازی"_s,
                   Json::Serialize(TeamSettingRequest{"playstyle", playstyle, spendPaid})},
                  {&TeamManagementPageDto::playstyle, playstyle, AnalyticsEvents::TacticsUpdated({}, playstyle, {}),
                   ItemTypes::ChangeStyle},
                  std::move(callback), std::move(onFailure));
}

void TeamManagementService::UpdateTeamTacklingStyle(const QString& teamInstanceID, const QString& tacklingStyle,
                                                    bool spendPaid, SharedCallback<TeamManagementPolicyDto> callback,
                                                    FailureCallback onFailure) {
    ChangeSetting(teamInstanceID,
                  {u"PUT"_s, TeamPath(teamInstanceID, u"/tackling"_s), u"خطا در بروزرسانی شدت تکل"_s,
                   Json::Serialize(TeamSettingRequest{"tackling_style", tacklingStyle, spendPaid})},
                  {&TeamManagementPageDto::tackling, tacklingStyle,
                   AnalyticsEvents::TacticsUpdated({}, {}, tacklingStyle), ItemTypes::ChangeTackling,
                   AnalyticsTeamSettingReasons::TacklingChange},
                  std::move(callback), std::move(onFailure));
}

void TeamManagementService::ApplyTeamFormationSetup(const QString& teamInstanceID, const QString& formationId,
                                                    bool spendPaid, const TeamFormationRoster& roster,
                                                    SharedCallback<TeamFormationSetupDto> callback,
                                                    FailureCallback onFailure) {
    const auto onApplied = [=, this](const std::shared_ptr<TeamFormationSetupDto>& setup) {
        InvalidateTeamManagementPage();
        callback(setup);
        Analytics::Track(AnalyticsEvents::LineupChanged(
            setup->currentFormationId.isEmpty() ? formationId : setup->currentFormationId));
        UpdateWalletBalance(setup->wallet, ItemTypes::ChangeFormation);
    };
    Change(_teamFormationSetup, teamInstanceID,
           {u"PUT"_s, TeamPath(teamInstanceID, u"/formation-setup"_s), u"خطا در ثبت چیدمان و ترکیب"_s,
            Json::Serialize(FormationSetupRequest{formationId, spendPaid, roster})},
           onApplied, std::move(onFailure));
}

void TeamManagementService::UnlockTeamFormation(const QString& teamInstanceID, const QString& formationId,
                                                SharedCallback<TeamFormationSetupDto> callback,
                                                FailureCallback onFailure) {
    auto context = ContextualOfferRequest::Create(u"formation_shortfall"_s, teamInstanceID, formationId);
    context.formationId = formationId;
    const auto onUnlocked = [=, this](const std::shared_ptr<TeamFormationSetupDto>& setup) {
        callback(setup);
        UpdateWalletBalance(setup->wallet, ItemTypes::PurchaseFormation);
    };
    Change(_teamFormationSetup, teamInstanceID,
           {u"POST"_s, TeamPath(teamInstanceID, u"/formations/%1/unlock"_s.arg(Api::Segment(formationId))),
            u"خطا در باز کردن چیدمان"_s},
           onUnlocked, Api::Offering(context, std::move(onFailure)));
}

void TeamManagementService::InvalidateTeamManagement() {
    InvalidateTeamManagementPage();
    _teamManagementPolicy.Invalidate();
    InvalidateTeamFormationSetup();
    InvalidateTeamTraining();
}

void TeamManagementService::ChangeSetting(const QString& teamInstanceID, const ApiCall& call,
                                          const SettingEffects& effects,
                                          SharedCallback<TeamManagementPolicyDto> callback, FailureCallback onFailure) {
    const auto onChanged = [=, this](const std::shared_ptr<TeamManagementPolicyDto>& policy) {
        if (const auto page = _teamManagementPage.Held(teamInstanceID)) {
            std::invoke(effects.pageField, page) = effects.value;
        }
        callback(policy);
        Analytics::Track(effects.analyticsEvent);
        UpdateWalletBalance(policy->wallet, effects.itemType, effects.itemId);
    };
    Change(_teamManagementPolicy, teamInstanceID, call, onChanged, std::move(onFailure));
}

void TeamManagementService::UpdateWalletBalance(const std::optional<WalletDto>& wallet, const QString& itemType,
                                                const QString& itemId) {
    WalletAnalytics::Apply(wallet, itemType, this, itemId);
}

// The training half, in TeamManagementTraining.cpp, changes the training document too.
template void TeamManagementService::Change(CachedDocument<TeamTrainingDto>&, const QString&, const ApiCall&,
                                            SharedCallback<TeamTrainingDto>, FailureCallback);
