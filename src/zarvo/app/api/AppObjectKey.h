#pragma once

#include <atomic>
#include <cstdint>

#include "zarvo/scene/TileKey.h"

namespace zarvo::app::api {

/// Scene layers hold their shapes by tile. A map object belongs to none, so it takes a key that no
/// other object in the process has.
class AppObjectKey {
public:
    [[nodiscard]] static scene::TileKey Next() {
        return {.column = static_cast<decltype(scene::TileKey::column)>(++_Key)};
    }

private:
    static inline std::atomic<std::uint32_t> _Key = 0;
};

}  // namespace zarvo::app::api
