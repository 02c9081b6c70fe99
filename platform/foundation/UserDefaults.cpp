/*
 * Keeps settings in memory, read from a file once at construction. Changes stay there until
 * `synchronize` writes the whole table back.
 */
#include "zarvo/platform/UserDefaults.h"

#include <utility>

#include "platform/foundation/StringTable.h"
#include "zarvo/platform/FileManager.h"

namespace zarvo::platform {

// Each call reads the file anew into a separate object, so a change made through one is not seen
// by another before it is synchronised.
UserDefaults UserDefaults::standardUserDefaults() {
    return UserDefaults(FileManager::defaultManager().documentsDirectory() / "defaults.json");
}

UserDefaults::UserDefaults(std::filesystem::path file)
    : _file(std::move(file)), _values(readStringTable(_file).value_or(StringTable{})) {}

std::optional<std::string> UserDefaults::stringForKey(std::string_view key) const {
    const auto entry = _values.find(key);
    if (entry == _values.end()) return {};
    return entry->second;
}

void UserDefaults::setString(std::string_view key, std::optional<std::string> value) {
    if (value) {
        _values.insert_or_assign(std::string(key), std::move(*value));
    } else {
        _values.erase(std::string(key));
    }
}

bool UserDefaults::synchronize() const {
    return writeStringTable(_values, _file);
}

}  // namespace zarvo::platform
