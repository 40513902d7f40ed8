#pragma once

#include "account/push/PushRegistrationRecords.h"

/// How the push registration reads the server's answers and paces its retries.
namespace PushRegistrationRules {

inline const QString NotCurrent = u"not_current"_s;
inline const QString Missing = u"missing"_s;
inline const QString Bound = u"bound"_s;
inline const QString RefreshRequired = u"refresh_required"_s;
inline const QString Quarantined = u"quarantined"_s;
inline const QString BindingChanged = u"PUSH_BINDING_CHANGED"_s;

/// Failed passes in a row after which no pass starts until something resets the count.
constexpr int MaxAttempts = 3;
constexpr TimeSpan PassPatience = 30s;
constexpr TimeSpan CallbackPatience = 30s;
constexpr TimeSpan OperationLifetime = 23h;
/// No status request comes sooner after the last one.
constexpr TimeSpan StatusSpacing = 60s;
/// The least pause after a conflict or an expired claim.
constexpr TimeSpan RefusalPause = 2s;
constexpr double StatusSeconds = 300;
constexpr double StatusSpread = 30;

/// 2, 5 and then 15 s for the first, second and each later failure.
TimeSpan RetryDelay(int attempts);
/// The time that the answer's "Retry-After" asks for, in seconds or as a date; `now` when it asks for none.
Instant RetryAfterOf(const HttpResponse& answer, Instant now);

/// Throws "Invalid push status response." unless the answer holds a status of one of the five states, with a binding
/// where the state needs one, and a recovery command that can be acted on.
PushRegistrationStatus ParseStatus(const HttpResponse& answer);
/// Throws "Invalid push claim response." unless the answer names a valid claim id.
ClaimReply ParseClaim(const HttpResponse& answer);
/// The code of a refusal's error body; empty when it has none.
QString ErrorCode(const HttpResponse& answer);

/// The completion of the journal's recovery is acknowledged in the status.
bool IsAcknowledged(const PushRegistrationStatus& status, const PushRecoveryJournal& journal);
/// The status still carries the command that opened the journal.
bool Matches(const PushRegistrationStatus& status, const PushRecoveryJournal& journal);

} // namespace PushRegistrationRules
