#pragma once

#include <map>
#include <string>
#include <vector>

namespace zarvo::test {

/// Counts the OpenGL ES calls that this thread makes while it lives, and notes those that set a
/// state to the value that it has already. The calls still reach the driver: the program's GL
/// entry points pass everything on, and only look when one of these is recording. It lives with
/// the tests of the frame rather than in tests/support, since it stands in front of the driver for
/// the whole program that links it.
class GLCalls {
public:
    GLCalls();
    ~GLCalls();
    GLCalls(const GLCalls&) = delete;
    GLCalls& operator=(const GLCalls&) = delete;

    /// Of all functions.
    [[nodiscard]] int count() const;
    [[nodiscard]] int count(const std::string& function) const;
    /// The functions of the calls that changed nothing, in the order of the calls.
    [[nodiscard]] const std::vector<std::string>& unchanging() const { return _unchanging; }

    /// For the entry points.
    void note(const char* function, bool changesNothing);

private:
    std::map<std::string, int> _counts;
    std::vector<std::string> _unchanging;
};

}  // namespace zarvo::test
