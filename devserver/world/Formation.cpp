/*
 * Turns short layout texts into formations with places, names and ids. In a text, " / " parts the
 * lines from back to front, and a space parts the positions of a line from left to right.
 * Formations() builds the list on its first call and returns that same list afterwards.
 */
#include "devserver/world/Formation.h"

#include "devserver/Literals.h"

#include <QStringList>

namespace devserver {
namespace {

Formation Lay(const QString& layout, int unlockCost, const QString& description) {
    const QStringList lines = layout.split(u" / "_s);
    QList<PitchPlace> places{{u"GK"_s, 0.5, 0.1}};
    QStringList counts;
    for (int line = 0; line < lines.size(); ++line) {
        const QStringList positions = lines[line].split(u' ');
        const int count = int(positions.size());
        // Up to three places stand 300 apart; a fuller line shares 980, so five stand 196 apart.
        const int gapPerMille = std::min(300, 980 / count);
        // The lines divide the 770 in front of the goalkeeper: three of them lie at 356, 613 and
        // 870.
        const int yPerMille = 100 + (line + 1) * 770 / int(lines.size());
        for (int index = 0; index < count; ++index) {
            // Centres the line on 500: three places get 200, 500 and 800.
            const int xPerMille = 500 + (2 * index + 1 - count) * gapPerMille / 2;
            places.append({positions[index], xPerMille / 1000.0, yPerMille / 1000.0});
        }
        counts.append(QString::number(count));
    }
    // Lines of 4, 3 and 3 give "formation-433" and "4-3-3". Two layouts with equal counts would
    // share an id, and FindById would find only the first.
    return {u"formation-"_s + counts.join(QString()), counts.join(u'-'), description, unlockCost, places};
}

} // namespace

const QList<Formation>& Formations() {
    static const QList<Formation> formations{
        Lay(u"LB CB CB RB / LM CM CM RM / ST ST"_s, 0, u"ساده و متعادل، با دو مهاجم"_s),
        Lay(u"LB CB CB RB / CM CDM CM / LW ST RW"_s, 0, u"حمله با دو بال سریع"_s),
        Lay(u"LB CB CB RB / CDM CDM / LM CAM RM / ST"_s, 0, u"کنترل میانهٔ میدان"_s),
        Lay(u"LB CB CB CB RB / CM CDM CM / ST ST"_s, 0, u"دیوار دفاعی و ضدحمله"_s),
        Lay(u"CB CB CB / LM CM CAM CM RM / ST ST"_s, 120, u"برتری عددی در خط میانی"_s),
        Lay(u"CB CB CB / LM CM CM RM / LW ST RW"_s, 200, u"همه برای حمله"_s),
    };
    return formations;
}

} // namespace devserver
