#include "team/management/TeamManagementService.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/events/Events.h"
#include "foundation/wallet/WalletAnalytics.h"
#include "team/management/TeamManagementRequests.h"

using Api::TeamPath;
namespace ItemTypes = AnalyticsResourceItemTypes;

namespace {

const QString HubFallback = u"خطا در دریافت اطلاعات صفحه اصلی تیم"_s;

} // namespace

template <class Document>
void TeamManagementService::Read(std::shared_ptr<Document>& cache, const ApiCall& call,
                                 SharedCallback<Document> callback, FailureCallback onFailure) {
    if (cache) {
        Api::AnswerWith(cache, call.fallback, callback, onFailure);
        return;
    }
    const auto onRead = [this, &cache, callback](const std::shared_ptr<Document>& document) {
        cache = document;
        callback(document);
        // Only a completed training applies a training document's wallet. Not `if constexpr`: for that document the
        // lambda would then capture `this` for nothing, which the build refuses.
        if (!std::same_as<Document, TeamTrainingDto>) {
            UpdateWalletBalance(document->wallet);
        }
    };
    Api::Send<std::shared_ptr<Document>>(call, onRead, std::move(onFailure));
}

template <class Document>
void TeamManagementService::Change(std::shared_ptr<Document>& cache, const ApiCall& call,
                                   std::type_identity_t<SharedCallback<Document>> onChanged,
                                   FailureCallback onFailure) {
    Api::Send<std::shared_ptr<Document>>(
        call,
        [&cache, onChanged](const std::shared_ptr<Document>& document) {
            cache = document;
            onChanged(document);
        },
        std::move(onFailure));
}

Task<std::shared_ptr<TeamManagementPageDto>> TeamManagementService::ReadHub(const QString& teamInstanceID) {
    return Api::Fetch<std::shared_ptr<TeamManagementPageDto>>(
        {u"GET"_s, TeamPath(teamInstanceID, u"/hub"_s), HubFallback});
}

TeamManagementService::TeamManagementService(HubReader readHub) : _readHub(std::move(readHub)) {
    // A change that may have been made after all would leave documents that invite paying for it again.
    _events.On<UnknownOutcomeEvent>([this] { InvalidateTeamManagement(); });
}

void TeamManagementService::GetTeamManagementPage(const QString& teamInstanceID,
                                                  SharedCallback<TeamManagementPageDto> callback,
                                                  FailureCallback onFailure) {
    if (_teamManagementPage && _teamManagementPage->teamInstanceId == teamInstanceID) {
        Api::AnswerWith(_teamManagementPage, HubFallback, callback, onFailure);
        return;
    }
    const int generation = _hubGeneration;
    const auto readAgain = [=, this] { GetTeamManagementPage(teamInstanceID, callback, onFailure); };
    const auto onPage = [=, this](const std::shared_ptr<TeamManagementPageDto>& page) {
        if (generation != _hubGeneration) {
            readAgain();
            return;
        }
        _teamManagementPage = page;
        Api::AnswerWith(_teamManagementPage, HubFallback, callback, onFailure);
    };
    Api::Receive<std::shared_ptr<TeamManagementPageDto>>(
        JoinHubRead({teamInstanceID, generation}), HubFallback, onPage,
        [=, this](const ApiFailure& failure) { generation == _hubGeneration ? onFailure(failure) : readAgain(); });
}

void TeamManagementService::GetTeamManagementPolicy(const QString& teamInstanceID,
                                                    SharedCallback<TeamManagementPolicyDto> callback,
                                                    FailureCallback onFailure) {
    Read(_teamManagementPolicy,
         {u"GET"_s, TeamPath(teamInstanceID, u"/management-policy"_s), u"خطا در دریافت سیاست مدیریت تیم"_s},
         std::move(callback), std::move(onFailure));
}

void TeamManagementService::GetTeamFormationSetup(const QString& teamInstanceID,
                                                  SharedCallback<TeamFormationSetupDto> callback,
                                                  FailureCallback onFailure) {
    Read(_teamFormationSetup,
         {u"GET"_s, TeamPath(teamInstanceID, u"/formation-setup"_s), u"خطا در دریافت اطلاعات ترکیب تیم"_s},
         std::move(callback), std::move(onFailure));
}

void TeamManagementService::GetTeamTraining(const QString& teamInstanceID, SharedCallback<TeamTrainingDto> callback,
                                            FailureCallback onFailure) {
    Read(_teamTraining, {u"GET"_s, TeamPath(teamInstanceID, u"/training"_s), u"خطا در دریافت اطلاعات تمرین"_s},
         std::move(callback), std::move(onFailure));
}

