/*
 * Sends the contextual offers' requests and keeps what their answers leave behind. Public calls
 * check their input and join a request already under way where sharing is possible; the private
 * readers go through ReadAsync, which turns failures into an empty answer and a failure code.
 * Answers first set the server's clock through Sync and are only then judged, because IsActive
 * depends on that clock. Changes to the known offers are announced by changed().
 */
#include "offers/service/ContextualOfferService.h"

#include "foundation/http/Api.h"
#include "foundation/http/ServerClock.h"
#include "platform/time/Clock.h"

namespace {

const QString Root = u"/api/v1/player/contextual-offers"_s;
const QString FailedText = u"[ContextualOfferService] Optional offer request failed: "_s;
/// Never shown: an offer that can't be had is no news to the player.
const QString Fallback = u"خطا در دریافت پیشنهاد"_s;

constexpr TimeSpan ConfigLifetime = 5min;
constexpr qsizetype MaxContextKey = 200;
constexpr qsizetype MaxIdempotencyKey = 128;

// The other id must be absent, not merely empty: a contextual offer with activation "a1" and an
// empty but present package id is refused.
bool NamesOneOffer(const OfferPresentationRequest& request) {
    const auto given = [](const std::optional<QString>& id) { return id && !id->isEmpty(); };
    if (request.offerSource == u"contextual_offer") {
        return given(request.activationId) && !request.shopPackageId;
    }
    if (request.offerSource == u"limited_offer") {
        return given(request.shopPackageId) && !request.activationId;
    }
    return false;
}

bool IsPresentable(const OfferPresentationRequest& request) {
    return NamesOneOffer(request) && !request.idempotencyKey.isEmpty() &&
           request.idempotencyKey.size() <= MaxIdempotencyKey &&
           (request.surface == u"popup" || request.surface == u"local_notification_schedule");
}

} // namespace

QList<ContextualOfferDto> ContextualOfferService::ActiveOffers() const {
    QList<ContextualOfferDto> active;
    // Filtered at each call, because a known offer can run out between two reads. The stored list
    // keeps it until it is next replaced.
    std::ranges::copy_if(_offers, std::back_inserter(active),
                         [this](const ContextualOfferDto& offer) { return IsActive(offer); });
    return active;
}

Task<> ContextualOfferService::EnsureConfigAsync() {
    // The limit itself counts as stale: a configuration read at 12:00 is used until just before
    // 12:05. After a failed read there is none, so the next call tries again.
    if (!_config || Clock::UtcNow() >= _configValidUntil) {
        co_await RefreshConfigAsync();
    }
}

Task<> ContextualOfferService::RefreshConfigAsync() {
    if (!_configRefresh || _configRefresh->IsCompleted()) {
        _configRefresh.emplace(ReadConfig());
    }
    // A copy is awaited, because the member may be replaced by a newer read before this caller
    // resumes.
    const SharedTask<Done> refresh = *_configRefresh;
    co_await refresh.Wait();
}

Task<> ContextualOfferService::RefreshActiveAsync() {
    // A finished read is not reused, so each call made when none is running asks the server anew.
    if (!_activeRefresh || _activeRefresh->IsCompleted()) {
        _activeRefresh.emplace(ReadActive());
    }
    const SharedTask<Done> refresh = *_activeRefresh;
    co_await refresh.Wait();
}

Task<std::optional<ContextualOfferDto>> ContextualOfferService::ActivateAsync(ContextualOfferRequest request) {
    if (request.teamInstanceId.isEmpty() || request.contextKey.isEmpty() || request.contextKey.size() > MaxContextKey) {
        co_return std::nullopt;
    }
    // Built before the request is moved into the activation. The type "x" with the context "7"
    // gives "x:7".
    const QString key = request.eventKey + u':' + request.contextKey;
    auto running = _activating.find(key);
    if (running == _activating.end() || running->IsCompleted()) {
        running = _activating.insert(key, SharedTask(Activate(std::move(request))));
    }
    // Copied out of the hash, since an insertion for another key during the wait can invalidate
    // the iterator.
    const SharedTask<std::optional<ContextualOfferDto>> activation = *running;
    co_return co_await activation.Wait();
}

Task<std::optional<OfferPresentationResponse>> ContextualOfferService::PresentAsync(OfferPresentationRequest request) {
    if (!IsPresentable(request)) {
        co_return std::nullopt;
    }
    std::optional<OfferPresentationResponse> answer =
        co_await ReadAsync<OfferPresentationResponse>(u"POST"_s, u"/presentations"_s, Json::Serialize(request));
    // Sync comes first, so even an answer that is then dropped sets the clock. A refusal with an
    // empty id stays an answer, while a grant with an empty id becomes none.
    if (answer && (!Sync(answer->serverTime) || (answer->allowed && answer->presentationId.isEmpty()))) {
        answer.reset();
    }
    co_return answer;
}

