/*
 * Finds the colour of a position code in a small table that groups the codes by line of the team.
 */
#include "team/squad/PlayerPositionSigns.h"

#include "platform/core/Strings.h"

#include <QStringList>

namespace {

struct PositionSign {
    QStringList positions;
    QColor color;
};

// No code stands in two groups, so their order does not affect the result.
const PositionSign PositionSigns[] = {
    {{u"GK"_s}, {224, 138, 27}},
    {u"DEF CB LB RB WB LWB RWB SW"_s.split(u' '), {43, 127, 208}},
    {u"MID CM DM CDM AM CAM LM RM"_s.split(u' '), {94, 158, 34}},
    {u"ATT ST CF SS LW RW LF RF"_s.split(u' '), {224, 59, 59}},
};

} // namespace

QColor PlayerPositionSigns::GetPositionSign(const QString& position) {
    for (const auto& [positions, color] : PositionSigns) {
        // An exact match, case included: "LWB" gives the defenders' blue, "lwb" nothing.
        if (positions.contains(position)) {
            return color;
        }
    }
    return {};
}
