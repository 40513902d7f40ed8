#pragma once

#include "platform/async/Completion.h"

#include <list>
#include <memory>

/// Lets one flow at a time through a stretch that awaits; the others follow in the order in which they came.
class AsyncLock {
public:
    struct Release {
        void operator()(AsyncLock* lock) const;
    };
    using Holder = std::unique_ptr<AsyncLock, Release>;

    /// The lock is held until the holder goes out of scope. A flow whose token is cancelled while it waits leaves the
    /// line with OperationCanceled.
    [[nodiscard]] Task<Holder> Acquire(CancellationToken token = {});

private:
    using Turn = std::list<Completion<>>::iterator;

    /// Takes a turn out of the line; the holder's passes the lock on.
    void Leave(Turn turn);

    std::list<Completion<>> _turns;
};
