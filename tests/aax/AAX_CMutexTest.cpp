#include "AAX_CMutex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

namespace
{
/** Runs `work` on another thread and says whether it finished within a short wait. */
class OtherThread
{
public:
    template<typename Work>
    explicit OtherThread (Work work)
        : thread ([this, work]
                  {
                      work();
                      finished = true; })
    {
    }

    ~OtherThread() { thread.join(); }

    bool finishesSoon() const
    {
        for (int i = 0; i < 200 && ! finished; ++i)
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
    OtherThread other ([&]
                       {
                           const AAX_StLock_Guard guard (mutex);
                           otherHasIt = true; });
    EXPECT_FALSE (other.finishesSoon());
    EXPECT_FALSE (otherHasIt);

    outer.reset();
    EXPECT_TRUE (other.finishesSoon());
    EXPECT_TRUE (otherHasIt);
}

TEST (AAX_CMutex, AThreadThatDoesNotOwnItReleasesNothing)
{
    AAX_CMutex mutex;
    ASSERT_TRUE (mutex.Lock());

    {
        OtherThread stranger ([&]
                              { mutex.Unlock(); });
        EXPECT_TRUE (stranger.finishesSoon());
    }

    OtherThread waiter ([&]
                        {
                            EXPECT_TRUE (mutex.Lock());
                            mutex.Unlock(); });
    EXPECT_FALSE (waiter.finishesSoon());

    mutex.Unlock();
    EXPECT_TRUE (waiter.finishesSoon());
}

TEST (AAX_CMutex, KeepsThreadsOutOfEachOthersGuardedWork)
{
    AAX_CMutex mutex;
    int count = 0;
    std::vector<std::thread> threads;

    for (int t = 0; t < 4; ++t)
        threads.emplace_back ([&]
                              {
                                  for (int i = 0; i < 2000; ++i)
                                  {
                                      const AAX_StLock_Guard guard (mutex);
                                      const AAX_StLock_Guard nested (mutex);
                                      ++count;
                                  } });

    for (auto& thread : threads)
        thread.join();

    EXPECT_EQ (count, 8000);
}
