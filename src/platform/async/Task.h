#pragma once

#include <QCoroTask>

#include <exception>
#include <stop_token>

/// An eager coroutine on the main thread, for one awaiter. It takes its arguments by value and is never a capturing
/// lambda. Mind that `co_return` moves from what it is given, even from a member: return a copy.
template <class T = void>
using Task = QCoro::Task<T>;

using CancellationToken = std::stop_token;

/// Unwinds a flow whose token was cancelled, as all are when the game quits. It is not a failure and is never logged.
/// It is no std::exception, so that handlers of real failures let it pass.
struct OperationCanceled {};

void ThrowIfCancelled(const CancellationToken& token);

/// Lets a task run on its own, and logs its failure.
void Start(Task<> task);
