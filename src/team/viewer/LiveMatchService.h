#pragma once

#include "foundation/http/Api.h"
#include "foundation/services/ServiceLocator.h"
#include "team/viewer/MatchWatchDto.h"

#include <QHash>

/// Fetches the reports of league matches.
class LiveMatchService final : public IService {
public:
    /// Answers at once for a finished match that was fetched before. A report with events has both its teams.
    void WatchMatch(const QString& matchId, Callback<MatchWatchDto> callback, FailureCallback onFailure);

private:
    QHash<QString, MatchWatchDto> _finishedCache;
};
