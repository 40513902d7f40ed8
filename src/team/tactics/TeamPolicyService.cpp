/*
 * Reads a team's management policy and changes its tactics, play style and tackling. _policy
 * fetches, holds and changes the policy document. The three update methods differ in path, body
 * and effects, and hand these to ChangeSetting, which sends the call and, on success, updates the
 * cached team page, answers the caller, then tracks the event and applies the wallet.
 */
#include "team/tactics/TeamPolicyService.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/wallet/WalletAnalytics.h"
#include "team/management/TeamManagementEvents.h"
#include "team/management/TeamManagementService.h"

using Api::TeamPath;
namespace ItemTypes = AnalyticsResourceItemTypes;

namespace {

/// The body of a change of tactics, play style or tackling, which differ in the name of the first member.
struct TeamSettingRequest {
    // The JSON name of the first member. It is a bare pointer, so the text must outlive the
    // request; the callers pass literals.
    const char* setting;
    QString value;
    bool spendPaid = false;

    static void Fields(auto& field, auto& self) {
        // The name is data here, so one type serves three bodies: with "playstyle" the members are
        // playstyle and spend_paid.
        field(self.setting, self.value);
        field("spend_paid", self.spendPaid);
    }
};

} // namespace

TeamPolicyService::TeamPolicyService()
    : _policy([this](const TeamManagementPolicyDto& policy) { WalletAnalytics::Apply(policy.wallet, {}, this); }) {
    // A policy held from before the team changed may no longer fit it, so it is dropped.
    _events.On<TeamManagementChangedEvent>([this] { _policy.Invalidate(); });
}

void TeamPolicyService::GetTeamManagementPolicy(const QString& teamInstanceId,
                                                SharedCallback<TeamManagementPolicyDto> callback,
                                                FailureCallback onFailure) {
    // The callback is shared because the policy is handed over as a shared pointer and not as a
    // copy.
    _policy.Get(teamInstanceId,
                {u"GET"_s, TeamPath(teamInstanceId, u"/management-policy"_s), u"خطا در دریافت سیاست مدیریت تیم"_s},
                std::move(callback), std::move(onFailure));
}

// Answers at once from the held policy and does not wait for a request. Empty when no policy is
// held for the team, so callers must tell that apart from a style.
QString TeamPolicyService::CachedTacklingStyle(const QString& teamInstanceId) const {
    const auto policy = _policy.Held(teamInstanceId);
    return policy ? policy->currentTackling : QString();
}

void TeamPolicyService::UpdateTeamTactics(const QString& teamInstanceId, const QString& tactics, bool spendPaid,
                                          SharedCallback<TeamManagementPolicyDto> callback, FailureCallback onFailure) {
    // An offer is prepared just for a paid change. A free one passes no context, as there is no
    // price the coach could fall short of.
    const auto context =
        spendPaid ? std::optional(ContextualOfferRequest::Create(u"tactic_shortfall"_s, teamInstanceId)) : std::nullopt;
    // The page field, its new value, the event, the item type and the reason go together as the
    // effects, which take hold after a success.
    ChangeSetting(teamInstanceId,
                  {u"PUT"_s, TeamPath(teamInstanceId, u"/tactics"_s), u"خطا در بروزرسانی تاکتیک"_s,
                   Json::Serialize(TeamSettingRequest{"tactics", tactics, spendPaid})},
                  {&TeamManagementPageDto::tactics, tactics, AnalyticsEvents::TacticsUpdated(tactics, {}, {}),
                   ItemTypes::ChangeTactics, AnalyticsTeamSettingReasons::TacticsChange},
                  std::move(callback), Api::Offering(context, std::move(onFailure)));
}

void TeamPolicyService::UpdateTeamPlaystyle(const QString& teamInstanceId, const QString& playstyle, bool spendPaid,
                                            SharedCallback<TeamManagementPolicyDto> callback,
                                            FailureCallback onFailure) {
    // Gives no reason after the item type, unlike the other two changes, so itemId keeps its
    // default. The failure callback is passed on without an offer.
    ChangeSetting(teamInstanceId,
                  {u"PUT"_s, TeamPath(teamInstanceId, u"/playstyle"_s), u"خطا در بروزرسانی سبک بازی"_s,
                   Json::Serialize(TeamSettingRequest{"playstyle", playstyle, spendPaid})},
                  {&TeamManagementPageDto::playstyle, playstyle, AnalyticsEvents::TacticsUpdated({}, playstyle, {}),
                   ItemTypes::ChangeStyle},
                  std::move(callback), std::move(onFailure));
}

void TeamPolicyService::UpdateTeamTacklingStyle(const QString& teamInstanceId, const QString& tacklingStyle,
                                                bool spendPaid, SharedCallback<TeamManagementPolicyDto> callback,
                                                FailureCallback onFailure) {
    // The body calls the member tackling_style, while the path and the page field say tackling.
    ChangeSetting(teamInstanceId,
                  {u"PUT"_s, TeamPath(teamInstanceId, u"/tackling"_s), u"خطا در بروزرسانی شدت تکل"_s,
                   Json::Serialize(TeamSettingRequest{"tackling_style", tacklingStyle, spendPaid})},
                  {&TeamManagementPageDto::tackling, tacklingStyle,
                   AnalyticsEvents::TacticsUpdated({}, {}, tacklingStyle), ItemTypes::ChangeTackling,
                   AnalyticsTeamSettingReasons::TacklingChange},
                  std::move(callback), std::move(onFailure));
}

// The common path of the three changes. What differs comes in through the call and the effects, so
// a new setting needs its own pair of these and no new code here.
void TeamPolicyService::ChangeSetting(const QString& teamInstanceId, const ApiCall& call, const SettingEffects& effects,
                                      SharedCallback<TeamManagementPolicyDto> callback, FailureCallback onFailure) {
    // Captures copies, because the references passed in may be gone when the answer arrives.
    const auto onChanged = [=, this](const std::shared_ptr<TeamManagementPolicyDto>& policy) {
        // Without a cached page there is nothing to update.
        if (const auto page = ServiceLocator::Find<TeamManagementService>().CachedPage(teamInstanceId)) {
            // pageField points to a member of the page, so this one line writes whichever setting
            // was changed.
            std::invoke(effects.pageField, page) = effects.value;
        }
        // Comes after the page is updated, so a callback that reads the cached page finds the new
        // value.
        callback(policy);
        Analytics::Track(effects.analyticsEvent);
        // Uses the wallet of the answer and names what was changed, whereas the function given to
        // _policy in the constructor passes no item type.
        WalletAnalytics::Apply(policy->wallet, effects.itemType, this, effects.itemId);
    };
    _policy.Change(teamInstanceId, call, onChanged, std::move(onFailure));
}
