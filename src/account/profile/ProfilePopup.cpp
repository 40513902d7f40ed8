/*
 * Fills the profile page from one page record and keeps it current while it is open. Setup decides
 * whose page it is, and the clicks, the event handlers and the reload all go by that decision, so
 * none of them has an effect before it has run. Texts and ratios are worked out on each read from
 * the stored records, and the changed signal is what makes QML read them again.
 */
#include "account/profile/ProfilePopup.h"

#include "account/avatars/ChangeAvatarPopup.h"
#include "account/profile/PlayerService.h"
#include "chat/root/SocialBootstrap.h"
#include "foundation/events/Events.h"
#include "foundation/profile/AvatarImageUrlResolver.h"
#include "foundation/store/Keys.h"
#include "foundation/text/PersianFloatNumberFixer.h"
#include "shop/service/ShopService.h"
#include "ui/menu/IAccountScreens.h"
#include "ui/popups/Wait.h"

namespace {

const QString DefaultAvatarCode = u"DEFAULT_AVATAR"_s;

} // namespace

ProfilePopup::ProfilePopup() {
    // The name and avatar popups work above the coach's own page, which shows what they have changed.
    _events.On<DisplayNameChangedEvent>([this] {
        if (_isOwnProfile) {
            // The handler takes nothing from the event: the new name is read from the store, which
            // has to hold it by the time the event is raised.
            _displayName = DataManager::Get<ProfileName>();
            emit changed();
        }
    });
    _events.On<AvatarChangedEvent>([this] {
        if (_isOwnProfile) {
            // The leading :: picks the store's key; inside this class the plain name would find
            // the AvatarUrl method.
            LoadAvatar(DataManager::Get<::AvatarUrl>());
        }
    });
    // A match settled while the page is open changes its cups, level and record alike.
    _events.On<ProgressionChangedEvent>([this] { ReloadOwnPage(); });
}

void ProfilePopup::ReloadOwnPage() {
    if (!_isOwnProfile || IsClosing() || IsClosed()) {
        return;
    }
    // The popup can be destroyed before the answer comes. The QPointer is then null and the answer
    // is dropped.
    ServiceLocator::Find<PlayerService>().GetMyPlayerProfilePage(
        [self = QPointer(this)](const std::optional<PlayerProfilePageDto>& page) {
            if (self) {
                self->Setup(page);
            }
        },
        [](const ApiFailure&) {}); // The page shown stays; the next opening loads it again.
}

void ProfilePopup::Setup(const std::optional<PlayerProfilePageDto>& page) {
    if (!page) {
        return;
    }
    _displayedPlayerId = page->id;
    const QString playerId = DataManager::Get<PlayerId>();
    // Two empty ids would compare equal, so a page without an id never counts as the coach's own.
    _isOwnProfile = !page->id.isEmpty() && page->id == playerId;
    _displayName = page->displayName;
    const std::optional<EquippedAvatarDto>& avatar = page->equippedAvatar;
    const QString code = avatar && !avatar->code.isEmpty() ? avatar->code : DefaultAvatarCode;
    // LoadAvatar emits changed by itself, while the records below are still the former ones; the
    // emit at the end is what publishes those.
    LoadAvatar(AvatarImageUrlResolver::Resolve(code, avatar ? avatar->config : std::nullopt));
    _progression = page->progression;
    _career = page->careerStats.value_or(PlayerCareerStatDto());
    _team = page->currentTeam;
    _trophies.Set(
        TrophyHolder::Group(page->trophies ? page->trophies->championships : QList<PlayerChampionshipTrohyDto>()));
    emit changed();
}

void ProfilePopup::LoadAvatar(const QString& url) {
    // Setup and the avatar event both come through here, so an empty address from either ends as
    // the default avatar.
    _avatarUrl = url.isEmpty() ? AvatarImageUrlResolver::Resolve(DefaultAvatarCode, std::nullopt) : url;
    emit changed();
}

QString ProfilePopup::TierName() const {
    return _progression && _progression->cupTier ? _progression->cupTier->name : QString();
}

QString ProfilePopup::TierIconUrl() const {
    return _progression && _progression->cupTier ? _progression->cupTier->logoUrl : QString();
}

QString ProfilePopup::LevelText() const {
    return _progression ? QString::number(_progression->level) : QString();
}

// The label lays the two numbers out from the right: the goal first, then the XP so far.
QString ProfilePopup::XpText() const {
    if (!_progression) {
        return {};
    }
    const QString xp = QString::number(_progression->xp);
    // An XP of 30 towards 100 gives "100 / 30"; with a goal of 0 or less only "30" is left.
    return _progression->xpToNextLevel <= 0 ? xp : QString::number(_progression->xpToNextLevel) + u" / "_s + xp;
}

double ProfilePopup::XpRatio() const {
    if (!_progression || _progression->xpToNextLevel < 1) {
        return 0;
    }
    // 40 of 100 gives 0.4, and 130 of 100 is held at 1. The check above keeps a goal of zero out
    // of the division.
    return std::clamp(float(_progression->xp) / float(_progression->xpToNextLevel), 0.0F, 1.0F);
}

QString ProfilePopup::CupsText() const {
    return _progression ? QString::number(_progression->cups) : QString();
}

QString ProfilePopup::TeamPower() const {
    return _team ? PersianFloatNumberFixer::Fix(_team->power, 0) : QString();
}

bool ProfilePopup::CanReport() const {
    const QString playerId = DataManager::Get<PlayerId>();
    // Both ids must be known: with the coach's own id missing, his own page would pass for
    // another's.
    return !_displayedPlayerId.isEmpty() && !playerId.isEmpty() && _displayedPlayerId != playerId;
}

QString ProfilePopup::SupportId() const {
    return _isOwnProfile ? DataManager::Get<::SupportId>() : QString();
}

void ProfilePopup::OnChangeNameClicked() {
    auto* account = ServiceLocator::TryFind<IAccountScreens>();
    if (!_isOwnProfile || !account) {
        return;
    }
    const Wait wait(Wait::FetchingText);
    // The answer is not the policy but an action that opens the name popup, so it only has to be
    // run.
    account->GetDisplayNameChangePolicy(wait.Then([](const Action<>& show) { show(); }), wait.OrAlert());
}

void ProfilePopup::OnChangeAvatarClicked() {
    if (!_isOwnProfile) {
        return;
    }
    const Wait wait(Wait::FetchingText);
    ServiceLocator::Find<ShopService>().GetAvatarShop(wait.Then([](const std::optional<AvatarShopDto>& shop) {
        PopupManager::Show<ChangeAvatarPopup>(shop, Action<>());
    }),
                                                      wait.OrAlert());
}

void ProfilePopup::OnReportClicked() {
    if (!CanReport()) {
        return;
    }
    // Copied before Close, so that the report does not depend on the popup's state afterwards.
    const QString playerId = _displayedPlayerId;
    Close();
    if (const auto* chat = ServiceLocator::TryFind<SocialBootstrap>()) {
        chat->ReportUser(playerId);
    }
}
