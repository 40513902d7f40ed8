/*
 * Picks the injured out of a squad and turns each into a row of ready-made texts, colours and
 * prices for display. InjuredOf filters and sorts, and Rows keeps the order that it is given.
 */
#include "team/care/ClinicInjuredItem.h"

#include "foundation/images/IconRetrieverService.h"
#include "foundation/text/PersianDigits.h"
#include "platform/core/Strings.h"
#include "team/management/TeamManagementLabels.h"

#include <QVariant>

namespace {

constexpr int PipCount = 5;
constexpr QColor PipDone{70, 179, 74};
constexpr QColor PipRemaining{240, 222, 222};

// With 2 matches left, the first three pips are done and the last two remain. With 5 or more all
// remain, and with 0 all are done.
QVariantList RecoveryPips(int matchesLeft) {
    QVariantList pips;
    for (int pip = 0; pip < PipCount; ++pip) {
        pips.append(matchesLeft < PipCount - pip ? PipDone : PipRemaining);
    }
    return pips;
}

ClinicInjuredItem RowOf(const TeamHubPlayerView& player, const PlayerCareOfferDto* offer) {
    ClinicInjuredItem row{
        .instanceId = player.instanceId,
        .player = PlayerHolder::Setup(player.name, player.power, player.imageUrl, player.position, 0),
        .injuryNote = u"+ "_s + TeamManagementLabels::GetInjurySeverityLabel(player.injurySeverity.value_or(QString())),
        .matchesLeft = QString::number(player.unavailableMatches) + u" بازی تا بازگشت"_s,
        .recoveryPips = RecoveryPips(player.unavailableMatches),
    };
    // Without an offer both texts stay empty, which differs from a price of 0.
    if (offer) {
        row.treatCost = ToPersianDigits(offer->GetClinicPrice(player.instanceId, player.unavailableMatches));
        row.treatCurrency = IconRetrieverService::IconOf(offer->clinicCurrency);
    }
    return row;
}

} // namespace

QList<TeamHubPlayerView> ClinicInjuredItem::InjuredOf(QList<TeamHubPlayerView> squad) {
    // The squad came by value, so the caller's list keeps its healthy players and its order.
    squad.removeIf([](const TeamHubPlayerView& player) { return !player.IsInjured(); });
    // Stable, so players who return at the same time keep their squad order.
    std::ranges::stable_sort(squad, {}, &TeamHubPlayerView::unavailableMatches);
    return squad;
}

QList<ClinicInjuredItem> ClinicInjuredItem::Rows(const QList<TeamHubPlayerView>& injured,
                                                 const PlayerCareOfferDto* offer) {
    QList<ClinicInjuredItem> rows;
    for (const TeamHubPlayerView& player : injured) {
        rows.append(RowOf(player, offer));
    }
    return rows;
}
