#pragma once

#include <string>

namespace zarvo::test {

/// Takes what the process writes to its standard output, through stdio or straight to the file,
/// for as long as it lives, and gives it back instead of showing it.
class StandardOutputCapture {
public:
    StandardOutputCapture();
    StandardOutputCapture(const StandardOutputCapture&) = delete;
    StandardOutputCapture& operator=(const StandardOutputCapture&) = delete;
    ~StandardOutputCapture();

    /// Everything written so far.
    [[nodiscard]] std::string text() const;

private:
    int _kept = -1;
    int _file = -1;
};

}  // namespace zarvo::test
