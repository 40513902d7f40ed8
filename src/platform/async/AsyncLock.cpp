#include "platform/async/AsyncLock.h"

void AsyncLock::Release::operator()(AsyncLock* lock) const {
    lock->_turns.removeFirst();
    if (!lock->_turns.isEmpty()) {
        lock->_turns.first().Complete();
    }
}

Task<AsyncLock::Holder> AsyncLock::Acquire() {
    const Completion<> turn;
    _turns.append(turn);
    if (_turns.size() > 1) {
        co_await turn.Wait();
    }
    co_return Holder(this);
}
