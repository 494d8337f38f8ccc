#include "AAX_CMutex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

namespace
{
// How long a thread that must stay blocked is watched, and how long one that must get through may
// take on a busy machine (under Wine too); the second wait ends as soon as the thread is through.
constexpr auto blockedFor = std::chrono::milliseconds (200);
constexpr auto throughWithin = std::chrono::seconds (10);

/** Runs `work` on another thread and says whether it finished within a wait. */
class OtherThread
{
public:
    template<typename Work>
    explicit OtherThread (Work work)
        : thread ([this, work] {
              work();
              finished = true;
          })
    {
    }

    ~OtherThread() { thread.join(); }

    bool finishesWithin (std::chrono::milliseconds wait) const
    {
        const auto end = std::chrono::steady_clock::now() + wait;

        while (! finished && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for (std::chrono::milliseconds (1));

        return finished;
    }

    std::atomic<bool> finished { false };

private:
    std::thread thread;
};
} // namespace

TEST (AAX_CMutex, TheOwnerEntersAgainWithoutWaitingAndOnlyTheOutermostGuardReleases)
{
    AAX_CMutex mutex;
    std::atomic<bool> otherHasIt { false };
    std::optional<AAX_StLock_Guard> outer (std::in_place, mutex);
    EXPECT_FALSE (mutex.Lock());

    {
        const AAX_StLock_Guard inner (mutex);
    }

    // The inner guard took nothing, so it gave nothing back.
    OtherThread other ([&] {
        const AAX_StLock_Guard guard (mutex);
        otherHasIt = true;
    });
    EXPECT_FALSE (other.finishesWithin (blockedFor));
    EXPECT_FALSE (otherHasIt);

    outer.reset();
    EXPECT_TRUE (other.finishesWithin (throughWithin));
    EXPECT_TRUE (otherHasIt);
}

TEST (AAX_CMutex, AThreadThatDoesNotOwnItReleasesNothing)
{
    AAX_CMutex mutex;
    ASSERT_TRUE (mutex.Lock());

    {
        OtherThread stranger ([&] { mutex.Unlock(); });
        EXPECT_TRUE (stranger.finishesWithin (throughWithin));
    }

    OtherThread waiter ([&] {
        EXPECT_TRUE (mutex.Lock());
        mutex.Unlock();
    });
    EXPECT_FALSE (waiter.finishesWithin (blockedFor));

    mutex.Unlock();
    EXPECT_TRUE (waiter.finishesWithin (throughWithin));
}

TEST (AAX_CMutex, KeepsThreadsOutOfEachOthersGuardedWork)
{
    AAX_CMutex mutex;
    int count = 0;
    std::vector<std::thread> threads;

    for (int t = 0; t < 4; ++t)
        threads.emplace_back ([&] {
            for (int i = 0; i < 2000; ++i)
            {
                const AAX_StLock_Guard guard (mutex);
                const AAX_StLock_Guard nested (mutex);
                ++count;
            }
        });

    for (auto& thread : threads)
        thread.join();

    EXPECT_EQ (count, 8000);
}
