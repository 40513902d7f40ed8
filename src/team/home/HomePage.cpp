/*
 * Chooses between the team panel and the way to a contract, by whether the LeaguesService holds a
 * team. The constructor shows the stored state at once; later an accepted contract or an unknown
 * outcome asks _statusReload for a fresh status, whose success runs ShowCurrentTeam again. A
 * finished league skips the server and just drops _hasTeam. The tutorials follow the same state:
 * onboarding without a team, the hub tour with one.
 */
#include "team/home/HomePage.h"

#include "foundation/events/Events.h"
#include "platform/core/Log.h"
#include "team/contracts/LeaguesListPopup.h"
#include "team/leagues/LeagueEvents.h"
#include "team/leagues/LeaguesService.h"
#include "ui/audio/AudioManager.h"
#include "ui/menu/IAccountScreens.h"
#include "ui/tutorial/TutorialIds.h"
#include "ui/tutorial/TutorialService.h"

namespace {

constexpr float MusicFadeSeconds = 0.75F;

void StartOnboardingTutorial() {
    ServiceLocator::Find<TutorialService>().Play(TutorialSequence::Load(TutorialIds::OnboardingSequencePath));
}

// Onboarding has to stop before the hub tour plays, since a contract can be signed while it still
// runs.
void StartTeamHubTutorial() {
    auto& tutorial = ServiceLocator::Find<TutorialService>();
    tutorial.Stop(TutorialIds::OnboardingSequenceId, true);
    tutorial.Play(TutorialSequence::Load(TutorialIds::TeamHubSequencePath));
}

// Only the end of the hub tour leads to the change-name popup, and only where an IAccountScreens
// is registered. A failed policy request is logged and shows nothing.
void OnTutorialSequenceCompleted(const QString& sequenceId) {
    auto* account = ServiceLocator::TryFind<IAccountScreens>();
    if (account && sequenceId == TutorialIds::TeamHubSequenceId) {
        account->GetDisplayNameChangePolicy([](const Action<>& showChangeNamePopup) { showChangeNamePopup(); },
                                            [](const ApiFailure& failure) {
                                                Log::Warning(u"[Tutorial] Change-name popup skipped: "_s +
                                                             failure.message);
                                            });
    }
}

} // namespace

HomePage::HomePage() {
    _events.On<LeagueFinishedEvent>([this] { SetHasTeam(false); });
    _events.On<ContractAcceptedEvent>([this] { _statusReload.Request(); });
    // A change whose answer was lost may have signed a contract or changed the team; the new status tells every
    // screen of the team to start over.
    _events.On<UnknownOutcomeEvent>([this] { _statusReload.Request(); });
    // Passing this as the context ends the connection with the page, although the slot is a free
    // function.
    connect(&ServiceLocator::Find<TutorialService>(), &TutorialService::sequenceCompleted, this,
            &OnTutorialSequenceCompleted);
    AudioManager::Instance()->PlayMusic(u"main_menu"_s, MusicFadeSeconds);

    Log::Info(u"Setup play button"_s);
    ShowCurrentTeam();
    // _hasTeam is set by ShowCurrentTeam, so this check has to follow it.
    if (!_hasTeam) {
        StartOnboardingTutorial();
    }
}

void HomePage::OnPlayButtonClicked() {
    LeaguesListPopup::OpenFromPlayButton();
}

void HomePage::OnPageShow() {
    Log::Info(u"Home page shown"_s);
}

void HomePage::OnPageHide() {
    Log::Info(u"Home page hidden"_s);
}

void HomePage::ShowCurrentTeam() {
    const auto& leagues = ServiceLocator::Find<LeaguesService>();
    SetHasTeam(leagues.HasTeam());
    if (_hasTeam) {
        _withTeamPanel.Setup(leagues.Assignment());
        StartTeamHubTutorial();
    }
}

void HomePage::SetHasTeam(bool hasTeam) {
    _hasTeam = hasTeam;
    emit changed();
}
