/*
 * Reads and writes a table of texts as JSON, reporting trouble through the return value and not by
 * a JSON exception on reading.
 */
#include "platform/foundation/StringTable.h"

#include <fstream>

#include <json/json.h>
#include <unistd.h>

namespace zarvo::platform {

namespace fs = std::filesystem;

std::optional<StringTable> readStringTable(const fs::path& file) {
    std::ifstream stream(file);
    Json::Value root;
    try {
        if (!Json::parseFromStream(Json::CharReaderBuilder(), stream, &root, nullptr)) return {};
    } catch (const Json::Exception&) {
        return {};  // nested too deeply
    }
    if (!root.isObject()) return {};

    StringTable table;
    for (auto member = root.begin(); member != root.end(); ++member) {
        // One value that is not a string rejects the whole file, so callers never get a partial
        // table.
        if (!member->isString()) return {};
        table.emplace(member.name(), member->asString());
    }
    return table;
}

bool writeStringTable(const StringTable& table, const fs::path& file) {
    Json::Value root(Json::objectValue);
    for (const auto& [key, value] : table) {
        root[key] = value;
    }

    // Lies beside the target, so the rename stays within one file system and can replace the file
    // at once. The process number keeps two processes from writing the same draft.
    const fs::path draft = file.string() + "." + std::to_string(getpid());
    std::ofstream stream(draft);
    stream << root << '\n';
    stream.close();

    std::error_code error;
    if (stream) fs::rename(draft, file, error);
    if (stream && !error) return true;
    fs::remove(draft, error);
    return false;
}

}  // namespace zarvo::platform
