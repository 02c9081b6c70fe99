#pragma once

#include <iosfwd>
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

    /// One glDrawElements: how many indices from which one, counted in the index buffer.
    struct Draw {
        unsigned first = 0;
        int count = 0;
        bool operator==(const Draw&) const = default;
    };
    /// In the order of the calls.
    [[nodiscard]] const std::vector<Draw>& draws() const { return _draws; }

    /// For the entry points.
    void note(const char* function, bool changesNothing);
    void noteDraw(const Draw& draw) { _draws.push_back(draw); }

private:
    std::map<std::string, int> _counts;
    std::vector<std::string> _unchanging;
    std::vector<Draw> _draws;
};

std::ostream& operator<<(std::ostream& stream, const GLCalls::Draw& draw);

}  // namespace zarvo::test
