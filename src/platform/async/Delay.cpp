/*
 * Turns a one-shot timer into an awaitable task; unwinding on cancellation destroys the timer with
 * the coroutine's frame.
 */
#include "platform/async/Delay.h"

#include "platform/async/Completion.h"
#include "platform/time/Timer.h"

Task<> Delay(TimeSpan duration, CancellationToken token) {
    const Completion<> elapsed;
    Timer timer;
    timer.Once(duration, [elapsed] { elapsed.Complete(); });
    co_await elapsed.Wait(token);
}
