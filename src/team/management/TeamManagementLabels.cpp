/*
 * Turns server ids into Persian display text through constant hash tables. Most lookups pass the
 * id as its own default, so an id that the tables lack still shows, while an unknown tackling
 * description comes back empty. Formation names get direction handling instead of a table, and the
 * availability text is put together from a reason and a number of matches.
 */
#include "team/management/TeamManagementLabels.h"

#include "foundation/text/FormationLabelFixer.h"
#include "foundation/text/Isolation.h"
#include "team/management/TrainingSlotCategory.h"

#include <QHash>

namespace {

using Labels = QHash<QString, QString>;

const Labels TacticLabels = {
    {u"wing_attack"_s, u"حمله از جناحین"_s},
    {u"short_pass"_s, u"پاس کوتاه"_s},
    {u"counter_attack"_s, u"ضد حمله"_s},
    {u"long_ball"_s, u"توپ بلند"_s},
};

const Labels PlaystyleLabels = {
    {u"attacking"_s, u"تهاجمی"_s},
    {u"defensive"_s, u"دفاعی"_s},
    {u"balanced"_s, u"متعادل"_s},
};

const Labels TacklingLabels = {
    {u"careful"_s, u"محتاطانه"_s},
    {u"normal"_s, u"عادی"_s},
    {u"aggressive"_s, u"خشن"_s},
};

const Labels TacklingDescriptions = {
    {u"careful"_s, u"دفاع کمی ضعیف‌تر، اما کارت و مصدومیت بسیار کمتر"_s},
    {u"normal"_s, u"تعادل بین قدرت دفاعی و ریسک کارت"_s},
    {u"aggressive"_s, u"دفاع قوی‌تر، اما ریسک کارت و مصدومیت خیلی بیشتر"_s},
};

const Labels InjurySeverityLabels = {
    {u"minor"_s, u"مصدومیت جزئی"_s},
    {u"major"_s, u"مصدومیت شدید"_s},
};

// Keyed by the shared category constants. QHash compares exactly, so unlike
// TrainingSlotCategory::GetSortIndex this lookup heeds case: "Defender" finds nothing and comes
// back as it is.
const Labels TrainingCategoryLabels = {
    {TrainingSlotCategory::GOALKEEPER, u"دروازه‌بان"_s},
    {TrainingSlotCategory::DEFENDER, u"مدافع"_s},
    {TrainingSlotCategory::MIDFIELDER, u"هافبک"_s},
    {TrainingSlotCategory::FORWARD, u"مهاجم"_s},
};

const Labels TrainingFocusLabels = {
    {u"power"_s, u"قدرت"_s},
    {u"speed"_s, u"سرعت"_s},
    {u"stamina"_s, u"استقامت"_s},
    {u"technique"_s, u"تکنیک"_s},
};

} // namespace

QString TeamManagementLabels::GetTacticLabel(const QString& tacticId) {
    return TacticLabels.value(tacticId, tacticId);
}

QString TeamManagementLabels::GetPlaystyleLabel(const QString& playstyleId) {
    return PlaystyleLabels.value(playstyleId, playstyleId);
}

QString TeamManagementLabels::GetTacklingLabel(const QString& tacklingId) {
    return TacklingLabels.value(tacklingId, tacklingId);
}

QString TeamManagementLabels::GetInjurySeverityLabel(const QString& severityId) {
    return InjurySeverityLabels.value(severityId, severityId);
}

QString TeamManagementLabels::GetTrainingCategoryLabel(const QString& categoryId) {
    return TrainingCategoryLabels.value(categoryId, categoryId);
}

QString TeamManagementLabels::GetTrainingFocusLabel(const QString& focusId) {
    return TrainingFocusLabels.value(focusId, focusId);
}

QString TeamManagementLabels::GetFormationLabel(const QString& name) {
    const QString fixed = FormationLabelFixer::FixForRtlDisplay(name);
    // Only a name that the fixer returned unchanged goes through Isolated; one that it altered is
    // returned as the fixer made it.
    return fixed == name ? Isolated(name) : fixed;
}

QString TeamManagementLabels::GetTacklingDescription(const QString& tacklingId) {
    return TacklingDescriptions.value(tacklingId);
}

QString TeamManagementLabels::GetAvailabilityLabel(const PlayerAvailabilityDto& availability) {
    if (availability.IsAvailable()) {
        return {};
    }
    const QString matches = QString::number(availability.unavailableMatches) + u" بازی"_s;
    // A player who is out without an injury counts as suspended; for 2 matches the text is the
    // suspension word, a dash and "2 بازی".
    if (!availability.IsInjured()) {
        return u"محروم — "_s + matches;
    }
    // A missing severity becomes an empty id, which misses the table and stays empty, so the
    // general word for injured stands in. An unknown severity shows its raw id.
    const QString severity = GetInjurySeverityLabel(availability.injurySeverity.value_or(QString()));
    return (severity.isEmpty() ? u"مصدوم"_s : severity) + u" — "_s + matches;
}
