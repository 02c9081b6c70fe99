#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace zarvo::platform {

/// Texts by key, stored on disk as one JSON object of strings.
using StringTable = std::map<std::string, std::string, std::less<>>;

/// Nothing when the file is missing or holds anything else.
std::optional<StringTable> readStringTable(const std::filesystem::path& file);

/// Replaces the file in one step, so that a reader never sees half of it.
bool writeStringTable(const StringTable& table, const std::filesystem::path& file);

}  // namespace zarvo::platform
