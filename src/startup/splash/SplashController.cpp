/*
 * Takes the player from launch to the menu: register services, sign in a guest if no player is
 * stored, start platform services, then load profile, config and team status, with an update check
 * in between. Each server step goes through RequestAsync, which repeats until it has a readable
 * answer, so a later step can count on the earlier ones. Values such as _isNewPlayer, _activeTag
 * and _pendingUpdate carry results from one step to the next.
 */
#include "startup/splash/SplashController.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/AnalyticsProfile.h"
#include "foundation/analytics/AnalyticsService.h"
#include "foundation/analytics/OnboardingAnalytics.h"
#include "foundation/config/AppVersion.h"
#include "foundation/http/GuestDeviceIdentity.h"
#include "foundation/http/HttpManager.h"
#include "foundation/services/StartupParticipants.h"
#include "foundation/store/Keys.h"
#include "foundation/wallet/WalletAnalytics.h"
#include "platform/async/Completion.h"
#include "platform/async/Delay.h"
#include "platform/core/Log.h"
#include "startup/ServiceRegistration.h"
#include "startup/splash/SplashLoadingPopup.h"
#include "startup/splash/UpdatePopup.h"
#include "team/leagues/LeaguesService.h"
#include "ui/popups/AlertPopup.h"
#include "ui/screens/SceneManager.h"

namespace {

const QString ConnectionErrorMessage = u"خطا در اتصال به سرور بازی. لطفا اینترنت خود را بررسی و مجددا تلاش نمایید."_s;
const QString ForceUpdateMessage = u"نسخه جدیدی از بازی منتشر شده است. برای ادامه باید بازی را بروزرسانی کنید."_s;
const QString OptionalUpdateMessage = u"نسخه جدیدی از بازی منتشر شده است. برای تجربه بهتر، بازی را بروزرسانی کنید."_s;
const QString TeamStatusMessage = u"در حال دریافت وضعیت بازیکن ..."_s;
const QString FullDiskMessage =
    u"حافظه‌ی دستگاه پر است و بازی نمی‌تواند شناسه‌ی شما را نگه دارد. کمی جا باز کنید و دوباره تلاش کنید."_s;
const QString RetryText = u"تلاش دوباره"_s;
constexpr TimeSpan RetryDelay = 1000ms;

void SetProgress(float progress, const QString& message) {
    auto* popup = PopupManager::Instance()->GetPopup<SplashLoadingPopup>();
    // Reuses the open popup or shows a new one. If neither gives a popup, the progress is simply
    // not shown.
    if (popup || (popup = PopupManager::Show<SplashLoadingPopup>())) {
        popup->SetProgress(progress, message);
    }
}

Task<> WaitForUserRetryAsync(QString message = ConnectionErrorMessage, QString buttonText = AlertPopup::OkayText) {
    const Completion<> confirmed;
    // The button's closure holds its own copy of the completion, and completing that copy ends the
    // wait below.
    PopupManager::Show<AlertPopup>(message, buttonText, [confirmed] { confirmed.Complete(); });
    co_await confirmed.Wait();
    // Leaves a second between the press and the next try.
    co_await Delay(RetryDelay);
}

QString ResolveCurrentTeamName(const std::optional<TeamInstanceStatus>& status) {
    // Takes the first name that isn't empty: "", "A", "B" gives "A", and no status gives an empty
    // name. The loop reads a data member of a temporary, which keeps the temporary alive for the
    // whole loop.
    for (const TeamInstanceAssignment& assignment : status.value_or(TeamInstanceStatus()).assignments) {
        if (!assignment.teamName.isEmpty()) {
            return assignment.teamName;
        }
    }
    return {};
}

} // namespace

SplashController::SplashController(QQuickItem* layer, BuildSettings settings)
    : Scene(layer), _settings(std::move(settings)), _view(CreateView(u"Scenes/SplashScene"_s)) {
    // Started in the body, when the settings and the view are in place.
    Start(RunAsync());
}

