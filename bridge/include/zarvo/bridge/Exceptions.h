#pragma once
#pragma GCC visibility push(default)

#include <stdexcept>
#include <string>

namespace zarvo::bridge {

/// Base of what the library throws at the host. `what` gives the reason.
class ZVException : public std::runtime_error {
public:
    [[nodiscard]] const char* name() const { return _name; }

protected:
    ZVException(const char* name, const std::string& reason)
        : std::runtime_error(reason), _name(name) {}

private:
    const char* _name;
};

/// The engine has not started, has stopped, or could not get a surface to draw on.
class ZVInitializeException : public ZVException {
public:
    explicit ZVInitializeException(const std::string& reason = "Not initialized")
        : ZVException("ZVInitializeException", reason) {}
};

/// What was asked for does not exist.
class ZVUnavailableException : public ZVException {
public:
    explicit ZVUnavailableException(const std::string& reason)
        : ZVException("ZVUnavailableException", reason) {}
};

}  // namespace zarvo::bridge

#pragma GCC visibility pop
