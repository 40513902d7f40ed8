#pragma once

#include "foundation/services/ServiceLocator.h"
#include "platform/core/Action.h"

#include <QString>

/// The coaches' profile pages, which the account shows: the chat opens one from a coach's name or picture. While
/// nothing fills it, those taps open nothing.
class IProfilePages : public IService {
public:
    /// Reads the page of a coach, the signed-in coach's own when `own`. `received` gets what shows the page above the
    /// chat; `failed` the account's own words, which the chat doesn't show.
    virtual void Read(const QString& playerId, bool own, Action<Action<>> received, Action<QString> failed) = 0;
};
