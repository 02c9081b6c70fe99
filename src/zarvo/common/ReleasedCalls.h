#pragma once

namespace zarvo::common {

/// Remembers that an object is released, for the calls that must then answer nothing. The first
/// refused call is told once, naming the object and the call: one line is enough to find the
/// caller that kept the object, and a frame loop would repeat it. Used on the owner's thread.
class ReleasedCalls {
public:
    /// Marks the object released; answers whether it already was.
    bool markReleased() {
        const bool was = _released;
        _released = true;
        return was;
    }
    [[nodiscard]] bool isReleased() const { return _released; }

    /// False while not released. Otherwise true, after telling the first refused call as
    /// "<object> is released: <call> answers nothing".
    [[nodiscard]] bool refuse(const char* object, const char* call) const;

private:
    bool _released = false;
    mutable bool _told = false;
};

}  // namespace zarvo::common
