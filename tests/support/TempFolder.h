#pragma once

#include <string>
#include <string_view>

namespace zarvo::test {

/// A new, private folder that is deleted with everything in it when the object dies.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// Absolute, with no slash at the end.
    [[nodiscard]] const std::string& path() const { return _path; }
    /// The absolute path of an entry, which need not exist.
    [[nodiscard]] std::string path(std::string_view name) const;

    /// Writes a file, making the folders on the way, and returns its absolute path.
    std::string write(std::string_view name, std::string_view content) const;
    /// The content of a file; throws if there is none.
    [[nodiscard]] std::string read(std::string_view name) const;

private:
    std::string _path;
};

}  // namespace zarvo::test
