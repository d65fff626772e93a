/*
 * Pins down when tasks run, pause, end and are released. The coroutines of the fixture append
 * marks to `trace`, and the tests start them in `scope`, move `loop` on by hand and compare the
 * marks, so the order of letters is the order of execution. The last test checks that an exception
 * thrown in a method called from QML stays within that call.
 */
#include "platform/FrameLoop.h"
#include "platform/Guarded.h"
#include "platform/TaskScope.h"
#include "support/LogCapture.h"

#include <QQmlEngine>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace tarnix {

class Thrower : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void Fail() { throw std::runtime_error("no such table"); }
};

namespace {

using namespace std::chrono_literals;

class TaskTest : public testing::Test {
protected:
    // Shows in `trace` when the task began and when its pause let it go on.
    Task<> Note(char before, Pause pause, char after)
    {
        trace += before;
        co_await pause;
        trace += after;
    }

    Task<> Steps(char mark, int count)
    {
        // The guard lives in the coroutine's frame, so the dot appears when the task completes and
        // also when it is stopped and its frame destroyed.
        const auto released = qScopeGuard([this] { trace += '.'; });
        for (int step = 0; step < count; ++step) {
            trace += mark;
            co_await NextStep();
        }
    }

    // Without `wait` it finishes without ever pausing; with `fail` it throws, after the pause if
    // there is one.
    static Task<int> Answer(bool wait, bool fail)
    {
        if (wait) {
            co_await NextFrame();
        }
        if (fail) {
            throw std::runtime_error("broken");
        }
        co_return 1;
    }

    static Task<> Sum(int& sum, int count, bool wait, bool fail)
    {
        for (int i = 0; i < count; ++i) {
            sum += co_await Answer(wait, fail);
        }
    }

    static Task<> Await(Task<> inner) { co_await inner; }

    Task<> Join(TaskHandle other)
    {
        const bool completed = co_await other.Finished();
        trace += completed ? "completed" : "cut short";
    }

