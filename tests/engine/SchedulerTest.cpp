/*
 * Checks which callbacks the scheduler runs, in which order and after how much stepped time.
 * Callbacks are keyed by a target address, plus a name for timed ones, and run when a frame or a
 * direct update call advances the clock. A paused target waits until it is resumed. Other threads
 * just hand in functions, which the next frame runs on the main thread.
 */
#include "EngineFixture.h"

#include "engine/Scheduler.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

using namespace engine;
using enginetest::EngineFixture;
using ::testing::ElementsAre;

namespace {

class SchedulerTest : public EngineFixture {
protected:
    Scheduler& scheduler() { return *director->getScheduler(); }
    int target = 0; // identity only
    int other = 0;
};

TEST_F(SchedulerTest, UpdatesRunByPriorityThenSchedulingOrder) {
    std::vector<std::string> order;
    int a = 0, b = 0, c = 0;
    scheduler().scheduleUpdate(&a, 0, false, [&](float) { order.push_back("a"); });
    scheduler().scheduleUpdate(&b, -1, false, [&](float) { order.push_back("b"); });
    scheduler().scheduleUpdate(&c, 0, false, [&](float) { order.push_back("c"); });
    scheduler().update(enginetest::kFrame);
    EXPECT_THAT(order, ElementsAre("b", "a", "c"));
}

TEST_F(SchedulerTest, IntervalOnceAndRepeatCountsFollowTheSteppedClock) {
    int everySecond = 0, once = 0, thrice = 0;
    scheduler().schedule([&](float) { ++everySecond; }, &target, 1.0f, false, "tick");
    scheduler().scheduleOnce([&](float) { ++once; }, &target, 0.5f, false, "once");
    // A repeat count of 2 means two runs after the first, three in all.
    scheduler().schedule([&](float) { ++thrice; }, &other, 0.25f, 2, 0, false, "thrice");
    // 29 frames are 0.483 s, short of the 0.5 s delay; the thirtieth reaches it.
    frames(29);
    EXPECT_EQ(once, 0);
    frames(1);
    EXPECT_EQ(once, 1);
    frames(150); // 3 s in all
    EXPECT_EQ(everySecond, 3);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(thrice, 3);
    EXPECT_FALSE(scheduler().isScheduled("once", &target));
    EXPECT_TRUE(scheduler().isScheduled("tick", &target));
}

TEST_F(SchedulerTest, PausedTargetsWaitAndKeepTheirStateWhileScheduled) {
    int ticks = 0;
    scheduler().scheduleUpdate(&target, 0, true, [&](float) { ++ticks; });
    frames(2);
    EXPECT_EQ(ticks, 0);
    scheduler().resumeTarget(&target);
    // A later schedule for the same target keeps it running, whatever it asks.
    scheduler().scheduleOnce([&](float) { ticks += 100; }, &target, 0, true, "later");
    frames(1);
    // One update tick plus 100 from the one-shot, which ran although it asked to start paused.
    EXPECT_EQ(ticks, 101);
    scheduler().unscheduleAllForTarget(&target);
    frames(1);
    EXPECT_EQ(ticks, 101);
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleThemselvesAndOthersMidFrame) {
    int a = 0, b = 0;
    scheduler().scheduleUpdate(&target, 0, false, [&](float) {
        ++a;
        scheduler().unscheduleUpdate(&other);
        scheduler().unscheduleUpdate(&target);
    });
    // Its priority 1 puts it after the first callback, which has removed it before its turn in the
    // same frame.
    scheduler().scheduleUpdate(&other, 1, false, [&](float) { ++b; });
    frames(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

TEST_F(SchedulerTest, FunctionsFromOtherThreadsRunOnTheMainThreadInOrder) {
    std::vector<int> seen;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> allOnMain{true};
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([&, w] {
            for (int i = 0; i < 100; ++i) {
                scheduler().performFunctionInMainThread([&, w, i] {
                    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                    // A plain vector is enough because these functions run on the main thread, one
                    // after another. The value packs worker and index: 2007 is worker 2, function
                    // 7.
                    seen.push_back(w * 1000 + i);
                });
            }
        });
    }
    // Joining first makes sure that all 400 functions are queued before the frame runs.
    for (auto& worker : workers) {
        worker.join();
    }
    EXPECT_TRUE(seen.empty()) << "nothing runs before the next frame";
    frames(1);
    ASSERT_EQ(seen.size(), 400u);
    EXPECT_TRUE(allOnMain);
    for (int w = 0; w < 4; ++w) {
        int last = -1;
        for (int value : seen) {
            if (value / 1000 == w) {
                // Order is checked within one worker; how the workers interleave is left open.
                EXPECT_GT(value % 1000, last);
                last = value % 1000;
            }
        }
    }
}

} // namespace
