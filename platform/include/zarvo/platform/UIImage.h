#pragma once
#pragma GCC visibility push(default)

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "zarvo/platform/Geometry.h"
#include "zarvo/platform/Visibility.h"

namespace zarvo::platform {

/// An immutable picture, kept as PNG bytes that all copies share. Usable on any thread.
class UIImage {
public:
    /// Reads a PNG, JPEG or WebP file; nothing when it is missing or of another kind.
    static std::optional<UIImage> fromFile(const std::filesystem::path& path);

    /// Takes the bytes of a PNG, JPEG or WebP file. Of a PNG only the header is checked here.
    static std::optional<UIImage> fromData(std::span<const std::uint8_t> bytes);

    /// Takes rows of red, green, blue and straight alpha bytes, top row first; nothing when their
    /// number does not match the size.
    static std::optional<UIImage> fromRGBA(int width, int height,
                                           std::span<const std::uint8_t> pixels);

    /// In pixels.
    [[nodiscard]] CGSize size() const { return _size; }

    [[nodiscard]] std::span<const std::uint8_t> pngRepresentation() const { return *_png; }

    /// Writes the PNG bytes to a file, and tells whether that worked.
    [[nodiscard]] bool writeToFile(const std::filesystem::path& path) const;

private:
    ZARVO_LIBRARY_ONLY UIImage(CGSize size, std::vector<std::uint8_t> png);

    CGSize _size;
    std::shared_ptr<const std::vector<std::uint8_t>> _png;
};

}  // namespace zarvo::platform

#pragma GCC visibility pop
