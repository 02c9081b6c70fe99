#include <array>
#include <future>

#include <gtest/gtest.h>

#include "zarvo/base/concurrency/AtomicDeque.h"
#include "zarvo/base/concurrency/RecursiveSpinlock.h"

namespace zarvo::base::concurrency {
namespace {

template <class Lock>
void expectMutualExclusion() {
    Lock lock;
    int count = 0;
    std::array<std::thread, 4> threads;
    for (auto& thread : threads) {
        thread = std::thread([&] {
            for (int i = 0; i < 20000; ++i) {
                const std::lock_guard guard(lock);
                ++count;
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(count, 80000);
}

TEST(Spinlock, AdmitsOneThreadAtATime) {
    expectMutualExclusion<Spinlock>();
    expectMutualExclusion<RecursiveSpinlock>();
}

TEST(Spinlock, AnotherThreadMayReleaseIt) {
    Spinlock lock;
    lock.lock();
    EXPECT_TRUE(lock.isLocked());
    std::thread([&] { lock.unlock(); }).join();
    EXPECT_FALSE(lock.isLocked());
}

TEST(RecursiveSpinlock, IsHeldUntilEveryTakeIsReleased) {
    RecursiveSpinlock lock;
    const auto isFreeForOthers = [&] {
        const auto tryLock = [&] { return std::unique_lock(lock, std::try_to_lock).owns_lock(); };
        return std::async(std::launch::async, tryLock).get();
    };
    lock.lock();
    lock.lock();
    EXPECT_TRUE(lock.try_lock());
    lock.unlock();
    lock.unlock();
    EXPECT_FALSE(isFreeForOthers());
    lock.unlock();
    EXPECT_TRUE(isFreeForOthers());
}

TEST(AtomicDeque, PopsFromTheFrontAndGivesAnEmptyValueAtTheEnd) {
    AtomicDeque<int> deque;
    deque.push(2);
    deque.push(3);
    deque.pushFront(1);
    for (const int expected : {1, 2, 3, 0}) {
        EXPECT_EQ(deque.pop(), expected);
    }
}

TEST(AtomicQueue, DyingElementMayUseTheQueue) {
    AtomicQueue<std::shared_ptr<void>> queue;
    queue.push({nullptr, [&](void*) { queue.push(nullptr); }});
    queue.push(nullptr);
    queue.clear();
    EXPECT_EQ(queue.size(), 1u);
}

}  // namespace
}  // namespace zarvo::base::concurrency