    // The guards in `Steps` still write to `trace` when the scope stops its tasks, so `trace` and
    // `loop` are declared before the scope and outlive it.
    std::string trace;
    FrameLoop loop {FrameLoop::FrozenClock()};
    TaskScope scope {loop};
};

TEST_F(TaskTest, FirstStepRunsAtOnceAndPausesResumeInTheOrderOfScheduling)
{
    scope.Start(Note('a', EndOfFrame(), 'A'));
    scope.Start(Note('b', NextStep(), 'B'));
    scope.Start(Note('c', NextFrame(), 'C'));
    scope.Start(Note('d', Wait(1s), 'D'));
    scope.Start(Note('e', NextFrame(), 'E'));
    scope.Start(Note('f', Wait(1s), 'F'));
    EXPECT_EQ(std::exchange(trace, {}), "abcdef");
    loop.Skip(999ms);
    // One frame resumes the `NextFrame` tasks in the order they were started, then the `NextStep`
    // one, then the `EndOfFrame` one. The waits are 1 ms short.
    EXPECT_EQ(std::exchange(trace, {}), "CEBA");
    loop.Skip(1ms);
    EXPECT_EQ(trace, "DF");
    EXPECT_FALSE(scope.IsBusy());
}

TEST_F(TaskTest, StepWiseTasksTakeTurnsAndAnEndlessOneDoesNotHoldTheFrame)
{
    scope.Start(Steps('a', 3));
    scope.Start(Steps('b', 2));
    ASSERT_TRUE(loop.RunUntil([&] { return !scope.IsBusy(); }));
    // b finds its loop finished one turn before a does, so the first dot is b's.
    EXPECT_EQ(trace, "ababa..");

    scope.Start(Steps('c', INT_MAX));
    // The task asks for another step each time it runs, yet the frame has to return.
    loop.RunFrame();
    EXPECT_TRUE(scope.IsBusy());
}

TEST_F(TaskTest, StoppingOrLosingTheOwnerReleasesTheWholeChain)
{
    // Each chain gets as far as its first mark. Stopping the outer task must also destroy the
    // inner one, whose dot proves it.
    scope.Start(Await(Steps('a', 9))).Stop();
    {
        TaskScope owner(loop);
        owner.Start(Await(Steps('b', 9)));
    }
    loop.Skip(1s);
    EXPECT_EQ(trace, "a.b.");
}

TEST_F(TaskTest, ATaskThatStopsItselfRunsOnToItsNextPause)
{
    // The references are parameters because those are kept in the coroutine's frame, while
    // captures would stay in the lambda object.
    const auto stopping = [](TaskScope& scope, std::string& trace) -> Task<> {
        scope.StopAll();
        trace += "before";
        co_await NextStep();
        trace += "after";
    };
    EXPECT_FALSE(scope.Start(stopping(scope, trace)).IsRunning());
    loop.Skip(1s);
    EXPECT_EQ(trace, "before");
}

TEST_F(TaskTest, AwaitedTasksHandOverResultsWithoutGrowingTheStack)
{
    int sum = 0;
    EXPECT_TRUE(loop.Run(Sum(sum, 3, true, false)));
    // These answers are ready at once. If each one resumed its caller through a nested call,
    // 200,000 rounds would exhaust the stack.
    EXPECT_TRUE(loop.Run(Sum(sum, 200'000, false, false)));
    EXPECT_EQ(sum, 200'003);
}

TEST_F(TaskTest, AnExceptionEndsItsTaskAloneAndIsLogged)
{
    const LogCapture log;
    int sum = 0;
    // The exception passes from `Answer` into `Sum` and ends it in the first round, so one line is
    // logged although the count is 2.
    const TaskHandle failing = scope.Start(Sum(sum, 2, true, true));
    scope.Start(Note('a', NextFrame(), 'A'));
    loop.RunFrame();
    EXPECT_TRUE(failing.HasFailed());
    EXPECT_EQ(trace, "aA");
    EXPECT_EQ(log.Lines(), QStringList {"A task failed: broken"});
}

TEST_F(TaskTest, JoiningTellsACompletedTaskFromAStoppedOneAndDiesWithTheOwner)
{
    scope.Start(Join(scope.Start(Note('a', Wait(1s), 'A'))));
    loop.Skip(1s);
    EXPECT_EQ(std::exchange(trace, {}), "aAcompleted");

    const TaskHandle stopped = scope.Start(Note('b', Wait(1s), 'B'));
    scope.Start(Join(stopped));
    // The joining task is already waiting when the other is stopped, and must be resumed with
    // false.
    stopped.Stop();
    loop.RunFrame();
    EXPECT_EQ(std::exchange(trace, {}), "bcut short");

    scope.Start(Join(scope.Start(Note('c', Wait(1s), 'C'))));
    // Stops the joining task together with the one it waits for, so it writes nothing.
    scope.StopAll();
    loop.Skip(2s);
    EXPECT_EQ(trace, "c");
}

TEST_F(TaskTest, AWakerWorksOnceEvenWhenCalledAtOnce)
{
    const auto woken = [](std::string& trace) -> Task<> {
        // Both calls come before the task has paused. The first lets it continue; were the second
        // kept, it could cut the following `Wait` short and add " twice".
        co_await UntilWoken([](const Waker& waker) {
            waker.Wake();
            waker.Wake();
        });
        trace += "woken";
        co_await Wait(1s);
        trace += " twice";
    };
    scope.Start(Await(woken(trace)));
    EXPECT_EQ(trace, "woken");
}

TEST(GuardedTest, AFailingCallFromQmlEndsOnlyItself)
{
    const LogCapture log;
    QQmlEngine engine;
    Guarded<Thrower> thrower;
    // `newQObject` would otherwise give the parentless object to the engine, whose garbage
    // collector could delete this local variable.
    QQmlEngine::setObjectOwnership(&thrower, QQmlEngine::CppOwnership);
    const QJSValue script = engine.evaluate("(function (object) { object.Fail(); return 7; })");
    // The 7 is returned only if the script carries on after the failed call.
    EXPECT_EQ(script.call({engine.newQObject(&thrower)}).toInt(), 7);
    EXPECT_TRUE(log.Contains("no such table"));
}

} // namespace
} // namespace tarnix

#include "TaskTest.moc"