Task<> SplashController::RunAsync() {
    // Must come first, since the steps below find their services through the locator.
    RegisterServices(_settings);
    OnboardingAnalytics::AppLaunch();

    // Read before the sign-in stores its answer. It also switches on the startup funnel, so later
    // launches report no steps.
    const bool isFirstLaunch = DataManager::Get<PlayerId>().isEmpty();
    _reportStartupFunnel = isFirstLaunch;
    if (isFirstLaunch) {
        co_await SignInAsGuestAsync();
        ReportStartupStep(u"1_signup"_s);
    }
    co_await InitializePlatformServicesAsync();
    ReportStartupStep(u"2_platform_services"_s);
    co_await LoadProfileAsync();
    ReportStartupStep(u"3_profile"_s);
    co_await LoadGameConfigAsync();
    ReportStartupStep(u"4_game_config"_s);
    co_await CheckForUpdateAsync();
    ReportStartupStep(u"5_update_check"_s);
    co_await LoadTeamStatusAsync();
    ReportStartupStep(u"6_team_status"_s);
    ReportStartupStep(u"7_completed"_s);

    if (auto* chat = ServiceLocator::TryFind<ISocialBootstrap>()) {
        chat->Initialize(ServiceLocator::Find<HttpManager>(), _settings.apiBaseUrl);
    }
    // The game queues the change of scene, so this coroutine can finish before its scene is
    // destroyed.
    SceneManager::Instance()->LoadScene(SceneManager::Menu);
}

Task<> SplashController::SignInAsGuestAsync() {
    // Signed in with an id that isn't on disk, the coach would be lost at the next start.
    QString deviceId;
    // An empty id means that it couldn't be kept, so the player is asked to free some space and
    // the id is tried again.
    while ((deviceId = GuestDeviceIdentity::Current()).isEmpty()) {
        co_await WaitForUserRetryAsync(FullDiskMessage, RetryText);
    }
    // The device id is all that signs this guest in, so the call is marked as redacted. It needs
    // no fallback text, as RequestAsync shows its own alert.
    const ApiCall call{.method = u"POST"_s,
                       .path = u"/api/v1/auth/guest"_s,
                       .body = Json::Serialize(GuestLoginData{deviceId}),
                       .isRedacted = true};
    const LoginResult login = co_await RequestAsync(0.1F, u"در حال اتصال"_s, call, &StartupAnswers::ReadLogin);
    SetProgress(0.4F, u"در حال دریافت اطلاعات"_s);
    StartupAnswers::StoreLogin(login);
    // This is the server's word and can differ from the first-launch check: a device with no
    // stored player may still be known to the server. Such a player gets the startup funnel but no
    // initial balance report.
    _isNewPlayer = login.IsNew;
    OnboardingAnalytics::Registration(u"guest"_s, true);
}

Task<> SplashController::InitializePlatformServicesAsync() {
    ServiceLocator::Find<AnalyticsService>().Initialize();
    auto* billing = ServiceLocator::TryFind<IStoreBilling>();
    if (!billing) {
        co_return;
    }
    // Neither a failed result nor an exception from billing stops the startup; both are only
    // logged.
    try {
        const IapInitializationResult result = co_await billing->InitializeAsync(Application::ExitToken());
        if (!result.success) {
            Log::Warning(u"[IAP] Startup initialization skipped: "_s + result.errorMessage);
        }
    } catch (const std::exception& error) {
        Log::Warning(u"[IAP] Startup initialization failed: "_s + QString::fromUtf8(error.what()));
    }
}

Task<> SplashController::LoadProfileAsync() {
    const PlayerProfileDto profile = co_await RequestAsync(
        0.4F, u"در حال دریافت اطلاعات بازیکن"_s, {u"GET"_s, PlayerProfileDto::Path}, &StartupAnswers::ReadProfile);
    SetProgress(0.6F, u"در حال آماده سازی"_s);
    StartupAnswers::StoreProfile(profile, _isNewPlayer);
    // Kept for LoadTeamStatusAsync, which reports it together with the team's name. Without a cup
    // tier, the name of a default CupTierDto is used.
    _activeTag = profile.player->progression->cupTier.value_or(CupTierDto()).name;
    if (_isNewPlayer) {
        WalletAnalytics::ReportInitialBalance(profile.wallet, AnalyticsResourceItemTypes::Initial);
    }
}