void ContextualOfferService::HidePurchased(const QString& packageCode) {
    if (packageCode.isEmpty()) {
        return;
    }
    // Remembered as well as removed, because a later read may still list the package, and IsActive
    // then filters it out.
    _hiddenPackages.insert(packageCode);
    _offers.removeIf([&packageCode](const ContextualOfferDto& offer) { return offer.packageCode == packageCode; });
    emit changed();
}

bool ContextualOfferService::IsActive(const ContextualOfferDto& offer) const {
    const Instant now = ServerClock::UtcNow();
    // The start belongs to the window and the end does not: an offer from 10:00 to 11:00 is active
    // at 10:00 but no longer at 11:00. One without a package code can't be hidden by a purchase.
    return offer.IsValid() && ServerClock::IsSynced() && offer.startedAt <= now && now < offer.expiresAt &&
           (offer.packageCode.isEmpty() || !_hiddenPackages.contains(offer.packageCode));
}

bool ContextualOfferService::Sync(Instant serverTime) {
    // A default instant stands for a missing time, and passing it on would set the clock to a
    // meaningless moment.
    if (serverTime == Instant()) {
        return false;
    }
    ServerClock::Sync(serverTime);
    return true;
}

template <class T>
Task<std::optional<T>> ContextualOfferService::ReadAsync(QString method, QString suffix, QString body) {
    std::optional<T> answer;
    QString reason;
    try {
        HttpResponse response = co_await Api::Exchange({method, Root + suffix, Fallback, std::move(body)});
        answer = co_await ServiceLocator::Find<HttpManager>().ReadAsync(std::move(response.Data),
                                                                        &Json::Parse<std::optional<T>>);
        // A body that parses to null is readable but holds no answer, so it counts as an invalid
        // response.
        _lastFailureCode = answer ? QString() : QString(InvalidResponse);
        reason = _lastFailureCode;
    } catch (const ApiError& error) {
        const QString& code = error.Failure().code;
        // An error without a code of the server is taken for a network error, the one failure that
        // makes the offers' queue repeat a presentation request.
        _lastFailureCode = code.isEmpty() ? QString(NetworkError) : code;
        reason = _lastFailureCode;
    } catch (const std::exception& exception) {
        _lastFailureCode = NetworkError;
        reason = QString::fromUtf8(exception.what());
    }
    if (!reason.isEmpty()) {
        Log::Warning(FailedText + method + u' ' + suffix + u": "_s + reason);
    }
    co_return answer;
}

Task<Done> ContextualOfferService::ReadConfig() {
    _config = co_await ReadAsync<ContextualOfferConfig>(u"GET"_s, u"/config"_s);
    if (_config && (!_config->campaigns || !Sync(_config->serverTime))) {
        _config.reset();
        // Set only when the read itself succeeded but was incomplete, so that the code of a real
        // failure is not overwritten.
        if (_lastFailureCode.isEmpty()) {
            _lastFailureCode = InvalidResponse;
        }
    }
    _configValidUntil = _config ? Clock::UtcNow() + ConfigLifetime : Instant();
    co_return Done{};
}

Task<Done> ContextualOfferService::ReadActive() {
    const std::optional<ContextualOffersResponse> answer =
        co_await ReadAsync<ContextualOffersResponse>(u"GET"_s, u"/active"_s);
    // Emptied only after the answer has come, so the earlier offers stay available during the
    // read.
    _offers.clear();
    // The clock must be set before the filter runs: on the first read IsActive would otherwise
    // reject each offer for want of a synced clock.
    if (answer && Sync(answer->serverTime)) {
        std::ranges::copy_if(answer->offers, std::back_inserter(_offers),
                             [this](const ContextualOfferDto& offer) { return IsActive(offer); });
    } else if (_lastFailureCode.isEmpty()) {
        _lastFailureCode = InvalidResponse;
    }
    emit changed();
    co_return Done{};
}

Task<std::optional<ContextualOfferDto>> ContextualOfferService::Activate(ContextualOfferRequest request) {
    std::optional<ContextualOfferDto> offer =
        co_await ReadAsync<ContextualOfferDto>(u"POST"_s, u"/activate"_s, Json::Serialize(request));
    // The order matters: the clock is set before IsActive uses it, and IsActive has tested
    // validity before the context is dereferenced. The request was serialized, not moved, so it
    // can still be compared.
    if (!offer || !Sync(offer->serverTime) || !IsActive(*offer) || offer->offerType != request.eventKey ||
        offer->context->teamInstanceId != request.teamInstanceId) {
        co_return std::nullopt;
    }
    // Removing before appending keeps one entry per activation and moves a renewed one to the end
    // of the list.
    _offers.removeIf([&offer](const ContextualOfferDto& known) { return known.activationId == offer->activationId; });
    _offers.append(*offer);
    emit changed();
    co_return offer;
}
