/*
 * Supplies the menu's top bar with texts from the key store and opens the screens behind its
 * buttons. The balances and the level are read anew on each call, so an event only has to emit
 * labelsChanged for the bindings to fetch them. The avatar's address is held in a field instead,
 * filled at construction and after each avatar event. The buttons look up their service at the
 * time of the click.
 */
#include "ui/menu/MenuHeader.h"

#include "foundation/events/Events.h"
#include "foundation/store/Keys.h"
#include "foundation/text/CashTextGenerator.h"
#include "foundation/text/Isolation.h"
#include "platform/core/Log.h"
#include "ui/menu/IAccountScreens.h"
#include "ui/menu/ISettingsScreens.h"
#include "ui/menu/ITierLeaderboards.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/Wait.h"

namespace {

// From here on the words of scale are narrower than the digits, which no longer fit beside the other amounts.
constexpr Decimal CompactCoins = 1'000'000'000;

} // namespace

MenuHeader::MenuHeader() {
    UpdateAvatar();
    // One signal serves all four labels, so a change of the wallet makes QML read the level again
    // too.
    _events.On<WalletChangedEvent>([this] { emit labelsChanged(); });
    _events.On<ProgressionChangedEvent>([this] { emit labelsChanged(); });
    _events.On<AvatarChangedEvent>([this] { UpdateAvatar(); });
}

// The digits come from no formatter, so a fraction would read backwards without the isolation.
QString MenuHeader::Coins() const {
    const Decimal coins = DataManager::Get<CoinAmount>();
    // 999,999,999 still shows all its digits, while 1,000,000,000 goes to the generator.
    return coins >= CompactCoins ? CashTextGenerator::CashToText(coins) : Isolated(coins.ToString());
}

QString MenuHeader::Cups() const {
    return Isolated(DataManager::Get<CupsAmount>().ToString());
}

QString MenuHeader::Cash() const {
    return CashTextGenerator::CashToText(DataManager::Get<CashAmount>());
}

QString MenuHeader::LevelText() const {
    return QString::number(DataManager::Get<Level>());
}

void MenuHeader::OpenProfile() {
    auto* account = ServiceLocator::TryFind<IAccountScreens>();
    if (!account) {
        return;
    }
    const Wait wait(u"در حال دریافت اطلاعات پروفایل"_s);
    // Success brings an action, not the page itself: the popup opens when that action is called,
    // after the loading. A failure is logged and its message shown to the player.
    account->GetMyPlayerProfilePage(wait.Then([](const Action<>& showProfile) { showProfile(); }),
                                    wait.Then([](const ApiFailure& failure) {
                                        Log::Warning(u"[Menu Header] Failed to load profile: "_s + failure.message);
                                        AlertPopup::Show(failure.message);
                                    }));
}

void MenuHeader::OpenSettings() {
    if (auto* settings = ServiceLocator::TryFind<ISettingsScreens>()) {
        settings->ShowSettingsPopup();
    }
}

void MenuHeader::OpenCups() {
    if (auto* leaderboards = ServiceLocator::TryFind<ITierLeaderboards>()) {
        leaderboards->OpenMyTierLeaderboard();
    }
}

void MenuHeader::UpdateAvatar() {
    // An empty address keeps the avatar that was there before and emits nothing.
    if (const QString url = DataManager::Get<AvatarUrl>(); !url.isEmpty()) {
        _avatarUrl = url;
        emit avatarChanged();
    }
}
