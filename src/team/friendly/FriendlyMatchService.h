#pragma once

#include "foundation/http/CachedDocument.h"
#include "foundation/services/ServiceLocator.h"
#include "team/friendly/FriendlyRecords.h"
#include "team/friendly/FriendlyStatusDto.h"

#include <QHash>

/// The requests of friendlies: paid extra matches against an opponent of the server's choice.
class FriendlyMatchService final : public IService {
public:
    /// The players who keep the line-up from a friendly, as a FriendlyLineupIncomplete refusal names them; empty when
    /// it names none.
    static QList<FriendlyLineupBlockerDto> ParseBlockers(const HttpResponse& response);

    /// Null while none is held.
    std::shared_ptr<FriendlyStatusDto> CachedStatus(const QString& teamInstanceId) const {
        return _status.Held(teamInstanceId);
    }
    void GetStatus(const QString& teamInstanceId, Callback<FriendlyStatusDto> callback, FailureCallback onFailure,
                   bool forceRefresh = false);

    /// Takes the price from the stored balance.
    void StartFriendly(const QString& teamInstanceId, Callback<FriendlyMatchupDto> callback, FailureCallback onFailure);

    /// Answers at once for a finished friendly that was fetched before.
    void WatchFriendly(const QString& friendlyMatchId, Callback<FriendlyWatchDto> callback, FailureCallback onFailure);

    void GetHistory(const QString& teamInstanceId, Callback<QList<FriendlyHistoryItemDto>> callback,
                    FailureCallback onFailure, int limit = 20);

    void Invalidate() { _status.Invalidate(); }

private:
    CachedDocument<FriendlyStatusDto> _status;
    QHash<QString, FriendlyWatchDto> _watchedCache;
};
