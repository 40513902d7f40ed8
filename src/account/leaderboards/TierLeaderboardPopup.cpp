/*
 * Fills the leaderboard's two lists from an answer and opens the profile behind a row. The row
 * models live on the heap so that they can pass to the next popup, which Setup then fills again.
 */
#include "account/leaderboards/TierLeaderboardPopup.h"

#include "account/profile/PlayerService.h"
#include "account/profile/ProfilePopup.h"
#include "foundation/store/Keys.h"
#include "ui/popups/Wait.h"

void TierLeaderboardPopup::Setup(const std::optional<TierLeaderboardDto>& leaderboard) {
    QList<TierLeaderboardItem> rows;
    QList<TierLeaderboardItem> ownRow;
    if (leaderboard) {
        // An answer without a tier leaves the previous heading.
        if (leaderboard->tier) {
            _tier = leaderboard->tier;
        }
        // An answer without its list pins no row of the player's either.
        if (leaderboard->entries) {
            for (const TierLeaderboardEntryDto& entry : *leaderboard->entries) {
                rows.append(TierLeaderboardItem::Of(entry));
            }
            if (leaderboard->myEntry) {
                ownRow.append(TierLeaderboardItem::Of(*leaderboard->myEntry));
            }
        }
    }
    _rows->Set(std::move(rows));
    _ownRow->Set(std::move(ownRow));
    emit changed();
}

std::unique_ptr<Popup> TierLeaderboardPopup::Successor() {
    auto successor = std::make_unique<TierLeaderboardPopup>();
    // Moving leaves this popup's models null, so Setup must not run on it afterwards. The tier
    // isn't handed over.
    successor->_rows = std::move(_rows);
    successor->_ownRow = std::move(_ownRow);
    return successor;
}

void TierLeaderboardPopup::OpenProfile(const QString& playerId) {
    if (playerId.isEmpty()) {
        return;
    }
    const Wait wait(u"در حال دریافت اطلاعات پروفایل"_s);
    auto& players = ServiceLocator::Find<PlayerService>();
    const QString own = DataManager::Get<PlayerId>();
    // While the stored id is empty, each profile is fetched as another player's, even the player's
    // own.
    if (!own.isEmpty() && own == playerId) {
        players.GetMyPlayerProfilePage(wait.ThenShow<ProfilePopup>(), wait.OrAlert());
    } else {
        players.GetOtherPlayerProfilePage(playerId, wait.ThenShow<ProfilePopup>(), wait.OrAlert());
    }
}
