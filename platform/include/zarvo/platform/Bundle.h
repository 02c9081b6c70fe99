#pragma once
#pragma GCC visibility push(default)

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zarvo::platform {

/// What the host application says about itself, and where its resources lie. The host fills the
/// main bundle, in code or from a file, before it makes a view. Main thread only.
class Bundle {
public:
    /// Names the application, such as "com.example.trips", and with it its private folders.
    static constexpr std::string_view kIdentifierKey = "CFBundleIdentifier";

    /// The version that users see, such as "2.3.1".
    static constexpr std::string_view kShortVersionKey = "CFBundleShortVersionString";

    /// The build number, such as "417".
    static constexpr std::string_view kVersionKey = "CFBundleVersion";

    static Bundle& mainBundle();

    /// The bundle of the library itself, which holds only its version.
    static const Bundle& libraryBundle();

    [[nodiscard]] std::optional<std::string> value(std::string_view key) const;
    void setValue(std::string_view key, std::string value);

    /// Adds the values of a file that holds one JSON object of strings. Changes nothing and
    /// returns false when the file is missing or holds anything else.
    [[nodiscard]] bool loadValues(const std::filesystem::path& file);

    /// Empty when the host has given none.
    [[nodiscard]] std::string bundleIdentifier() const;

    /// Makes `pathForResource` look in this folder only.
    void setResourcePath(std::filesystem::path folder) { _resourcePath = std::move(folder); }

    /// The absolute path of the resource "name.extension". Unless a resource path is set, it is
    /// looked for near the program and then near the library: in the same folder, in the one
    /// above, and in share/zarvo of the same installation.
    [[nodiscard]] std::optional<std::filesystem::path> pathForResource(
        std::string_view name, std::string_view extension) const;

private:
    std::map<std::string, std::string, std::less<>> _values;
    std::filesystem::path _resourcePath;
};

}  // namespace zarvo::platform

#pragma GCC visibility pop