QString TeamManagementService::CachedTacklingStyle() const {
    return _teamManagementPolicy ? _teamManagementPolicy->currentTackling : QString();
}

void TeamManagementService::UpdateTeamTactics(const QString& teamInstanceID, const QString& tactics, bool spendPaid,
                                              SharedCallback<TeamManagementPolicyDto> callback,
                                              FailureCallback onFailure) {
    const auto context =
        spendPaid ? std::optional(ContextualOfferRequest::Create(u"tactic_shortfall"_s, teamInstanceID)) : std::nullopt;
    ChangeSetting({u"PUT"_s, TeamPath(teamInstanceID, u"/tactics"_s), u"خطا در بروزرسانی تاکتیک"_s,
                   Json::Serialize(TeamSettingRequest{"tactics", tactics, spendPaid})},
                  {&TeamManagementPageDto::tactics, tactics, AnalyticsEvents::TacticsUpdated(tactics, {}, {}),
                   ItemTypes::ChangeTactics, AnalyticsTeamSettingReasons::TacticsChange},
                  std::move(callback), Api::Offering(context, std::move(onFailure)));
}

void TeamManagementService::UpdateTeamPlaystyle(const QString& teamInstanceID, const QString& playstyle, bool spendPaid,
                                                SharedCallback<TeamManagementPolicyDto> callback,
                                                FailureCallback onFailure) {
    ChangeSetting({u"PUT"_s, TeamPath(teamInstanceID, u"/playstyle"_s), u"خطا در بروزرسانی سبک بازی"_s,
                   Json::Serialize(TeamSettingRequest{"playstyle", playstyle, spendPaid})},
                  {&TeamManagementPageDto::playstyle, playstyle, AnalyticsEvents::TacticsUpdated({}, playstyle, {}),
                   ItemTypes::ChangeStyle},
                  std::move(callback), std::move(onFailure));
}

void TeamManagementService::UpdateTeamTacklingStyle(const QString& teamInstanceID, const QString& tacklingStyle,
                                                    bool spendPaid, SharedCallback<TeamManagementPolicyDto> callback,
                                                    FailureCallback onFailure) {
    ChangeSetting({u"PUT"_s, TeamPath(teamInstanceID, u"/tackling"_s), u"خطا در بروزرسانی شدت تکل"_s,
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
    Change(_teamFormationSetup,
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
    Change(_teamFormationSetup,
           {u"POST"_s, TeamPath(teamInstanceID, u"/formations/%1/unlock"_s.arg(Api::Segment(formationId))),
            u"خطا در باز کردن چیدمان"_s},
           onUnlocked, Api::Offering(context, std::move(onFailure)));
}

void TeamManagementService::InvalidateTeamManagement() {
    InvalidateTeamManagementPage();
    _teamManagementPolicy.reset();
    InvalidateTeamFormationSetup();
    InvalidateTeamTraining();
}

void TeamManagementService::InvalidateTeamManagementPage() {
    _teamManagementPage.reset();
    ++_hubGeneration;
}

Task<std::shared_ptr<TeamManagementPageDto>> TeamManagementService::JoinHubRead(const HubKey& key) {
    if (!_hubRead || _hubRead->IsCompleted() || _hubReadKey != key) {
        _hubRead = SharedTask(_readHub(key.first));
        _hubReadKey = key;
    }
    return _hubRead->Wait();
}

void TeamManagementService::ChangeSetting(const ApiCall& call, const SettingEffects& effects,
                                          SharedCallback<TeamManagementPolicyDto> callback, FailureCallback onFailure) {
    const auto onChanged = [=, this](const std::shared_ptr<TeamManagementPolicyDto>& policy) {
        if (_teamManagementPage) {
            std::invoke(effects.pageField, _teamManagementPage) = effects.value;
        }
        callback(policy);
        Analytics::Track(effects.analyticsEvent);
        UpdateWalletBalance(policy->wallet, effects.itemType, effects.itemId);
    };
    Change(_teamManagementPolicy, call, onChanged, std::move(onFailure));
}

void TeamManagementService::UpdateWalletBalance(const std::optional<WalletDto>& wallet, const QString& itemType,
                                                const QString& itemId) {
    WalletAnalytics::Apply(wallet, itemType, this, itemId);
}

// The training half, in TeamManagementTraining.cpp, changes the training document too.
template void TeamManagementService::Change(std::shared_ptr<TeamTrainingDto>&, const ApiCall&,
                                            SharedCallback<TeamTrainingDto>, FailureCallback);
