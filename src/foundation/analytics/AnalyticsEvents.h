/*
 * Declares the functions through which senders make events, so that wire names and parameter keys
 * stay out of the calling code. A call returns an independent AnalyticsEvent to hand to
 * Analytics::Track, or to AnalyticsOnce::Track together with a key. Profile alone returns a
 * builder, whose Build may yield no event. Calling these functions neither sends nor stores
 * anything.
 */
#pragma once

#include "foundation/analytics/AnalyticsEvent.h"
#include "foundation/analytics/AnalyticsVocabulary.h"
#include "foundation/analytics/ProfileUpdateBuilder.h"
#include "foundation/purchases/IapStore.h"

/// The catalogue of events. A null text leaves its parameter out.
namespace AnalyticsEvents {

// The package code follows the store here, but is the second argument of PurchaseInitiated and
// FirstPurchase, whose events carry no store.
AnalyticsEvent PurchaseStarted(const QString& productId, IapStore store, const QString& packageCode);
AnalyticsEvent PurchaseCompleted(const QString& productId, IapStore store, const QString& packageCode,
                                 const QString& orderId, qint64 priceAmount, const QString& currencyCode);
AnalyticsEvent PurchaseFailed(const QString& productId, IapStore store, const QString& packageCode,
                              const QString& reason, const QString& errorCode);
// Takes the same arguments as PurchaseCompleted and differs only in the event's name, so the two
// can be matched by order id.
AnalyticsEvent PurchaseVerified(const QString& productId, IapStore store, const QString& packageCode,
                                const QString& orderId, qint64 priceAmount, const QString& currencyCode);
AnalyticsEvent StoreOpen();
// Pass 0 for priceToman when there is no price to report.
AnalyticsEvent PurchaseInitiated(const QString& productId, const QString& packageCode, const QString& packageType,
                                 qint64 priceToman);
AnalyticsEvent FirstPurchase(const QString& productId, const QString& packageCode);

AnalyticsEvent OfferPopupOpen(const QString& offerType, const QString& offerContext, const QString& packageCode);
/// The types joined by commas.
AnalyticsEvent MarketPlayerOffers(const QString& offerTypes);
// Pass std::nullopt, not 0, for a discount or original price that doesn't exist, as 0 is reported
// like any other value.
AnalyticsEvent OfferCardShown(const QString& offerType, const QString& listingId, const QString& leagueId,
                              std::optional<int> discountPercent, qint64 price, std::optional<qint64> originalPrice);

AnalyticsEvent OnboardingClickStart();
AnalyticsEvent LeagueListView(int leagueCount);
AnalyticsEvent LeagueSelect(const QString& leagueId);
AnalyticsEvent TeamListView(const QString& leagueId, int teamCount);
AnalyticsEvent TeamSelect(const QString& teamId, int starCount, float power);
AnalyticsEvent ContractView(const QString& leagueId, const QString& teamId, int durationDays, const QString& mission,
                            int targetRank);
AnalyticsEvent ContractSigned(const QString& leagueId, const QString& teamId, const QString& mission);

AnalyticsEvent LineupChanged(const QString& formation);
AnalyticsEvent TacticsUpdated(const QString& passingStyle, const QString& playStyle, const QString& tacklingStyle);
AnalyticsEvent PlayerTrainStart(const QString& playerId, const QString& position, const QString& slot,
                                float currentPower);
AnalyticsEvent PlayerTrainComplete(const QString& playerId, float powerGained, float newPower, bool skippedWithPremium);
AnalyticsEvent MatchStart(const QString& matchId, const QString& opponentName, bool isHome);
// AnalyticsMatchResult holds constants for the result.
AnalyticsEvent MatchEnd(const QString& matchId, const QString& result, const QString& score, int durationSec,
                        bool watchedToEnd);

AnalyticsEvent AvatarChange(const QString& avatarId, bool isPremium);
// AnalyticsRewardTypes holds constants for the reward type of this event and the next three.
AnalyticsEvent FreeRewardOpen(const QString& rewardType);
AnalyticsEvent FreeRewardEarned(const QString& rewardType);
AnalyticsEvent FreeRewardDismissed(const QString& rewardType);
AnalyticsEvent FreeRewardClaimed(const QString& rewardType);
// AnalyticsVocabulary.h has constants for the currency and the item type. The item id narrows the
// type down; an empty one repeats it.
AnalyticsEvent ResourceSource(const QString& currency, Decimal amount, const QString& itemType, const QString& itemId);
AnalyticsEvent ResourceSink(const QString& currency, Decimal amount, const QString& itemType, const QString& itemId);

AnalyticsEvent AppLaunch(int version, const QString& networkType);
AnalyticsEvent Registration(const QString& method, const QString& status);
AnalyticsEvent TutorialStart(const QString& sequenceId);
AnalyticsEvent TutorialStep(const QString& sequenceId, int stepNumber);
AnalyticsEvent TutorialComplete(const QString& sequenceId);
// For an event that is sent once per installation, pass the same parts to
// DesignAnalytics::TrackOnce instead.
AnalyticsEvent Design(const QStringList& parts);

ProfileUpdateBuilder Profile();

} // namespace AnalyticsEvents
