#pragma once

#include "platform/async/Completion.h"

#include <memory>

/// Lets one flow at a time through a stretch that awaits; the others follow in the order in which they came.
class AsyncLock {
public:
    struct Release {
        void operator()(AsyncLock* lock) const;
    };
    using Holder = std::unique_ptr<AsyncLock, Release>;

    /// The lock is held until the holder goes out of scope.
    [[nodiscard]] Task<Holder> Acquire();

private:
    QList<Completion<>> _turns;
};
