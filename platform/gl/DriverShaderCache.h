#pragma once

#include <filesystem>

namespace zarvo::platform {

/// The folder that the GL driver keeps its shader cache in, from the same settings that the
/// driver reads: its cache folder under `XDG_CACHE_HOME`, else under `~/.cache`.
[[nodiscard]] std::filesystem::path driverShaderCacheFolder();

/// Turns the driver's shader cache off for this process where the disk that it would write to has
/// no room, and logs a warning that says so. The driver maps its cache index into memory, and a
/// page of it that the file system cannot back ends the process with SIGBUS. A host that set any
/// of the driver's own cache settings has chosen for itself, and is left alone. Call it before the
/// display is initialised, which is when the driver reads its settings. Answers whether it turned
/// the cache off.
bool disableDriverShaderCacheWithoutRoom();

}  // namespace zarvo::platform
