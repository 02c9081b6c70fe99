#pragma once

#include <cstdint>
#include <map>
#include <utility>

namespace zarvo::graphics::device {

/// A debugging aid that catches the use of OpenGL ES objects after their deletion: tell it of each
/// allocation, deletion and binding. `kind` is the target that the object binds to.
class GraphicsErrorDetector {
public:
    void allocHandle(std::uint32_t kind, std::uint32_t handle) { _alive[{kind, handle}] = true; }
    void deallocHandle(std::uint32_t kind, std::uint32_t handle) { _alive[{kind, handle}] = false; }
    /// Logs an error when the object has been deleted; one never heard of passes.
    void bindHandle(std::uint32_t kind, std::uint32_t handle) const;
    void reset() { _alive.clear(); }

private:
    std::map<std::pair<std::uint32_t, std::uint32_t>, bool> _alive;
};

}  // namespace zarvo::graphics::device
