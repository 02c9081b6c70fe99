#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>

namespace zarvo::base::functional {

/// The part of a delegate that does not depend on its signature.
class DelegateHandle {
public:
    DelegateHandle(const DelegateHandle&) = delete;
    DelegateHandle& operator=(const DelegateHandle&) = delete;

    /// Unique in the process, and never 0.
    [[nodiscard]] std::uint64_t getHandle() const { return _handle; }

    /// Dispatchers skip a disconnected delegate, even in a running dispatch, and then drop it.
    void disconnect() { _connected = false; }
    [[nodiscard]] bool isConnected() const { return _connected; }

protected:
    DelegateHandle();
    ~DelegateHandle() = default;

private:
    /// The handle of the last delegate made in the process.
    static std::atomic<std::uint64_t> _Handle;

    std::uint64_t _handle;
    bool _connected = true;
};

template <class Signature>
class Delegate;

/// A callable with an identity: it is shared, and a registration is undone by passing the same one.
template <class Result, class... Args>
class Delegate<Result(Args...)> final : public DelegateHandle {
public:
    explicit Delegate(std::function<Result(Args...)> callable) : _callable(std::move(callable)) {}

    Result operator()(Args... args) const { return _callable(std::forward<Args>(args)...); }

private:
    std::function<Result(Args...)> _callable;
};

}  // namespace zarvo::base::functional
