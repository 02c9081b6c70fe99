#pragma once

#include <cstddef>
#include <deque>
#include <utility>

#include "zarvo/base/concurrency/Spinlock.h"

namespace zarvo::base::concurrency {

/// A first-in first-out queue whose every operation is atomic.
template <class T>
class AtomicQueue {
public:
    AtomicQueue() = default;
    AtomicQueue(const AtomicQueue&) = delete;
    AtomicQueue& operator=(const AtomicQueue&) = delete;
    /// The elements die while the queue is still whole.
    ~AtomicQueue() { clear(); }

    void push(T element) {
        const std::lock_guard guard(_lock);
        _elements.push_back(std::move(element));
    }

    /// Takes the front element; an empty queue gives `T{}`.
    T pop() {
        const std::lock_guard guard(_lock);
        if (_elements.empty()) return T{};
        T front = std::move(_elements.front());
        _elements.pop_front();
        return front;
    }

    [[nodiscard]] std::size_t size() const {
        const std::lock_guard guard(_lock);
        return _elements.size();
    }

    [[nodiscard]] bool empty() const { return size() == 0; }

    void clear() {
        // Destroyed after the lock is released, since an element's destructor may use this queue.
        std::deque<T> dropped;
        const std::lock_guard guard(_lock);
        dropped.swap(_elements);
    }

protected:
    mutable Spinlock _lock;
    std::deque<T> _elements;
};

}  // namespace zarvo::base::concurrency
