#include "market/sell/TransferSellPlayerRow.h"

#include "market/format/TransferMarketFormat.h"
#include "platform/core/Strings.h"

#include <cmath>

TransferSellPlayerRow TransferSellPlayerRow::Setup(const PitchPlayerView& player, bool locked, bool onMarket) {
    TransferSellPlayerRow row{.source = player, .player = Holder(player), .isLocked = locked, .isOnMarket = onMarket};
    if (locked) {
        row.note = u"در ترکیب اصلیه — اول جایگزین بذار"_s;
    } else if (onMarket) {
        row.note = u"در بازار"_s;
    }
    return row;
}

PlayerHolder TransferSellPlayerRow::Holder(const PitchPlayerView& player) {
    const QString name = player.name.value_or(QString());
    const QString imageUrl = player.imageUrl.value_or(QString());
    const QString position = player.position.value_or(QString());
    PlayerHolder holder = PlayerHolder::Setup(name, player.power, imageUrl, position);
    holder.power = PowerText(player.power);
    holder.position = TransferMarketFormat::BucketLabel(TransferMarketFormat::BucketFromPosition(position));
    // Without a folder there is no photo to ask for.
    if (imageUrl.isEmpty()) {
        holder.photoUrl.clear();
    }
    return holder;
}

QString TransferSellPlayerRow::PowerText(float power) {
    return QString::number(std::lrint(power));
}

void TransferSellPlayerRow::TagForTutorial(const QString& rowTarget, const QString& buttonTarget) {
    rowTargetId = rowTarget;
    buttonTargetId = buttonTarget;
}
