/*
 * Reads, submits and unlocks a team's formation setup through one cached document. Submits and
 * unlocks both go through Change, and their success handlers give the caller the new setup before
 * they report the wallet. Invalidation runs both ways: a TeamManagementChangedEvent invalidates
 * the setup, and a successful submit invalidates the management page.
 */
#include "team/formation/TeamLineupService.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/wallet/WalletAnalytics.h"
#include "team/formation/FormationSetupRequest.h"
#include "team/management/TeamManagementEvents.h"
#include "team/management/TeamManagementService.h"

using Api::TeamPath;
namespace ItemTypes = AnalyticsResourceItemTypes;

// This handler passes no item type along with the wallet, whereas the submit and unlock handlers
// name what the change was for.
TeamLineupService::TeamLineupService()
    : _setup([this](const TeamFormationSetupDto& setup) { WalletAnalytics::Apply(setup.wallet, {}, this); }) {
    _events.On<TeamManagementChangedEvent>([this] { InvalidateTeamFormationSetup(); });
}

void TeamLineupService::GetTeamFormationSetup(const QString& teamInstanceId,
                                              SharedCallback<TeamFormationSetupDto> callback,
                                              FailureCallback onFailure) {
    _setup.Get(teamInstanceId,
               {u"GET"_s, TeamPath(teamInstanceId, u"/formation-setup"_s), u"خطا در دریافت اطلاعات ترکیب تیم"_s},
               std::move(callback), std::move(onFailure));
}

void TeamLineupService::ApplyTeamFormationSetup(const QString& teamInstanceId, const QString& formationId,
                                                bool spendPaid, const TeamFormationRoster& roster,
                                                SharedCallback<TeamFormationSetupDto> callback,
                                                FailureCallback onFailure) {
    // Captures copies, because formationId is a reference to the caller's string and may be gone
    // by the time the answer arrives.
    const auto onApplied = [=, this](const std::shared_ptr<TeamFormationSetupDto>& setup) {
        // Comes before the callback, so that whatever the callback opens already finds the
        // management page invalidated.
        ServiceLocator::Find<TeamManagementService>().InvalidateTeamManagementPage();
        callback(setup);
        // The formation named in the answer wins; the requested one stands in only when that is
        // empty.
        Analytics::Track(AnalyticsEvents::LineupChanged(
            setup->currentFormationId.isEmpty() ? formationId : setup->currentFormationId));
        WalletAnalytics::Apply(setup->wallet, ItemTypes::ChangeFormation, this);
    };
    // The roster is serialized before Change is called, so the request doesn't depend on the
    // caller keeping it alive.
    _setup.Change(teamInstanceId,
                  {u"PUT"_s, TeamPath(teamInstanceId, u"/formation-setup"_s), u"خطا در ثبت چیدمان و ترکیب"_s,
                   Json::Serialize(FormationSetupRequest{formationId, spendPaid, roster})},
                  onApplied, std::move(onFailure));
}

void TeamLineupService::UnlockTeamFormation(const QString& teamInstanceId, const QString& formationId,
                                            SharedCallback<TeamFormationSetupDto> callback, FailureCallback onFailure) {
    // Describes the attempted unlock for Api::Offering, which wraps the failure handler below. A
    // submit passes its failure handler on unwrapped.
    auto context = ContextualOfferRequest::Create(u"formation_shortfall"_s, teamInstanceId, formationId);
    context.formationId = formationId;
    const auto onUnlocked = [=, this](const std::shared_ptr<TeamFormationSetupDto>& setup) {
        callback(setup);
        WalletAnalytics::Apply(setup->wallet, ItemTypes::PurchaseFormation, this);
    };
    _setup.Change(teamInstanceId,
                  {u"POST"_s, TeamPath(teamInstanceId, u"/formations/%1/unlock"_s.arg(Api::Segment(formationId))),
                   u"خطا در باز کردن چیدمان"_s},
                  onUnlocked, Api::Offering(context, std::move(onFailure)));
}
