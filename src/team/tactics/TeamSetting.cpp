/*
 * Builds the descriptions that let one popup class serve the tactics, play style and tackling
 * pickers. Each factory pairs a list of options with pointers to the policy members that hold the
 * current id, the availability and the paid price, plus a `send` function that passes a chosen
 * option to the matching service call. The popup reads the policy through those pointers, so it
 * needs no branch per setting.
 */
#include "team/tactics/TeamSetting.h"

#include "team/management/TeamManagementLabels.h"
#include "team/tactics/TacklingStyleCatalog.h"
#include "team/tactics/TeamPolicyService.h"

namespace {

const QStringList AllTactics{u"wing_attack"_s, u"short_pass"_s, u"counter_attack"_s, u"long_ball"_s};
const QStringList AllPlaystyles{u"attacking"_s, u"defensive"_s, u"balanced"_s};

TeamPolicyService& Service() {
    return ServiceLocator::Find<TeamPolicyService>();
}

// The id also names the diagram, so "short_pass" gets "diagram-short_pass.svg". Rows keep the
// order of `ids`.
QList<TeamSettingOption> WithPreviews(const QStringList& ids, QString (*labelOf)(const QString&)) {
    QList<TeamSettingOption> options;
    for (const QString& id : ids) {
        options.append({.optionId = id, .label = labelOf(id), .preview = u"diagram-%1.svg"_s.arg(id)});
    }
    return options;
}

// Leaves `preview` empty, so the popup's Preview() returns an empty string for these rows; they
// carry a tag and a dot colour instead.
QList<TeamSettingOption> TacklingOptions() {
    QList<TeamSettingOption> options;
    for (const TacklingStyleInfo& style : TacklingStyleCatalog::All()) {
        options.append({.optionId = style.id, .label = style.title, .tag = style.tag, .dotColor = style.dotColor});
    }
    return options;
}

} // namespace

TeamSetting TeamSetting::Tactics() {
    return {.title = u"تاکتیک تیم"_s,
            .subtitle = u"تیم از چه راهی به دروازهٔ حریف برسد؟"_s,
            .options = WithPreviews(AllTactics, TeamManagementLabels::GetTacticLabel),
            .currentId = &Policy::currentTactics,
            .availability = &Policy::tactics,
            .paidChange = &Policy::tacticsPaidChange,
            .send = [](const Change& change) {
                // `send` is a plain function pointer, so this lambda can capture nothing: team,
                // option, payment and callbacks must all arrive in `change`.
                Service().UpdateTeamTactics(change.teamInstanceId, change.optionId, change.spendPaid, change.onUpdated,
                                            change.onFailed);
            }};
}

TeamSetting TeamSetting::Playstyle() {
    return {.title = u"سبک بازی"_s,
            .subtitle = u"تیم بیشتر به حمله فکر کند یا به دفاع؟"_s,
            .options = WithPreviews(AllPlaystyles, TeamManagementLabels::GetPlaystyleLabel),
            .currentId = &Policy::currentPlaystyle,
            .availability = &Policy::playstyle,
            .paidChange = &Policy::playstylePaidChange,
            .send = [](const Change& change) {
                Service().UpdateTeamPlaystyle(change.teamInstanceId, change.optionId, change.spendPaid,
                                              change.onUpdated, change.onFailed);
            }};
}

TeamSetting TeamSetting::Tackling() {
    // The member pointers have no default value, so a factory has to set all three. This one also
    // sets `defaultId`, which must be the id of a listed option for a row to show as selected.
    return {.title = TacklingStyleCatalog::PopupTitle,
            .subtitle = TacklingStyleCatalog::PopupSubtitle,
            .options = TacklingOptions(),
            .defaultId = u"normal"_s,
            .currentId = &Policy::currentTackling,
            .availability = &Policy::tackling,
            .paidChange = &Policy::tacklingPaidChange,
            .send = [](const Change& change) {
                Service().UpdateTeamTacklingStyle(change.teamInstanceId, change.optionId, change.spendPaid,
                                                  change.onUpdated, change.onFailed);
            }};
}
