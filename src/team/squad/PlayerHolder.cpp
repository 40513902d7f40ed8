/*
 * Builds the identity shown on cards, with the power as text, the photo address and the position
 * colour worked out once.
 */
#include "team/squad/PlayerHolder.h"

#include "foundation/text/PersianFloatNumberFixer.h"
#include "platform/core/Strings.h"
#include "platform/values/NumberFormat.h"
#include "team/squad/PlayerPositionSigns.h"

PlayerHolder PlayerHolder::Setup(const QString& name, float power, const QString& imageUrl, const QString& position,
                                 std::optional<int> powerDecimals) {
    // A given 0 still counts as a number of decimals, since the test is whether the optional holds
    // a value.
    return {.name = name,
            .power = powerDecimals ? PersianFloatNumberFixer::Fix(power, *powerDecimals)
                                   : PersianFloatNumberFixer::Fix(NumberFormat::Shortest(power)),
            .photoUrl = PhotoUrl(imageUrl, name),
            .position = position,
            .positionColor = PlayerPositionSigns::GetPositionSign(position)};
}

QString PlayerHolder::PhotoUrl(const QString& imageUrl, const QString& name) {
    // Adds no separator, so the folder must end in its slash: "a/" and "b" give "a/b.png".
    return imageUrl + name + u".png"_s;
}
