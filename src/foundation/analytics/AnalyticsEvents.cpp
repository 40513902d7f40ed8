/*
 * Builds the catalogue's events: a function starts from a wire name, turns its arguments into text
 * and chains With calls, whose order becomes the order of the parameters. Purchases and currency
 * flows go through shared helpers in the unnamed namespace, so related events carry the same keys.
 * With drops null values but keeps empty ones, which is how optional parameters disappear. Nothing
 * is sent here; the caller passes the result to Analytics::Track or AnalyticsOnce::Track.
 */
#include "foundation/analytics/AnalyticsEvents.h"

#include "foundation/analytics/AnalyticsNames.h"
#include "platform/values/NumberFormat.h"

namespace AnalyticsEvents {

namespace {

namespace Names = AnalyticsEventNames;
namespace Params = AnalyticsParams;

// Takes the integer types, so int counts and qint64 prices are both written in full digits. The
// result is never null, hence a zero is reported as "0", and a function that wants a parameter
// left out has to pass QString() instead.
QString Text(std::integral auto value) {
    return QString::number(value);
}

// bool also satisfies std::integral, but a plain function beats a template on an equal match, so
// this one is chosen. Without it, true would go out as "1".
QString Text(bool value) {
    return value ? u"true"_s : u"false"_s;
}

// The power values share this format. A double argument wouldn't compile, because its conversions
// to float and to bool rank equally.
QString Text(float value) {
    return NumberFormat::UpTo(value, 2);
}

// Sets the three parameters common to the purchase events that name a store. With returns a
// reference to the temporary event, which is copied into the return value before the temporary
// ends, so the helper has to return by value.
AnalyticsEvent Purchase(const QString& name, const QString& productId, IapStore store, const QString& packageCode) {
    return AnalyticsEvent{name}
        .With(Params::ProductId, productId)
        .With(Params::Store, IapStoreNames::Lower(store))
        .With(Params::PackageCode, packageCode);
}

// Extends Purchase for the completed and verified events, so both have the same six parameters in
// the same order, less those whose text is null. The price is present even at 0.
AnalyticsEvent PaidPurchase(const QString& name, const QString& productId, IapStore store, const QString& packageCode,
                            const QString& orderId, qint64 priceAmount, const QString& currencyCode) {
    return Purchase(name, productId, store, packageCode)
        .With(Params::OrderId, orderId)
        .With(Params::Price, Text(priceAmount))
        .With(Params::Currency, currencyCode);
}

// Both directions use this one event, told apart by flow_type; nothing here negates the amount of
// a sink. When itemId is null or empty the item type takes its place: type "Avatar" without an id
// gives item_id "Avatar".
AnalyticsEvent ResourceFlow(const QString& flowType, const QString& currency, Decimal amount, const QString& itemType,
                            const QString& itemId) {
    return AnalyticsEvent{Names::ResourceFlow}
        .With(Params::FlowType, flowType)
        .With(Params::Currency, currency)
        .With(Params::ItemType, itemType)
        .With(Params::ItemId, itemId.isEmpty() ? itemType : itemId)
        .With(Params::Amount, amount.ToString());
}

} // namespace

// Carries no order id, price or currency, which the completed and verified events add.
AnalyticsEvent PurchaseStarted(const QString& productId, IapStore store, const QString& packageCode) {
    return Purchase(Names::PurchaseStarted, productId, store, packageCode);
}

AnalyticsEvent PurchaseCompleted(const QString& productId, IapStore store, const QString& packageCode,
                                 const QString& orderId, qint64 priceAmount, const QString& currencyCode) {
    return PaidPurchase(Names::PurchaseCompleted, productId, store, packageCode, orderId, priceAmount, currencyCode);
}

// The error code is set before the reason, the reverse of the argument order. Both are QString, so
// the compiler doesn't notice when a caller swaps them.
AnalyticsEvent PurchaseFailed(const QString& productId, IapStore store, const QString& packageCode,
                              const QString& reason, const QString& errorCode) {
    return Purchase(Names::PurchaseFailed, productId, store, packageCode)
        .With(Params::ErrorCode, errorCode)
        .With(Params::Reason, reason);
}

AnalyticsEvent PurchaseVerified(const QString& productId, IapStore store, const QString& packageCode,
                                const QString& orderId, qint64 priceAmount, const QString& currencyCode) {
    return PaidPurchase(Names::PurchaseVerified, productId, store, packageCode, orderId, priceAmount, currencyCode);
}

AnalyticsEvent StoreOpen() {
    return {Names::StoreOpen};
}

// A price of zero or less is left out: 0 gives no price_toman, while 50000 gives "50000".
AnalyticsEvent PurchaseInitiated(const QString& productId, const QString& packageCode, const QString& packageType,
                                 qint64 priceToman) {
    return AnalyticsEvent{Names::PurchaseInitiated}
        .With(Params::ProductId, productId)
        .With(Params::PackageCode, packageCode)
        .With(Params::PackageType, packageType)
        .With(Params::PriceToman, priceToman > 0 ? Text(priceToman) : QString());
}

// Doesn't check that the purchase is the first one; that is up to the caller.
AnalyticsEvent FirstPurchase(const QString& productId, const QString& packageCode) {
    return AnalyticsEvent{Names::FirstPurchase}
        .With(Params::ProductId, productId)
        .With(Params::PackageCode, packageCode);
}

AnalyticsEvent OfferPopupOpen(const QString& offerType, const QString& offerContext, const QString& packageCode) {
    return AnalyticsEvent{Names::OfferPopupOpen}
        .With(Params::OfferType, offerType)
        .With(Params::OfferContext, offerContext)
        .With(Params::PackageCode, packageCode);
}

AnalyticsEvent MarketPlayerOffers(const QString& offerTypes) {
    return AnalyticsEvent{Names::MarketPlayerOffers}.With(Params::OfferTypes, offerTypes);
}

// The optionals are tested for having a value, not for being zero, so a discount of 0 is sent as
// "0" while an unset one is left out. The price is required and is sent even at 0.
AnalyticsEvent OfferCardShown(const QString& offerType, const QString& listingId, const QString& leagueId,
                              std::optional<int> discountPercent, qint64 price, std::optional<qint64> originalPrice) {
    return AnalyticsEvent{Names::OfferCardShown}
        .With(Params::OfferType, offerType)
        .With(Params::ListingId, listingId)
        .With(Params::LeagueId, leagueId)
        .With(Params::DiscountPercent, discountPercent ? Text(*discountPercent) : QString())
        .With(Params::Price, Text(price))
        .With(Params::OriginalPrice, originalPrice ? Text(*originalPrice) : QString());
}

AnalyticsEvent OnboardingClickStart() {
    return {Names::OnboardingClickStart};
}

// An empty list is still reported, with league_count "0".
AnalyticsEvent LeagueListView(int leagueCount) {
    return AnalyticsEvent{Names::LeagueListView}.With(Params::LeagueCount, Text(leagueCount));
}

AnalyticsEvent LeagueSelect(const QString& leagueId) {
    return AnalyticsEvent{Names::LeagueSelect}.With(Params::LeagueId, leagueId);
}

AnalyticsEvent TeamListView(const QString& leagueId, int teamCount) {
    return AnalyticsEvent{Names::TeamListView}
        .With(Params::LeagueId, leagueId)
        .With(Params::TeamCount, Text(teamCount));
}

AnalyticsEvent TeamSelect(const QString& teamId, int starCount, float power) {
    return AnalyticsEvent{Names::TeamSelect}
        .With(Params::TeamId, teamId)
        .With(Params::TeamStarCount, Text(starCount))
        .With(Params::TeamPower, Text(power));
}

// The duration and the target rank are sent whatever their value, while the ids and the mission
// drop out when null.
AnalyticsEvent ContractView(const QString& leagueId, const QString& teamId, int durationDays, const QString& mission,
                            int targetRank) {
    return AnalyticsEvent{Names::ContractView}
        .With(Params::LeagueId, leagueId)
        .With(Params::TeamId, teamId)
        .With(Params::ContractDurationDays, Text(durationDays))
        .With(Params::TargetMission, mission)
        .With(Params::TargetRank, Text(targetRank));
}

AnalyticsEvent ContractSigned(const QString& leagueId, const QString& teamId, const QString& mission) {
    return AnalyticsEvent{Names::ContractSigned}
        .With(Params::LeagueId, leagueId)
        .With(Params::TeamId, teamId)
        .With(Params::TargetMission, mission);
}

AnalyticsEvent LineupChanged(const QString& formation) {
    return AnalyticsEvent{Names::LineupChanged}.With(Params::Formation, formation);
}

AnalyticsEvent TacticsUpdated(const QString& passingStyle, const QString& playStyle, const QString& tacklingStyle) {
    return AnalyticsEvent{Names::TacticsUpdated}
        .With(Params::PassingStyle, passingStyle)
        .With(Params::PlayStyle, playStyle)
        .With(Params::TacklingStyle, tacklingStyle);
}

AnalyticsEvent PlayerTrainStart(const QString& playerId, const QString& position, const QString& slot,
                                float currentPower) {
    return AnalyticsEvent{Names::PlayerTrainStart}
        .With(Params::PlayerId, playerId)
        .With(Params::PlayerPosition, position)
        .With(Params::TrainingSlot, slot)
        .With(Params::CurrentPower, Text(currentPower));
}

AnalyticsEvent PlayerTrainComplete(const QString& playerId, float powerGained, float newPower,
                                   bool skippedWithPremium) {
    return AnalyticsEvent{Names::PlayerTrainComplete}
        .With(Params::PlayerId, playerId)
        .With(Params::PowerGained, Text(powerGained))
        .With(Params::NewPower, Text(newPower))
        .With(Params::SkippedWithPremium, Text(skippedWithPremium));
}

AnalyticsEvent MatchStart(const QString& matchId, const QString& opponentName, bool isHome) {
    return AnalyticsEvent{Names::MatchStart}
        .With(Params::MatchId, matchId)
        .With(Params::OpponentName, opponentName)
        .With(Params::IsHome, Text(isHome));
}

// The result and the score are passed on unchecked, so their format is the caller's to keep.
AnalyticsEvent MatchEnd(const QString& matchId, const QString& result, const QString& score, int durationSec,
                        bool watchedToEnd) {
    return AnalyticsEvent{Names::MatchEnd}
        .With(Params::MatchId, matchId)
        .With(Params::Result, result)
        .With(Params::Score, score)
        .With(Params::DurationSec, Text(durationSec))
        .With(Params::WatchedToEnd, Text(watchedToEnd));
}

AnalyticsEvent AvatarChange(const QString& avatarId, bool isPremium) {
    return AnalyticsEvent{Names::AvatarChange}
        .With(Params::AvatarId, avatarId)
        .With(Params::IsPremium, Text(isPremium));
}

// The four free reward events share reward_type and differ only in their name, so a reward type
// can be compared across the stages.
AnalyticsEvent FreeRewardOpen(const QString& rewardType) {
    return AnalyticsEvent{Names::FreeRewardOpen}.With(Params::RewardType, rewardType);
}

AnalyticsEvent FreeRewardEarned(const QString& rewardType) {
    return AnalyticsEvent{Names::FreeRewardEarned}.With(Params::RewardType, rewardType);
}

AnalyticsEvent FreeRewardDismissed(const QString& rewardType) {
    return AnalyticsEvent{Names::FreeRewardDismissed}.With(Params::RewardType, rewardType);
}

AnalyticsEvent FreeRewardClaimed(const QString& rewardType) {
    return AnalyticsEvent{Names::FreeRewardClaimed}.With(Params::RewardType, rewardType);
}

// Fixes the direction to "Source", so that callers can't mistype it; ResourceSink does the same
// for "Sink".
AnalyticsEvent ResourceSource(const QString& currency, Decimal amount, const QString& itemType, const QString& itemId) {
    return ResourceFlow(AnalyticsResourceFlow::Source, currency, amount, itemType, itemId);
}

AnalyticsEvent ResourceSink(const QString& currency, Decimal amount, const QString& itemType, const QString& itemId) {
    return ResourceFlow(AnalyticsResourceFlow::Sink, currency, amount, itemType, itemId);
}

AnalyticsEvent AppLaunch(int version, const QString& networkType) {
    return AnalyticsEvent{Names::AppLaunch}.With(Params::Version, Text(version)).With(Params::NetworkType, networkType);
}

AnalyticsEvent Registration(const QString& method, const QString& status) {
    return AnalyticsEvent{Names::Registration}.With(Params::Method, method).With(Params::Status, status);
}

AnalyticsEvent TutorialStart(const QString& sequenceId) {
    return AnalyticsEvent{Names::TutorialStart}.With(Params::SequenceId, sequenceId);
}

// The step number is sent as given, so whether steps count from 0 or 1 is up to the caller.
AnalyticsEvent TutorialStep(const QString& sequenceId, int stepNumber) {
    return AnalyticsEvent{Names::TutorialStep}
        .With(Params::SequenceId, sequenceId)
        .With(Params::StepNumber, Text(stepNumber));
}

AnalyticsEvent TutorialComplete(const QString& sequenceId) {
    return AnalyticsEvent{Names::TutorialComplete}.With(Params::SequenceId, sequenceId);
}

// The parts "shop" and "open" give the event_id "shop:open". DesignAnalytics::TrackOnce joins its
// parts the same way for its key, so the stored key equals the event_id; change both together.
AnalyticsEvent Design(const QStringList& parts) {
    return AnalyticsEvent{Names::DesignEvent}.With(Params::DesignEventId, parts.join(u':'));
}

// Returns an empty builder, not an event. AnalyticsProfile fills it and hands it to its Send,
// which tracks what Build yields.
ProfileUpdateBuilder Profile() {
    return {};
}

} // namespace AnalyticsEvents
