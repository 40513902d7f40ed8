/*
 * Tests the coroutine tools: started flows, completions, delays, the lock, the worker pool and
 * guarded callbacks. Small helper flows note what they got or held, and `Start` lets them run on
 * their own while `Outcome` keeps a flow's result or exception for a check. Delays follow the
 * test's clock, but the worker tests use real threads and wait in real time. Several flows hold
 * pointers to a test's locals, so those tests end the flows with `CancelFlows` before the locals
 * go.
 */
#include "platform/async/AsyncLock.h"
#include "platform/async/Delay.h"
#include "platform/async/WorkerPool.h"
#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"
#include "support/Outcome.h"
#include "support/PlatformTest.h"

#include <QThread>

#include <atomic>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using AsyncTest = PlatformTest;

// Adds an entry when a value arrives; an exception passes through and adds none. `notes` has to
// outlive the flow.
Task<> Note(Task<QString> text, QStringList* notes) {
    notes->append(co_await text);
}

Task<> FailAfter(TimeSpan delay) {
    co_await Delay(delay);
    throw std::runtime_error("late failure");
}

Task<bool> Sleep(TimeSpan delay, CancellationToken token) {
    co_await Delay(delay, token);
    co_return true;
}

// `holder` lives in the coroutine's frame, so the lock is released when the flow ends, be it by
// finishing, failing or being cancelled. The name and token are taken by value, to stay valid
// while the flow is suspended.
Task<> HoldForASecond(AsyncLock* lock, QString name, QStringList* holders, CancellationToken token = {}) {
    const AsyncLock::Holder holder = co_await lock->Acquire(token);
    holders->append(name);
    co_await (name == u"fails" ? FailAfter(1s) : Delay(1s));
}

TEST_F(AsyncTest, AStartedTaskLogsItsFailureButNotItsCancellation) {
    Start(FailAfter(1s));
    Start(FailAfter(2s));
    clock.Advance(1s);
    // The first flow has failed at one second, and the second is cancelled with a second still to
    // go. Hence the single error in the log.
    application.CancelFlows();
    clock.Advance(1s);
    EXPECT_THAT(log.errors, ElementsAre(u"runtime_error: late failure"_s));
}

TEST_F(AsyncTest, EveryAwaiterOfACompletionGetsTheFirstResultWhole) {
    QStringList notes;
    const Completion<QString> completion;
    Start(Note(completion.Wait(), &notes));
    Start(Note(completion.Wait(), &notes));
    EXPECT_THAT(notes, IsEmpty());

    completion.Complete(u"first"_s);
    // A completion keeps its first result, and the second call changes nothing. An awaiter that
    // comes later still gets "first".
    completion.Complete(u"second"_s);
    Start(Note(completion.Wait(), &notes));
    EXPECT_THAT(notes, ElementsAre(u"first"_s, u"first"_s, u"first"_s));
}

TEST_F(AsyncTest, CancellingOneAwaiterLeavesTheOthersWaiting) {
    const Completion<int> completion;
    std::stop_source source;
    const Outcome cancelled = completion.Wait(source.get_token());
    const Outcome patient = completion.Wait();

    source.request_stop();
    EXPECT_THROW(cancelled.Get(), OperationCanceled);
    completion.Complete(7);
    EXPECT_EQ(patient.Get(), 7);
    // The completion already holds 7, yet a token that has been stopped takes precedence over the
    // result.
    EXPECT_THROW(Outcome(completion.Wait(source.get_token())).Get(), OperationCanceled);
}

TEST_F(AsyncTest, QuittingAlsoUnwindsAFlowThatHasATokenOfItsOwn) {
    const std::stop_source source;
    const Outcome sleep = Sleep(1h, source.get_token());
    // The flow's own `source` is never stopped, so the cancellation can come from the application
    // alone.
    application.CancelFlows();
    ASSERT_TRUE(sleep.IsReady());
    EXPECT_THROW(sleep.Get(), OperationCanceled);
}

