/*
 * Builds a squad row from a footballer's record, keeping the record itself as source so that the
 * sell sheet can be opened from the row.
 */
#include "market/sell/TransferSellPlayerRow.h"

#include "market/buy/MarketPlayer.h"
#include "platform/core/Strings.h"

#include <cmath>

TransferSellPlayerRow TransferSellPlayerRow::Setup(const PitchPlayerView& player, bool locked, bool onMarket) {
    TransferSellPlayerRow row{.source = player, .player = Holder(player), .isLocked = locked, .isOnMarket = onMarket};
    // A locked row shows the lineup note even if it is on the market as well; either flag alone
    // rules out a sale.
    if (locked) {
        row.note = u"در ترکیب اصلیه — اول جایگزین بذار"_s;
    } else if (onMarket) {
        row.note = u"در بازار"_s;
    }
    return row;
}

PlayerHolder TransferSellPlayerRow::Holder(const PitchPlayerView& player) {
    return MarketPlayer::Of(player.name.value_or(QString()), player.power, player.imageUrl.value_or(QString()),
                            player.position.value_or(QString()));
}

QString TransferSellPlayerRow::PowerText(float power) {
    // In the default rounding mode 72.5 reads 72 and 73.5 reads 74.
    return QString::number(std::lrint(power));
}

void TransferSellPlayerRow::TagForTutorial(const QString& rowTarget, const QString& buttonTarget) {
    // Both ids are overwritten, so leaving out the button's target clears an earlier one.
    rowTargetId = rowTarget;
    buttonTargetId = buttonTarget;
}
