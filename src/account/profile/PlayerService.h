#pragma once

#include "account/profile/PlayerRecords.h"
#include "foundation/http/Api.h"

/// The coach's profile pages, his own and the others', and the change of his display name. It keeps nothing: every
/// call is a request of its own. An answer of null reaches the callback as none.
class PlayerService : public IService {
public:
    void GetMyPlayerProfilePage(Callback<std::optional<PlayerProfilePageDto>> callback, FailureCallback onFailure);
    void GetOtherPlayerProfilePage(const QString& playerId, Callback<std::optional<PlayerProfilePageDto>> callback,
                                   FailureCallback onFailure);
    void GetDisplayNameChangePolicy(Callback<std::optional<DisplayNameChangePolicyDto>> callback,
                                    FailureCallback onFailure);
    /// Sends the name exactly as given: trimming and limits are the caller's.
    void ChangeDisplayName(const QString& displayName, Callback<std::optional<ChangeDisplayNameResultDto>> callback,
                           FailureCallback onFailure);
};
