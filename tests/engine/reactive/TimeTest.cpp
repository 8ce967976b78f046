/*
 * Drives timers, frame callbacks and coroutines by hand through a clock and a scheduler, with no
 * real waiting. A frame is BeginFrame, Advance and EndFrame in that order; callbacks leave letters
 * in a trace that shows what ran and when. Work belongs to a Lifetime, and stops when that ends.
 */
#include "engine/core/Clock.h"
#include "engine/reactive/Task.h"
#include "support/LogCheck.h"

#include <gmock/gmock.h>

namespace hexward {
namespace {

using testing::ElementsAre;

struct Time : testing::Test {
    void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock.BeginFrame(seconds);
            scheduler.Advance();
            scheduler.EndFrame();
        }
    }
    Callback Note(char mark) {
        return [this, mark] { trace += mark; };
    }

    LogCheck log;
    Clock clock;
    Scheduler scheduler;
    std::string trace;
    Lifetime owner;
};

TEST_F(Time, TimersFireByDueTimeThenByAge) {
    After(owner, 1, Note('c'));
    After(owner, 0.5, Note('a'));
    After(owner, 1, Note('d'));
    After(owner, 0.5, Note('b'));
    After(owner, 0.7, Note('x')).Dispose();
    // After 59 frames about 0.983 seconds have passed, so only the timers of 0.5 are due; the next
    // frame reaches 1. Equal times fire in the order they were started.
    Step(1.0f / 60, 59);
    EXPECT_EQ(trace, "ab");
    Step(1.0f / 60);
    EXPECT_EQ(trace, "abcd");
}

TEST_F(Time, NothingFiresInTheFrameThatStartedIt) {
    // The frame is opened by hand so that everything below starts inside it.
    clock.BeginFrame(0.1f);
    After(owner, 0, [this] { After(owner, 0, Note('t')); });
    EveryFrame(owner, Note('f'));
    AtEndOfNextFrame(owner, Note('e'));
    scheduler.Advance();
    scheduler.EndFrame();
    EXPECT_EQ(trace, "");
    Step(0.1f, 2);
    // The first frame gives f and e, and its timer starts another unseen. That one has to wait for
    // the second frame, which gives f and then t.
    EXPECT_EQ(trace, "feft");
}

TEST_F(Time, IntervalsCatchUpAndAPauseHoldsThem) {
    Every(owner, Milliseconds(50), Note('i'));
    // One long frame passes 0.05, 0.10 and 0.15, so three calls are owed. The fourth is due at
    // 0.20, which the 0.04 after the pause reaches.
    Step(0.16f);
    EXPECT_EQ(trace, "iii");
    clock.timeScale = 0;
    Step(1, 5);
    EXPECT_EQ(trace, "iii");
    clock.timeScale = 1;
    Step(0.04f);
    EXPECT_EQ(trace, "iiii");
}

TEST_F(Time, ATimerThatThrowsIsLoggedWithItsOriginAndTheRestRun) {
    log.ExpectError("TimeTest.cpp");
    After(owner, 0, [] { throw std::runtime_error("no"); });
    After(owner, 0, Note('a'));
    Step(0.1f);
    EXPECT_EQ(trace, "a");
}

Task<int> AnswerAfter(double seconds, int answer) {
    co_await Seconds(seconds);
    if (answer < 0) throw std::runtime_error("a bad answer");
    co_return answer;
}

Task<> Collect(Task<int> question, std::vector<int>& answers) {
    answers.push_back(co_await question);
}

TEST_F(Time, TasksHandBackResultsAndFailures) {
    log.ExpectError("a bad answer");
    Subject<int> stream;
    std::vector<int> answers;
    // The namespace is needed: inside a fixture, plain Run would find the member of testing::Test.
    hexward::Run(owner, Collect(AnswerAfter(1, 5), answers));
    hexward::Run(owner, Collect(AnswerAfter(1, -1), answers));
    hexward::Run(owner, Collect(LastValue<int>(stream), answers));
    stream.Publish(1);
    stream.Publish(2);
    Step(1);
    stream.Complete();
    // The 5 arrives with the step and the 2 only on completion, as the last value published. The
    // failed question adds no answer, only the logged error.
    EXPECT_THAT(answers, ElementsAre(5, 2));
}

TEST_F(Time, ARoutineNeverResumesAfterItsOwnerIsGone) {
    const std::size_t before = Connection::ActiveCount();
    Subject<int> stream;
    std::vector<int> answers;
    {
        Lifetime brief;
        hexward::Run(brief, Collect(AnswerAfter(1, 5), answers));
        hexward::Run(brief, Collect(LastValue<int>(stream), answers));
    }
    Step(2);
    stream.Complete();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Connection::ActiveCount(), before);
}

Task<> DestroyOwnOwner(std::unique_ptr<Lifetime>& owner, std::string& trace) {
    // Too long to be stored inside the string object, so reading it after the owner is gone needs
    // the coroutine's frame to be still alive.
    const std::string local(100, 'a');
    co_await NextFrame();
    owner.reset();
    trace += local.back();
    co_await NextFrame();
    trace += 'x';
}

TEST_F(Time, ARoutineThatEndsItselfRunsOnToItsNextWait) {
    auto brief = std::make_unique<Lifetime>();
    hexward::Run(*brief, DestroyOwnOwner(brief, trace));
    Step(0.1f, 3);
    // The routine runs on past the reset of its owner as far as its next wait, and the two later
    // frames never wake it.
    EXPECT_EQ(trace, "a");
}

}  // namespace
}  // namespace hexward
