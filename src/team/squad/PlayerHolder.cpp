#include "team/squad/PlayerHolder.h"

#include "foundation/text/PersianFloatNumberFixer.h"
#include "platform/core/Strings.h"
#include "platform/values/NumberFormat.h"
#include "team/squad/PlayerPositionSigns.h"

PlayerHolder PlayerHolder::Setup(const QString& name, float power, const QString& imageUrl, const QString& position,
                                 std::optional<int> powerDecimals) {
    return {.name = name,
            .power = powerDecimals ? PersianFloatNumberFixer::Fix(power, *powerDecimals)
                                   : PersianFloatNumberFixer::Fix(NumberFormat::Shortest(power)),
            // The server sends the folder; the file is named after the footballer.
            .photoUrl = imageUrl + name + u".png"_s,
            .position = position,
            .positionColor = PlayerPositionSigns::GetPositionSign(position)};
}
