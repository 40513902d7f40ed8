/*
 * Keeps the line as a list whose front entry is the holder: Acquire joins at the back, and Leave
 * completes the next front entry to pass the lock on.
 */
#include "platform/async/AsyncLock.h"

void AsyncLock::Release::operator()(AsyncLock* lock) const {
    lock->Leave(lock->_turns.begin());
}

Task<AsyncLock::Holder> AsyncLock::Acquire(CancellationToken token) {
    ThrowIfCancelled(token);
    const Turn turn = _turns.emplace(_turns.end());
    if (turn != _turns.begin()) {
        try {
            co_await turn->Wait(token);
        } catch (const OperationCanceled&) {
            // Also when the lock came at the moment of the cancellation.
            Leave(turn);
            throw;
        }
    }
    co_return Holder(this);
}

void AsyncLock::Leave(Turn turn) {
    // Compared before the erase, which invalidates the iterator.
    const bool wasHolding = turn == _turns.begin();
    _turns.erase(turn);
    if (wasHolding && !_turns.empty()) {
        _turns.front().Complete();
    }
}