TEST_F(AsyncTest, TheLockIsPassedOnInOrderEvenByAHolderThatFails) {
    AsyncLock lock;
    QStringList holders;
    for (const QString& name : {u"first"_s, u"fails"_s, u"third"_s, u"fourth"_s, u"never"_s}) {
        Start(HoldForASecond(&lock, name, &holders));
    }
    clock.Advance(999ms);
    EXPECT_THAT(holders, ElementsAre(u"first"_s));
    // 999 and 2001 milliseconds make three seconds, with the lock handed on at each full second.
    // The fourth flow has just got it, and "never" would have to wait for the fourth.
    clock.Advance(2001ms);
    // Ends the fourth flow while it holds the lock; "never" must not get its turn as that flow
    // unwinds.
    application.CancelFlows();
    EXPECT_THAT(holders, ElementsAre(u"first"_s, u"fails"_s, u"third"_s, u"fourth"_s));
}

TEST_F(AsyncTest, AFlowCancelledInTheLineForTheLockLeavesIt) {
    AsyncLock lock;
    QStringList holders;
    std::stop_source waiting;
    std::stop_source cancelledBefore;
    cancelledBefore.request_stop();
    Start(HoldForASecond(&lock, u"first"_s, &holders));
    Start(HoldForASecond(&lock, u"cancelled while waiting"_s, &holders, waiting.get_token()));
    Start(HoldForASecond(&lock, u"cancelled before"_s, &holders, cancelledBefore.get_token()));
    Start(HoldForASecond(&lock, u"fourth"_s, &holders));
    waiting.request_stop();
    clock.Advance(1s);
    EXPECT_THAT(holders, ElementsAre(u"first"_s, u"fourth"_s));
    // The fourth flow is done after this second. The lock is free again, so "later" gets it
    // without a wait.
    clock.Advance(1s);
    Start(HoldForASecond(&lock, u"later"_s, &holders));
    EXPECT_THAT(holders, ElementsAre(u"first"_s, u"fourth"_s, u"later"_s));
    application.CancelFlows();
}

/// Where a flow runs on after a worker's outcome.
Task<QThread*> ThreadAfter(Task<int> work) {
    co_await work;
    co_return QThread::currentThread();
}

TEST_F(AsyncTest, AWorkersValueOrExceptionComesBackToTheMainThread) {
    WorkerPool pool(1);
    const Outcome<QThread*> worker(pool.Run([] { return QThread::currentThread(); }));
    const Outcome<QThread*> after(ThreadAfter(pool.Run([] { return 1; })));
    const Outcome<int> failure(pool.Run([]() -> int { throw std::runtime_error("unreadable"); }));
    // The main thread has not yet gone back to its events, so the result can't have been
    // delivered, however quick the worker was.
    EXPECT_FALSE(worker.IsReady());
    EXPECT_NE(worker.Get(), QThread::currentThread());
    EXPECT_EQ(after.Get(), QThread::currentThread());
    EXPECT_THROW(failure.Get(), std::runtime_error);
}

TEST_F(AsyncTest, QuittingUnwindsTheFlowsThatAwaitWorkersAndTheirLateOutcomesReachNobody) {
    // Holds the worker back until the flows have been cancelled. It is atomic because the main
    // thread writes it while a worker reads it.
    std::atomic<bool> isReleased = false;
    std::atomic<int> finished = 0;
    auto pool = std::make_unique<WorkerPool>(1);
    const auto work = [&] {
        while (!isReleased) {
            QThread::msleep(1);
        }
        return ++finished;
    };
    auto owner = std::make_unique<QStringList>();
    Start(Note(pool->Run([work] { return QString::number(work()); }), owner.get()));
    const Outcome<int> queued(pool->Run(work));

    application.CancelFlows();
    EXPECT_THROW(queued.Get(), OperationCanceled);
    // The cancelled flow had a pointer to this list. Were a late outcome to resume that flow, it
    // would write to freed memory.
    owner.reset();
    isReleased = true;
    // Cancelling the flows does not withdraw their work: the running job and the queued one both
    // finish.
    EXPECT_TRUE(WaitUntil([&] { return finished == 2; }));
    ProcessEvents();
    pool.reset();
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST(Callbacks, AnEmptyOrOrphanedOneDoesNothing) {
    Action<int>()(1);

    int sum = 0;
    auto owner = std::make_unique<QObject>();
    const Action<int> add = WhileAlive(owner.get(), [&sum](int value) { sum += value; });
    add(1);
    owner.reset();
    // The owner is gone, so 10 is not added and the sum stays 1.
    add(10);
    EXPECT_EQ(sum, 1);
}

} // namespace
