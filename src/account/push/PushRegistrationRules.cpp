/*
 * Turns the HTTP answers to push registration requests into checked records, times and error
 * codes, and compares a status with the recovery journal. The body readers share ReadBody, which
 * folds malformed JSON into an empty optional, so each of them decides for itself what that means:
 * ParseStatus and ParseClaim throw, ErrorCode returns an empty string. No state is kept between
 * calls, and the current time is passed in.
 */
#include "account/push/PushRegistrationRules.h"

#include "platform/json/Json.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace PushRegistrationRules {
namespace {

constexpr int RetrySeconds[] = {2, 5, 15};
/// Far enough for any server's wish, and near enough not to overflow an instant.
constexpr double LongestRetryAfterSeconds = 365.0 * 24 * 3600;

// Catches only JsonError; any other exception passes through to the caller.
template <class T>
std::optional<T> ReadBody(const QByteArray& body) {
    try {
        return Json::Parse<std::optional<T>>(QString::fromUtf8(body));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace

// Attempts count from 1, and the index is held inside the table: 1 gives 2 s, 4 gives index 3,
// held to 2, so 15 s, and 0 or less gives 2 s.
TimeSpan RetryDelay(int attempts) {
    return std::chrono::seconds(RetrySeconds[std::clamp(attempts - 1, 0, int(std::size(RetrySeconds)) - 1)]);
}

Instant RetryAfterOf(const HttpResponse& answer, Instant now) {
    if (!answer.RetryAfter) {
        return now;
    }
    bool isNumber = false;
    const double seconds = answer.RetryAfter->trimmed().toDouble(&isNumber);
    if (isNumber && std::isfinite(seconds)) {
        return now + FromSeconds(std::clamp(seconds, 0.0, LongestRetryAfterSeconds));
    }
    // A date already past, or text that is no date, gives `now`, so the result never lies before
    // it.
    return std::max(now, Instant::Parse(answer.RetryAfter->trimmed()).value_or(now));
}

PushRegistrationStatus ParseStatus(const HttpResponse& answer) {
    static const QStringList states{NotCurrent, Missing, Bound, RefreshRequired, Quarantined};
    const std::optional<PushRegistrationStatus> status = ReadBody<PushRegistrationStatus>(answer.Data);
    // Only a missing or not current registration may lack a binding; the other three states need a
    // valid id and a generation of at least 1. A recovery is optional in each state, but once
    // present it needs a valid id and a set `notBefore`.
    const bool isValid =
        status && states.contains(status->state) &&
        (status->state == Missing || status->state == NotCurrent ||
         (IsValidId(status->bindingId) && status->generation > 0)) &&
        (!status->recovery || (IsValidId(status->recovery->id) && status->recovery->notBefore != Instant()));
    if (!isValid) {
        throw std::runtime_error("Invalid push status response.");
    }
    return *status;
}

ClaimReply ParseClaim(const HttpResponse& answer) {
    const std::optional<ClaimReply> claim = ReadBody<ClaimReply>(answer.Data);
    if (!claim || !IsValidId(claim->claimId)) {
        throw std::runtime_error("Invalid push claim response.");
    }
    return *claim;
}

QString ErrorCode(const HttpResponse& answer) {
    // The error message is read first, and the raw body only when that message is empty.
    const QByteArray text = answer.ErrorMessage.isEmpty() ? answer.Data : answer.ErrorMessage.toUtf8();
    const std::optional<ErrorReply> error = ReadBody<ErrorReply>(text);
    return error ? error->code : QString();
}

bool IsAcknowledged(const PushRegistrationStatus& status, const PushRecoveryJournal& journal) {
    // The generation must have moved on: a journal opened at 4 is acknowledged at 5, not at 4. As
    // Matches demands equal generations, the two never both hold for one status and journal.
    return status.bindingId == journal.BindingId && status.generation > journal.Generation &&
           status.lastCompletedRecoveryId == journal.RecoveryId;
}

bool Matches(const PushRegistrationStatus& status, const PushRecoveryJournal& journal) {
    return status.state == RefreshRequired && status.bindingId == journal.BindingId &&
           status.generation == journal.Generation && status.recovery && status.recovery->id == journal.RecoveryId;
}

} // namespace PushRegistrationRules