Task<> SplashController::LoadGameConfigAsync() {
    const GameConfig config =
        co_await RequestAsync(0.6F, u"در حال دریافت دیتا های بازی ..."_s, {u"GET"_s, u"/api/v1/game-configs/public"_s},
                              &StartupAnswers::ReadGameConfig);
    SetProgress(0.8F, TeamStatusMessage);
    StartupAnswers::StoreGameConfig(config);
    _pendingUpdate = config.update;
}

Task<> SplashController::CheckForUpdateAsync() {
    if (!_pendingUpdate) {
        co_return;
    }
    const int versionCode = AppVersion::GetVersionCode(_settings.editorVersionCode);
    // With version code 2, a forceVersion of 3 forces the update; a forceVersion of 1 with a
    // lastVersion of 3 only offers it; with 1 and 2 nothing is shown.
    const bool isForced = versionCode < _pendingUpdate->forceVersion;
    if (!isForced && versionCode >= _pendingUpdate->lastVersion) {
        co_return;
    }

    // A forced update has no later button, so only quitting ends the wait.
    const Completion<> postponed;
    if (auto* popup = PopupManager::Show<UpdatePopup>(isForced ? ForceUpdateMessage : OptionalUpdateMessage, isForced,
                                                      u"بروزرسانی"_s, u"بعداً"_s)) {
        // Opening the store doesn't complete the wait, so after an optional update's button the
        // startup still waits for the later button. The address is copied into the closure.
        popup->OnUpdate = [url = _settings.updateStoreUrl] { Application::Instance()->OpenUrl(url); };
        popup->OnLater = [postponed] { postponed.Complete(); };
    }
    co_await postponed.Wait();
}

Task<> SplashController::LoadTeamStatusAsync() {
    // The answer is read as an optional, so one without a document counts as no status instead of
    // causing a retry.
    const std::optional<TeamInstanceStatus> status =
        co_await RequestAsync(0.8F, TeamStatusMessage, {u"GET"_s, LeaguesService::TeamStatusPath()},
                              &Json::Parse<std::optional<TeamInstanceStatus>>);
    SetProgress(0.9F, u"در حال ورود به بازی ..."_s);
    // The status is handed over before the menu is loaded, so the service already has it when the
    // pages are built.
    ServiceLocator::Find<LeaguesService>().SetTeamStatus(status);
    AnalyticsProfile::ReportSnapshot(ResolveCurrentTeamName(status), _activeTag);
}

template <class Answer>
Task<Answer> SplashController::RequestAsync(float progress, QString message, ApiCall call,
                                            Answer (*read)(const QString&)) {
    // The loop ends only with a readable answer or an exception that isn't caught here. Each round
    // sets the progress again, which also restores this step's message after an alert.
    while (true) {
        SetProgress(progress, message);
        // Outside the try, so that quitting leaves the loop instead of leading to another alert.
        ThrowIfCancelled(Application::ExitToken());
        try {
            // The call is passed without being moved from, because the next round may send it
            // again. Any status other than 200 falls through to the retry.
            if (HttpResponse response = co_await Api::Exchange(call); response.StatusCode == 200) {
                co_return co_await ServiceLocator::Find<HttpManager>().ReadAsync(std::move(response.Data), read);
            }
        } catch (const ApiError&) {
            // Logged on its way: the alert below is the player's part.
        } catch (const JsonError& error) {
            Log::Exception(error); // A captive portal's page, for one: asking again may well work.
        }
        // Placed after the handlers because C++ allows no co_await inside a catch block.
        co_await WaitForUserRetryAsync();
    }
}

void SplashController::ReportStartupStep(const QString& step) const {
    if (_reportStartupFunnel) {
        DesignAnalytics::TrackOnce({u"startup"_s, step});
    }
}
