#pragma once
#pragma GCC visibility push(default)

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zarvo::platform {

/// Small texts that outlast the process, kept in one file. An object reads the file when it is made
/// and writes it only on `synchronize`; it has no locks, so use each on one thread at a time.
/// `standardUserDefaults` asks the FileManager, and so belongs to the main thread.
class UserDefaults {
public:
    /// The application's defaults as they are now stored in its documents folder.
    static UserDefaults standardUserDefaults();

    /// A missing or damaged file reads as empty.
    explicit UserDefaults(std::filesystem::path file);

    [[nodiscard]] std::optional<std::string> stringForKey(std::string_view key) const;

    /// Setting no value removes the key.
    void setString(std::string_view key, std::optional<std::string> value);

    /// Writes the file, and tells whether that worked.
    bool synchronize() const;

private:
    std::filesystem::path _file;
    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace zarvo::platform

#pragma GCC visibility pop
