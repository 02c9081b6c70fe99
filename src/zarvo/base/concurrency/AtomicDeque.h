#pragma once

#include "zarvo/base/concurrency/AtomicQueue.h"

namespace zarvo::base::concurrency {

/// An AtomicQueue that can also take an element back at its front.
template <class T>
class AtomicDeque : public AtomicQueue<T> {
public:
    void pushFront(T element) {
        const std::lock_guard guard(this->_lock);
        this->_elements.push_front(std::move(element));
    }
};

}  // namespace zarvo::base::concurrency
