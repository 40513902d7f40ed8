#pragma once

#include "foundation/football/ContextualOfferRequest.h"
#include "offers/service/ContextualOfferRecords.h"
#include "platform/async/SharedTask.h"
#include "platform/core/Strings.h"
#include "shop/service/IContextualOfferService.h"

#include <QHash>
#include <QObject>
#include <QSet>

/// The one client of the contextual offers' requests. It keeps the campaigns for five minutes of the device's clock,
/// the offers that the server has active, and the packages bought in this run, whose offers never come back until the
/// game quits. Every request is optional to the game: none fails out of here, each answers none when it went wrong,
/// and LastFailureCode tells why.
class ContextualOfferService final : public QObject, public IContextualOfferService {
    Q_OBJECT

public:
    static constexpr auto NetworkError = "offer_network_error"_L1;
    static constexpr auto InvalidResponse = "offer_invalid_response"_L1;

    /// The last good configuration; none after a read that failed or was incomplete.
    const std::optional<ContextualOfferConfig>& Config() const { return _config; }
    /// The outcome of the last request that ended, whichever sent it: empty after a readable answer, else the server's
    /// code, NetworkError or InvalidResponse.
    const QString& LastFailureCode() const { return _lastFailureCode; }
    /// The known offers that are active at this moment, in the order in which they came.
    QList<ContextualOfferDto> ActiveOffers() const;

    /// Done at once while the configuration is fresh; else reads it.
    Task<> EnsureConfigAsync();
    /// Joins the read under way, if there is one.
    Task<> RefreshConfigAsync();
    /// Replaces the known offers by the server's, or by none when the read fails; either way tells of the change.
    Task<> RefreshActiveAsync() override;
    /// Sends nothing for a request without a team or a context key, or with a key above 200 characters. Callers of
    /// one offer type and context key share the activation under way. An answer counts only when it is active and for
    /// the type and the team that were asked for; it then takes the place of the known offer of its activation.
    Task<std::optional<ContextualOfferDto>> ActivateAsync(ContextualOfferRequest request);
    /// Sends nothing for a request that names its offer wrongly, or with a key or a surface out of bounds. A refusal
    /// is an answer; a grant without a presentation id is none.
    Task<std::optional<OfferPresentationResponse>> PresentAsync(OfferPresentationRequest request);
    /// Tells of the change even when no known offer had the package. A blank code does nothing.
    void HidePurchased(const QString& packageCode) override;

    /// Valid, within its window by the server's clock once that is known, and of no package bought in this run.
    bool IsActive(const ContextualOfferDto& offer) const;
    /// Sets the server's clock from an answer's time; false, and nothing set, when the answer had none.
    static bool Sync(Instant serverTime);

signals:
    /// The known offers changed: after each read of the active ones, an accepted activation and a hidden package.
    void changed();

private:
    template <class T>
    Task<std::optional<T>> ReadAsync(QString method, QString suffix, QString body = {});
    Task<Done> ReadConfig();
    Task<Done> ReadActive();
    Task<std::optional<ContextualOfferDto>> Activate(ContextualOfferRequest request);

    std::optional<ContextualOfferConfig> _config;
    Instant _configValidUntil;
    std::optional<SharedTask<Done>> _configRefresh;
    std::optional<SharedTask<Done>> _activeRefresh;
    QList<ContextualOfferDto> _offers;
    QSet<QString> _hiddenPackages;
    /// By offer type and context key; each is replaced by the next activation of its key, and stays.
    QHash<QString, SharedTask<std::optional<ContextualOfferDto>>> _activating;
    QString _lastFailureCode;
};
