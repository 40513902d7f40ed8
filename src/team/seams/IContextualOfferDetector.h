#pragma once

#include "foundation/services/ServiceLocator.h"
#include "platform/async/Task.h"

#include <QStringList>

struct FriendlyWatchDto;
struct TeamManagementPageDto;

/// Is told of the moments at which an offer might help the coach. It may not be registered, and nobody waits for it.
class IContextualOfferDetector : public IService {
public:
    virtual Task<> RefreshAndPresentAsync(std::shared_ptr<TeamManagementPageDto> hub) = 0;

    /// After a league match with injuries was watched to its end.
    virtual Task<> OnLeagueInjuryAsync(QString team, QString matchId, QStringList playerIds) = 0;
    virtual Task<> OnFriendlyResultAsync(FriendlyWatchDto watch) = 0;
};
